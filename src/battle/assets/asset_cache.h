// What the hero cache and the pet cache have in common.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_loader.h"

namespace asteron {

/// The loading of one label, once for the process. A load that failed may be started again.
class LabelLoad {
public:
    enum class State { NotStarted, Loading, Done, Failed };

    State GetState() const { return state; }
    bool CanStart() const { return state == State::NotStarted || state == State::Failed; }

    /// `onLocations` may reorder what is about to be loaded. A label without assets has failed.
    void Start(const std::string& label, std::function<void(std::vector<ContentLoader::Location>&)> onLocations,
               std::function<void(const ContentLoader::Asset&)> onAsset);

private:
    State state = State::NotStarted;
};

/// The longest key that occurs in an asset's name, so that "B_1" does not take the assets of "B_10"; empty for none.
std::string KeyInName(const std::vector<std::string>& keys, std::string_view assetName);

template <class T>
using AssetsByKey = std::map<std::string, T, std::less<>>;

/// None, or an empty list, when nothing is filed under the key.
template <class T>
T FindAsset(const AssetsByKey<T>& assets, std::string_view key) {
    const auto found = assets.find(key);
    return found != assets.end() ? found->second : T();
}

}  // namespace asteron

/*
 * Runs the two-step load of a content label, first its locations and then its assets, and matches
 * asset names to the longest key in them.
 */
#include "battle/assets/asset_cache.h"

#include "base/strings.h"

namespace asteron {

void LabelLoad::Start(const std::string& label, std::function<void(std::vector<ContentLoader::Location>&)> onLocations,
                      std::function<void(const ContentLoader::Asset&)> onAsset) {
    state = State::Loading;
    // The callbacks write `state` through `this`, so the object must outlive the load.
    ContentLoader::LoadLocations(label, [this, onLocations, onAsset](std::vector<ContentLoader::Location> locations) {
        onLocations(locations);
        if (locations.empty()) {
            state = State::Failed;
            return;
        }
        ContentLoader::LoadAssets(std::move(locations), onAsset,
                                  [this](bool isSucceed) { state = isSucceed ? State::Done : State::Failed; });
    });
}

std::string KeyInName(const std::vector<std::string>& keys, std::string_view assetName) {
    std::string_view longest;
    for (const std::string& key : keys) {
        // The strict comparison keeps the earlier of two equally long keys and passes over an
        // empty key, which occurs in every name.
        if (key.size() > longest.size() && Contains(assetName, key)) {
            longest = key;
        }
    }
    return std::string(longest);
}

}  // namespace asteron

#include "base/files.h"
#include "base/json.h"
#include "base/paths.h"
#include "base/runs.h"
#include "platform/store/store.h"

namespace asteron {
namespace {

class LocalStore : public Store {
public:
    std::vector<Item> GetPurchaseItems() const override {
        const Json listed = Files::ReadJson(Paths::Content() / "store.json");
        std::vector<Item> items;
        for (const Json& item : listed.Items()) {
            items.push_back({item["id"].AsString(), item["price"].AsString()});
        }
        return items;
    }
};

}  // namespace

Store& Store::Instance() {
    static LocalStore store;
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(store);
    return store;
}

}  // namespace asteron

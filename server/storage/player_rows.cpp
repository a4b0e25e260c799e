#include "server/storage/player_rows.h"

#include "server/storage/database.h"

namespace asteron::server {

DataStore& PlayerRows::Open(const RowType& type) {
    if (!savedTexts.contains(&type)) {
        std::string text = database.Read(pid, type.dataName).value_or("[]");
        const Json rows = Json::Parse(text);
        for (const Json& row : rows.Items()) {
            store.SetData(type, row);
        }
        savedTexts.emplace(&type, std::move(text));
    }
    return store;
}

void PlayerRows::Save() {
    for (auto& [type, savedText] : savedTexts) {
        std::string text = store.TableJson(*type).Dump();
        if (text != savedText) {
            database.Write(pid, type->dataName, text);
            savedText = std::move(text);
        }
    }
}

}  // namespace asteron::server

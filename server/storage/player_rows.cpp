#include "server/storage/player_rows.h"

#include "server/storage/database.h"

namespace asteron::server {
namespace {

/// A number that was not finite, such as a job's remaining time that a client once reported, was kept as null, which
/// no number field reads. It takes the field's default, as a missing member does; any other field reads null and a
/// missing member alike.
void ForgetNulls(Json& row) {
    if (row.IsObject()) {
        std::erase_if(row.EditMembers(), [](const Json::Member& member) { return member.second.IsNull(); });
    }
}

}  // namespace

DataStore& PlayerRows::Open(const RowType& type) {
    if (!savedTexts.contains(&type)) {
        std::string text = database.Read(pid, type.dataName).value_or("[]");
        Json rows = Json::Parse(text);
        for (Json& row : rows.EditItems()) {
            ForgetNulls(row);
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

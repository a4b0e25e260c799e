#include "base/prefs.h"

#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/paths.h"

namespace asteron::Prefs {
namespace {

constexpr std::string_view kFileName = "settings.json";
constexpr std::string_view kDamagedFileName = "settings.damaged.json";

struct Store {
    std::filesystem::path folder;
    Json values;
    bool isChanged = false;
    /// Since the last save that failed: a disk that stays full is told once, not at every try.
    bool isFailing = false;
};

Json Load(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    // Defaults in place of a file that is only closed to us would replace the player's settings at the next save.
    Files::CheckReadable(file);
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return Json::Object();
    }
    // A folder in the file's place is as damaged as a file cut short, and would refuse every save.
    const auto text = Files::TryRead(file);
    if (auto values = text ? Json::TryParse(*text) : std::nullopt; values && values->IsObject()) {
        return std::move(*values);
    }
    Log::Warning("{}: damaged; it is set aside and the defaults apply", file.string());
    std::error_code ignored;
    std::filesystem::remove_all(folder / kDamagedFileName, ignored);
    std::filesystem::rename(file, folder / kDamagedFileName, ignored);
    return Json::Object();
}

/// The settings of the current data folder.
Store& Current() {
    static Store store;
    if (store.values.IsNull() || store.folder.native() != Paths::Data().native()) {
        store = {Paths::Data(), Load(Paths::Data())};
    }
    return store;
}

const Json& Get(std::string_view key) {
    return std::as_const(Current().values)[key];
}

void Set(std::string_view key, Json value) {
    if (Get(key) != value) {
        Current().values.Set(key, std::move(value));
        Current().isChanged = true;
    }
}

}  // namespace

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key).IsString() ? Get(key).AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key).IsInteger() ? Get(key).AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key).IsNumber() ? Get(key).AsFloat() : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

bool HasKey(std::string_view key) {
    return Current().values.Contains(key);
}

void DeleteKey(std::string_view key) {
    if (Current().values.Remove(key)) {
        Current().isChanged = true;
    }
}

void Save() {
    Store& store = Current();
    if (!store.isChanged) {
        return;
    }
    try {
        Files::Write(store.folder / kFileName, store.values.DumpPretty());
        store.isChanged = false;
        store.isFailing = false;
    } catch (const FileError& error) {
        if (!std::exchange(store.isFailing, true)) {
            Log::Error("{}", error.what());
        }
    }
}

void CheckReadable() {
    Files::CheckReadable(Paths::Data() / kFileName);
}

void Reload() {
    Current().values = Load(Paths::Data());
    Current().isChanged = false;
}

}  // namespace asteron::Prefs

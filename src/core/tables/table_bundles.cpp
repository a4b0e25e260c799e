#include "core/tables/table_bundles.h"

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/paths.h"
#include "core/tables/data_builder.h"
#include "core/tables/table_loader.h"

namespace asteron::TableBundles {
namespace {

std::string EntryOf(DataContainer container, std::string_view name) {
    DataMeta* entry = container.table.Find(std::string(name));
    if (entry == nullptr) {
        throw std::runtime_error(fmt::format("The bundle has no entry {}", name));
    }
    return std::move(entry->bytes);
}

DataContainer Open(const std::filesystem::path& path) {
    return DataBuilder::Deserialize(DataBuilder::NewData(path).bytes);
}

}  // namespace

std::string Digest(std::string_view tableText) {
    return Crypto::ToHex(Crypto::Md5(tableText));
}

std::string Pack(std::string_view name, std::string_view text, int key) {
    DataContainer container;
    container.table[std::string(name)] = {std::string(name), std::string(text)};
    return DataBuilder::Serialize(container, key);
}

std::string PackVersions(std::span<const Version> versions, int key) {
    Json list = Json::Array();
    for (const Version& listed : versions) {
        list.Add(Json::Object({{"file", listed.file}, {"version", listed.version}}));
    }
    return Pack(kVersionBundle, list.Dump(), key);
}

std::vector<Version> ReadVersions(std::string_view versionBundle) {
    const Json list = Json::Parse(EntryOf(DataBuilder::Deserialize(versionBundle), kVersionBundle));
    if (!list.IsArray()) {
        throw std::runtime_error("The version list is not an array");
    }
    std::vector<Version> versions;
    for (const Json& listed : list.Items()) {
        versions.push_back({listed["file"].AsString(), listed["version"].AsString()});
    }
    return versions;
}

std::filesystem::path LocalPath(std::string_view name) {
    if (name.empty() || name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not the name of a bundle", name));
    }
    return Paths::Data() / fmt::format("{}{}", name, kExtension);
}

bool IsCurrent(const Version& listed) {
    const std::filesystem::path path = LocalPath(listed.file);
    if (!std::filesystem::exists(path)) {
        return false;
    }
    try {
        return Digest(EntryOf(Open(path), listed.file)) == listed.version;
    } catch (const std::runtime_error& error) {
        Log::Warning("The saved bundle {} is fetched again: {}", listed.file, error.what());
        return false;
    }
}

void Save(std::string_view name, std::string_view bundle) {
    Files::Write(LocalPath(name), bundle);
}

void SaveDownloaded(const Version& listed, std::string_view bundle) {
    // A download that does not open, or opens without its table, would only stop the next start as well or leave the
    // game without that table, so the saved bundle stays. One that holds its table is the server's current one even
    // when the list disagrees with it: a stale digest or one written in capitals costs a download at each start, never
    // the start itself.
    if (Digest(EntryOf(DataBuilder::Deserialize(bundle), listed.file)) != listed.version) {
        Log::Warning("The bundle {} is not the listed version {}", listed.file, listed.version);
    }
    Save(listed.file, bundle);
}

std::vector<std::string> Load(DataStore& store, const RowType& type) {
    const DataContainer container = Open(LocalPath(type.table));
    const DataMeta* entry = container.table.Find(std::string(type.table));
    return entry ? LoadTable(store, type, entry->bytes) : std::vector<std::string>();
}

}  // namespace asteron::TableBundles

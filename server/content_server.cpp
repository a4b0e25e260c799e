#include "server/content_server.h"

#include <stdexcept>

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "core/schema/rows/general.h"
#include "core/tables/table_bundles.h"
#include "core/tables/table_files.h"
#include "core/tables/table_loader.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

constexpr std::string_view kBuildVersionPath = "/BuildVersion.txt";
/// The version that is under store review, which would turn to the review server. There is none.
constexpr const char* kVersionInReview = "0.0.0";
constexpr std::string_view kBundleFolder = "/Data/";
constexpr std::string_view kLabelFolder = "/Bundle/Android/";

/// Gives the table's text. A bad record is a fault of the project, so it throws.
std::string Load(DataStore& tables, std::string_view name, const RowType& type) {
    std::string text = GatherTable(name);
    if (const auto problems = LoadTable(tables, type, text); !problems.empty()) {
        throw std::runtime_error(fmt::format("table {}: {}", name, problems.front()));
    }
    return text;
}

/// The name is only compared with those of the files, so no name can lead outside the folder. A folder or a file that
/// is there and cannot be read now throws, so that it is never taken for one that is missing.
std::optional<std::string> LabelledFile(std::string_view name) {
    for (const auto& folder : {Paths::Content() / "labels", Paths::Generated() / "labels"}) {
        for (const auto& file : Files::List(folder)) {
            if (file.lexically_relative(folder).generic_string() == name) {
                return Files::Read(file);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

ContentServer::ContentServer(DataStore& tables) {
    for (const RowType& type : RowTypes()) {
        if (!type.table.empty()) {
            tableTexts.emplace(type.table, Load(tables, type.table, type));
        }
    }
    for (const auto& [name, type] : Registry::Get().answeredTables) {
        Load(tables, name, *type);
    }
    maskKey = ParseInt(tables.Get<GlobalSettingData>("csv_key")->value);
}

std::optional<std::string> ContentServer::Get(std::string_view path) const {
    if (path == kBuildVersionPath) {
        return kVersionInReview;
    }
    if (path.starts_with(kBundleFolder)) {
        return Bundle(path.substr(kBundleFolder.size()));
    }
    if (path.starts_with(kLabelFolder)) {
        return LabelledFile(path.substr(kLabelFolder.size()));
    }
    return std::nullopt;
}

std::optional<std::string> ContentServer::Bundle(std::string_view file) const {
    if (!file.ends_with(TableBundles::kExtension)) {
        return std::nullopt;
    }
    const std::string_view name = file.substr(0, file.size() - TableBundles::kExtension.size());
    if (name == TableBundles::kVersionBundle) {
        std::vector<TableBundles::Version> versions;
        for (const auto& [table, text] : tableTexts) {
            versions.push_back({table, TableBundles::Digest(text)});
        }
        return TableBundles::PackVersions(versions, maskKey);
    }
    const auto table = tableTexts.find(name);
    return table == tableTexts.end() ? std::nullopt : std::optional(TableBundles::Pack(name, table->second, maskKey));
}

}  // namespace asteron::server

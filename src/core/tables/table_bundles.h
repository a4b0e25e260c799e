#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/data_store.h"

/// Each table travels as a bundle of its own name, and the bundle "Version" lists them with their digests. At start-up
/// the client sets `DataBuilder::key`, reads that list, downloads and saves what is not current, and loads each table.
namespace asteron::TableBundles {

constexpr std::string_view kVersionBundle = "Version";
constexpr std::string_view kExtension = ".bytes";

struct Version {
    std::string file;
    std::string version;  ///< The `Digest` of the table's text, not of the bundle.
};

/// MD5 in lower-case hexadecimal.
std::string Digest(std::string_view tableText);

/// The server's side: a bundle with one entry, and the bundle that lists the others.
std::string Pack(std::string_view name, std::string_view text, int key);
std::string PackVersions(std::span<const Version> versions, int key);

std::vector<Version> ReadVersions(std::string_view versionBundle);

/// In the data folder. The names come from the server, so one that would lead elsewhere throws.
std::filesystem::path LocalPath(std::string_view name);
/// False also for a saved bundle that no longer opens, so that a damaged file or a new key costs only a download.
bool IsCurrent(const Version& listed);
void Save(std::string_view name, std::string_view bundle);
/// Saves a download. One that does not open or lacks its table throws and leaves the saved bundle as it was; one whose
/// digest is not the listed one is saved all the same, with a warning.
void SaveDownloaded(const Version& listed, std::string_view bundle);

/// Loads a table from its saved bundle and gives a message for each bad record. A bundle without the table's entry is
/// skipped; a missing or damaged one throws.
std::vector<std::string> Load(DataStore& store, const RowType& type);

}  // namespace asteron::TableBundles

#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/tables/data_container.h"

/// Reads and writes data bundles: a container of named entries in [MS-NRBF], every byte masked with one key byte.
namespace asteron::DataBuilder {

/// The server's setting "csv_key", of which the low byte masks. The server passes its own key instead of setting this.
inline int key = 0;

/// A file as an entry, named after it without folder and extension.
DataMeta NewData(const std::filesystem::path& filePath);

/// Throws for a wrong key and for damaged bytes.
DataContainer Deserialize(std::string_view bytes, int maskKey = key);
std::string Serialize(const DataContainer& container, int maskKey = key);

/// Both mask in place and return their argument.
std::string& Encrypt(std::string& bytes);
std::string& Decrypt(std::string& bytes);

/// Writes a bundle with an entry for each file; two files of one name throw.
void Build(std::span<const std::filesystem::path> files, const std::filesystem::path& outputPath);

}  // namespace asteron::DataBuilder

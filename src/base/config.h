#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Addresses, cipher texts, service keys, the pinned certificate and the support address. The defaults are in
/// content/config.json: a new setting is a new line there. Any thread may read them.
namespace asteron::Config {

/// Lays the settings of a file (`--config FILE`) over the current ones. Throws `FileError` for a file that cannot be
/// read, that names an unknown setting or that gives one a value of another type than its default.
void Load(const std::filesystem::path& file);

/// Throws for a setting that content/config.json does not have.
std::string Get(std::string_view name);
bool GetBool(std::string_view name);

/// A setting whose name ends in "_file". A relative path starts at the file that gave it; a default, at the data
/// folder.
std::filesystem::path GetPath(std::string_view name);

/// Changes a setting until the run ends, as the local server does with the addresses once it listens.
void Set(std::string_view name, std::string value);

}  // namespace asteron::Config

#pragma once

#include <filesystem>

/// The folders that the game reads and writes.
namespace asteron::Paths {

/// The top of the source tree, found from the running program.
const std::filesystem::path& Project();

/// Layouts, art, animation, tables and sounds as they are kept in the repository.
std::filesystem::path Content();

/// Content that the build generates, laid out like `Content()`.
std::filesystem::path Generated();

/// Saves, settings and downloads: the user's data folder unless `SetData` chose another.
const std::filesystem::path& Data();
void SetData(std::filesystem::path folder);

}  // namespace asteron::Paths

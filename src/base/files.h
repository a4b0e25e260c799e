#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace asteron {

class Json;

/// Its message is one line that starts with the file's path.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& path, std::string_view problem);
};

/// Whole files as strings of bytes. Failures throw `FileError`.
namespace Files {

std::string Read(const std::filesystem::path& path);
/// None when the file is missing or cannot be read.
std::optional<std::string> TryRead(const std::filesystem::path& path);
Json ReadJson(const std::filesystem::path& path);

/// Makes the folders, writes a temporary file that only the user can read, and renames it: a crash leaves the old
/// content or the new, never a mixture.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Makes the folder and proves by a real write, of a block that a full disk refuses too, that files can be saved in
/// it; throws a `FileError` that names the folder and the system's cause. Opening what is there proves nothing: a save
/// that a crash left opens for reading alone, and would fail only at its first write. The probe that a kill in the
/// middle leaves goes with the next check.
void CheckWritable(const std::filesystem::path& folder);

/// Throws a `FileError` with the system's cause when something is there that cannot be opened for reading, such as a
/// file that a run of another user left to that user alone. What is missing passes, and so does what opens but reads
/// wrong: that is damage, which only its reader can judge.
void CheckReadable(const std::filesystem::path& path);

/// The files below `folder` with this extension (".xml"; empty for all), sorted. A missing folder has none; one that
/// cannot be read throws.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension = {});

}  // namespace Files
}  // namespace asteron

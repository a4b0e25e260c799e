#include "base/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "base/json.h"

namespace asteron {
namespace {

constexpr size_t kReadBlockSize = 16 * 1024;
/// A block of the disk, since a disk that is full still makes an empty file.
constexpr size_t kProbeSize = 4096;
constexpr std::string_view kProbePrefix = ".writable.";

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FileError SystemError(const std::filesystem::path& path, std::string_view attempt, int code = errno) {
    return {path, fmt::format("cannot {}: {}", attempt, std::generic_category().message(code))};
}

/// The link on the way to `folder` that leads nowhere, as to a disk that is not there.
std::optional<std::filesystem::path> LinkToNothing(const std::filesystem::path& folder) {
    std::error_code unknown;
    for (std::filesystem::path place = folder; place.has_relative_path(); place = place.parent_path()) {
        if (std::filesystem::is_symlink(place, unknown) && !std::filesystem::exists(place, unknown)) {
            return place;
        }
    }
    return std::nullopt;
}

bool WriteDurably(int descriptor, std::string_view bytes) {
    const File file(fdopen(descriptor, "wb"), std::fclose);
    return file && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
           std::fflush(file.get()) == 0 && fdatasync(descriptor) == 0;
}

}  // namespace

FileError::FileError(const std::filesystem::path& path, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", path.string(), problem)) {}

std::string Files::Read(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        throw SystemError(path, "read");
    }
    std::string bytes;
    std::array<char, kReadBlockSize> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get())) {
        throw SystemError(path, "read");
    }
    return bytes;
}

std::optional<std::string> Files::TryRead(const std::filesystem::path& path) {
    try {
        return Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

Json Files::ReadJson(const std::filesystem::path& path) {
    try {
        return Json::Parse(Read(path));
    } catch (const std::invalid_argument& error) {
        throw FileError(path, error.what());
    }
}

void Files::Write(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code folderError;
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path(), folderError);
    if (folderError) {
        throw SystemError(path, "write", folderError.value());
    }
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        throw SystemError(path, "write");
    }
    if (!WriteDurably(descriptor, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        std::remove(temporary.c_str());
        throw SystemError(path, "write", code);
    }
}

void Files::CheckWritable(const std::filesystem::path& folder) {
    const auto refuse = [&folder](std::string_view cause) {
        return FileError(folder, fmt::format("the folder cannot be written: {}", cause));
    };
    const auto refuseFor = [&refuse](int code) { return refuse(std::generic_category().message(code)); };
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (const auto link = LinkToNothing(folder); folderError && link) {
        // The system would only say that the link exists.
        std::error_code unread;
        throw refuse(fmt::format("{} links to {}, which is not there", link->string(),
                                 std::filesystem::read_symlink(*link, unread).string()));
    }
    if (folderError) {
        throw refuseFor(folderError.value());
    }
    // A probe that a kill left behind goes now. One of another program that is checking the same folder keeps its
    // open file, and its write still proves what it should.
    std::error_code unlisted;
    for (std::filesystem::directory_iterator entry(folder, unlisted), end; !unlisted && entry != end;
         entry.increment(unlisted)) {
        if (entry->path().filename().string().starts_with(kProbePrefix)) {
            std::error_code kept;
            std::filesystem::remove(entry->path(), kept);
        }
    }
    std::string probe = (folder / fmt::format("{}XXXXXX", kProbePrefix)).string();
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0) {
        throw refuseFor(errno);
    }
    const bool isWritten = WriteDurably(descriptor, std::string(kProbeSize, '\0'));
    const int code = errno;
    std::remove(probe.c_str());
    if (!isWritten) {
        throw refuseFor(code);
    }
}

void Files::CheckReadable(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        close(descriptor);
    } else if (errno != ENOENT && errno != ENOTDIR) {
        throw SystemError(path, "read");
    }
}

std::vector<std::filesystem::path> Files::List(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::recursive_directory_iterator entry(folder, error);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return files;
    }
    for (; !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        // A link that leads nowhere is no file.
        std::error_code unknown;
        if (entry->is_regular_file(unknown) && (extension.empty() || entry->path().extension() == extension)) {
            files.push_back(entry->path());
        }
    }
    if (error) {
        // A folder that is there but cannot be read, as when the process has no file left to open it with.
        throw SystemError(folder, "list", error.value());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace asteron

/*
 * Derives the source and build folders from the path of the running program, and the data folder
 * from the environment. Each base folder is worked out once, at its first use; only the data
 * folder can be replaced later.
 */
#include "base/paths.h"

#include <cstdlib>

namespace asteron::Paths {
namespace {

namespace fs = std::filesystem;

/// Programs live in build/<preset>/bin.
const fs::path& Build() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

fs::path UserDataFolder() {
    // An empty variable counts as unset. Without `HOME` either, the folder is relative to the
    // working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return fs::path(data) / "asteron";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/asteron";
}

fs::path& DataFolder() {
    static fs::path folder = UserDataFolder();
    return folder;
}

}  // namespace

const fs::path& Project() {
    static const fs::path folder = Build().parent_path().parent_path();
    return folder;
}

fs::path Content() {
    return Project() / "content";
}

fs::path Generated() {
    return Build() / "generated";
}

const fs::path& Data() {
    return DataFolder();
}

void SetData(fs::path folder) {
    DataFolder() = std::move(folder);
}

}  // namespace asteron::Paths

#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

// For tests of what a program does when it has no file left to open.
namespace asteron {

/// How many files this program holds open.
inline std::ptrdiff_t OpenFileCount() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

/// Takes every file that this program may still open but `left`, for as long as it lives or until `GiveBack`.
class FilesTakenUp {
public:
    explicit FilesTakenUp(int left = 0) {
        getrlimit(RLIMIT_NOFILE, &saved);
        // Near what is open, so that a high limit does not make it take thousands.
        rlimit lowered = saved;
        lowered.rlim_cur = static_cast<rlim_t>(OpenFileCount() + 16);
        setrlimit(RLIMIT_NOFILE, &lowered);
        for (int file = 0; (file = dup(STDERR_FILENO)) >= 0;) {
            taken.push_back(file);
        }
        for (; left > 0 && !taken.empty(); --left) {
            close(taken.back());
            taken.pop_back();
        }
    }
    ~FilesTakenUp() { GiveBack(); }
    FilesTakenUp(const FilesTakenUp&) = delete;
    FilesTakenUp& operator=(const FilesTakenUp&) = delete;

    void GiveBack() {
        std::ranges::for_each(taken, close);
        taken.clear();
        setrlimit(RLIMIT_NOFILE, &saved);
    }

private:
    rlimit saved{};
    std::vector<int> taken;
};

}  // namespace asteron

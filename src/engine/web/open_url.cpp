/*
 * Checks an address, then passes it to the replacement opener if one is set, and otherwise starts
 * the desktop's launcher as a child process. A true result means that the hand-over worked, not
 * that a page appeared.
 */
#include "engine/web/open_url.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.h"
#include "base/runs.h"
#include "base/strings.h"

namespace asteron {
namespace {

constexpr const char* kBrowserLauncher = "xdg-open";

std::function<void(const std::string&)> urlOpener;

[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(urlOpener);

bool IsWebAddress(const std::string& url) {
    const std::string lower = ToLower(url);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

bool LaunchBrowser(std::string url) {
    std::string program = kBrowserLauncher;
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, kBrowserLauncher, nullptr, nullptr, arguments, environ) != 0) {
        Log::Info("Cannot open a browser: {} is missing", kBrowserLauncher);
        return false;
    }
    // An exited child stays a zombie until it is waited for; the detached thread does that without
    // holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not a web address: {}", url);
        return false;
    }
    if (urlOpener) {
        urlOpener(url);
        return true;
    }
    // Only the launcher's address has its spaces escaped; an opener gets it as given.
    return LaunchBrowser(Replace(url, " ", "%20"));
}

void SetUrlOpener(std::function<void(const std::string& url)> opener) {
    urlOpener = std::move(opener);
}

}  // namespace asteron

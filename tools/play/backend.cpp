/*
 * Answers the program's web requests from a server in the same process, by installing a transport
 * whose calls end in Handle, and takes that transport out again on destruction.
 */
#include "tools/play/backend.h"

#include <chrono>

#include "base/enum_names.h"
#include "tools/play/options.h"

namespace asteron::play {

Backend::Backend(const Options& options)
    : serverOptions{.folder = server::ServerFolder(),
                    .newAccounts = ParseEnum<server::AccountKind>(options.account, true),
                    .seed = options.seed},
      transport(std::make_shared<DirectTransport>(std::bind_front(&Backend::Handle, this))) {
    Web::SetTransport(transport);
}

Backend::~Backend() {
    Web::SetTransport(nullptr);
}

server::LocalServer& Backend::Server() {
    return local ? *local : local.emplace(serverOptions);
}

WebAnswer Backend::Handle(const std::string& path, const std::optional<std::string>& form) {
    if (path.starts_with("/Data/") && path != "/Data/Version.bytes") {
        ++downloads;
    }
    // The clock starts before Server(), so if this request is the first use, making the server
    // counts as server time. A present but empty form is still a POST.
    const auto start = std::chrono::steady_clock::now();
    server::HttpAnswer answer = Server().Handle(form ? "POST" : "GET", path, form.value_or(""));
    serverSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {answer.status, std::move(answer.body)};
}

}  // namespace asteron::play

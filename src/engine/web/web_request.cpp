/*
 * Starts web exchanges through the current transport and reads their shared result. Get picks the
 * certificate check from the address before it calls Send, while Send takes the call as it is.
 */
#include "engine/web/web_request.h"

#include "base/config.h"
#include "base/strings.h"

namespace asteron {
namespace {

constexpr int kFirstErrorStatus = 400;

/// The scheme, host and port.
std::string OriginOf(const std::string& url) {
    // With "//" at index 5 the search starts at 7, past both slashes; without a later slash the
    // whole address comes back.
    return url.substr(0, url.find('/', url.find("//") + 2));
}

}  // namespace

std::string EncodeForm(const WebForm& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
    }
    return Join(pairs, "&");
}

WebRequest WebRequest::Send(const WebCall& call) {
    WebRequest request;
    // Start takes a weak pointer; the handle and its copies own the result.
    Web::Transport().Start(call, request.result);
    return request;
}

WebRequest WebRequest::Get(const std::string& url) {
    WebCall call{.url = url};
    if (OriginOf(url) == OriginOf(Config::Get("game_server_url"))) {
        call.certificate = CertPublicKey::Pinned();
    }
    return Send(call);
}

bool WebRequest::IsHttpError() const {
    return result->status >= kFirstErrorStatus;
}

std::string WebRequest::Error() const {
    return IsHttpError() ? "HTTP " + std::to_string(result->status) : result->networkError;
}

std::string ContentServerUrl(const std::string& path) {
    const std::string base = Config::Get("content_server_url");
    return base.ends_with('/') ? base + path : base + "/" + path;
}

}  // namespace asteron

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/web_transport.h"

namespace asteron {

/// The fields of a web form, in order.
using WebForm = std::vector<std::pair<std::string, std::string>>;

std::string EncodeForm(const WebForm& fields);

/// A handle to an exchange in flight. It is never done in the frame that sent it; dropping every copy abandons it.
///
///     const WebRequest request = WebRequest::Get(url);
///     co_await Until([request] { return request.IsDone(); });
class WebRequest {
public:
    static WebRequest Send(const WebCall& call);
    /// An address on the game server's own host is checked against the pinned certificate, any other against the
    /// system's trust store.
    static WebRequest Get(const std::string& url);

    bool IsDone() const { return result->isDone; }
    float Progress() const { return result->progress; }

    /// No answer came: no connection, a time-out or a refused certificate.
    bool IsNetworkError() const { return !result->networkError.empty(); }
    /// The answer has a status of 400 or above.
    bool IsHttpError() const;
    bool IsSucceed() const { return IsDone() && !IsNetworkError() && !IsHttpError(); }
    /// Once the request is done: it went out, and without an answer the server may still have acted on it. False
    /// while it is in flight, whatever has gone out by then, and when nothing was sent, as when no connection could be
    /// made.
    bool IsSent() const { return IsDone() && result->isSent; }
    /// One line about either kind of error; empty without one.
    std::string Error() const;

    int Status() const { return result->status; }
    const std::string& Body() const { return result->body; }

private:
    WebRequest() = default;

    std::shared_ptr<WebResult> result = std::make_shared<WebResult>();
};

/// An address on the content server, for a path such as "Data/Version.bytes".
std::string ContentServerUrl(const std::string& path);

}  // namespace asteron

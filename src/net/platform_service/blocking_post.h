#pragma once

#include <stop_token>
#include <string>

namespace asteron::Zum {

struct PostResult {
    enum class Outcome { Answered, NotSent, NoAnswer };

    Outcome outcome = Outcome::NotSent;
    int code = 0;      ///< The HTTP status of an answer, else libcurl's code of the failure.
    std::string text;  ///< The body of an answer, else the failure's message.
};

/// Posts a form over HTTPS and blocks until that ends or `stop` is requested. The certificate and the host name are
/// checked against the system's trust store, or against the one that the environment's SSL_CERT_FILE names.
PostResult BlockingPost(const std::string& url, const std::string& form, int timeoutMilliseconds,
                        const std::stop_token& stop);

/// A status's reason without spaces, such as "NotFound"; empty for an unknown status.
std::string StatusName(int status);

}  // namespace asteron::Zum

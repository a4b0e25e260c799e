#pragma once

#include <memory>
#include <optional>
#include <string>

namespace asteron {

/// Accepts a server only when its certificate carries this public key, whoever signed it.
struct CertPublicKey {
    /// DER bytes. An empty key accepts no server.
    std::string publicKey;

    /// The key of the settings' pinned certificate; empty while that file cannot be read.
    static CertPublicKey Pinned();
};

/// One HTTP exchange as the caller asks for it.
struct WebCall {
    std::string url;
    /// A URL-encoded form to POST; without one the call is a GET.
    std::optional<std::string> form;
    /// Real seconds for the whole exchange; with 0 it fails only when it stalls.
    float timeoutSeconds = 0;
    /// Without a pin the system's trust store decides.
    std::optional<CertPublicKey> certificate;
};

/// An exchange as far as it has come.
struct WebResult {
    bool isDone = false;
    int status = 0;
    std::string body;
    /// Not empty when no answer came: no connection, a time-out or a refused certificate.
    std::string networkError;
    /// Whether the request went out, whole or in part: then the server may have acted on it though no answer came.
    bool isSent = false;
    /// The share of the answer that has arrived, from 0 to 1.
    float progress = 0;
};

/// What carries web requests. It fills a result only inside `Poll`, and may drop one that nobody holds any more.
class WebTransport {
public:
    virtual ~WebTransport() = default;
    virtual void Start(const WebCall& call, std::weak_ptr<WebResult> result) = 0;
    /// Never blocks on the network.
    virtual void Poll(float realSeconds) = 0;
};

/// The real network, through libcurl.
std::shared_ptr<WebTransport> MakeCurlTransport();

namespace Web {

/// Carries the requests sent from now on; null goes back to the real network.
void SetTransport(std::shared_ptr<WebTransport> transport);
WebTransport& Transport();

/// The frame loop calls this with the unscaled length of the frame.
void Poll(float realSeconds);

}  // namespace Web
}  // namespace asteron

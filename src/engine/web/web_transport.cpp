/*
 * Holds the one transport that carries web requests, creating the libcurl one when a request needs
 * it and none is set, and builds the pinned key.
 */
#include "engine/web/web_transport.h"

#include "base/config.h"
#include "base/crypto.h"
#include "base/files.h"
#include "base/runs.h"

namespace asteron {
namespace {

std::shared_ptr<WebTransport>& Current() {
    static std::shared_ptr<WebTransport> transport;
    // A transport that a run chose, with whatever it still carries, is not the next run's.
    [[maybe_unused]] static const bool forgetsAtRunEnd = (Runs::AtEnd([] { transport.reset(); }), true);
    return transport;
}

}  // namespace

CertPublicKey CertPublicKey::Pinned() {
    // Either failure gives an empty key, which refuses every server instead of falling back to the
    // system's trust store.
    const std::string pem = Files::TryRead(Config::GetPath("pinned_certificate_file")).value_or("");
    return {Crypto::CertificatePublicKey(pem).value_or("")};
}

void Web::SetTransport(std::shared_ptr<WebTransport> transport) {
    Current() = std::move(transport);
}

WebTransport& Web::Transport() {
    if (!Current()) {
        Current() = MakeCurlTransport();
    }
    return *Current();
}

void Web::Poll(float realSeconds) {
    // The copy keeps the transport alive if it is replaced during its own Poll.
    if (const auto transport = Current()) {
        transport->Poll(realSeconds);
    }
}

}  // namespace asteron

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/http/certificate.h"

namespace asteron::server {

class LocalServer;
class WaitingRoom;

/// Serves a `LocalServer` over HTTPS on the loopback address, on threads of its own, for as long as it lives.
class HttpsListener {
public:
    /// Listens at once; `port` 0 takes any free one. The certificate is kept in `folder`. Throws when it cannot listen.
    HttpsListener(LocalServer& server, const std::filesystem::path& folder, int port = 0);
    ~HttpsListener();

    /// The address without a path, such as "https://127.0.0.1:8443".
    std::string Origin() const;
    /// The PEM file of the certificate that the client must pin.
    const std::filesystem::path& CertificateFile() const { return files.certificate; }

private:
    class Answers;

    CertificateFiles files;
    std::unique_ptr<Answers> answers;
    int port;
    std::unique_ptr<WaitingRoom> room;
};

}  // namespace asteron::server

#pragma once

#include <filesystem>

namespace asteron::server {

/// The PEM files of the listener's self-signed certificate. The client pins the public key of `certificate`.
struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

/// Makes a certificate for the loopback address in `folder`, unless it is there already; throws for one that is there
/// and cannot be read.
CertificateFiles EnsureCertificate(const std::filesystem::path& folder);

}  // namespace asteron::server

/*
 * Makes a key and a self-signed localhost certificate on first use, and hands back the same pair
 * on later calls. EnsureCertificate reuses the files only if both exist; otherwise it makes a new
 * key, has SelfSigned build the certificate around it, and writes each through WritePem. OpenSSL
 * objects sit in Owned, so they are freed when Check throws midway.
 */
#include "server/http/certificate.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "base/files.h"

namespace asteron::server {
namespace {

constexpr long kValidSeconds = 20L * 365 * 24 * 60 * 60;
// Lets a client whose clock runs up to a day behind accept a fresh certificate.
constexpr long kBackdatedSeconds = 24 * 60 * 60;
constexpr mode_t kOwnerOnly = 0600;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool isDone, const std::string& what) {
    if (!isDone) {
        throw std::runtime_error("cannot " + what);
    }
}

Owned<X509> SelfSigned(EVP_PKEY* key) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kBackdatedSeconds);
    X509_gmtime_adj(X509_getm_notAfter(x509), kValidSeconds);
    X509_set_pubkey(x509, key);

    X509_NAME* const name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Copies the name, so its entry must be added first. The issuer equals the subject because the
    // certificate is signed with its own key.
    X509_set_issuer_name(x509, name);
    const Owned<X509_EXTENSION> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"), X509_EXTENSION_free);
    // Signing comes last, because the signature covers the fields set above. X509_add_ext copies
    // the extension, so `hosts` still frees its own.
    Check(hosts && X509_add_ext(x509, hosts.get(), -1) && X509_sign(x509, key, EVP_sha256()), "sign the certificate");
    return certificate;
}

/// The file gets its name only once it is whole, and nobody else can ever read it.
template <class Writer>
void WritePem(const std::filesystem::path& file, Writer write) {
    const std::string draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    Check(descriptor >= 0, "create " + draft);
    // Takes over the descriptor and writes without buffering, so the PEM has reached the file
    // before the rename, though the BIO is still open.
    const Owned<BIO> output(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free_all);
    Check(write(output.get()) == 1, "write " + draft);
    std::filesystem::rename(draft, file);
}

}  // namespace

CertificateFiles EnsureCertificate(const std::filesystem::path& folder) {
    const CertificateFiles files{folder / "certificate.pem", folder / "private_key.pem"};
    if (std::filesystem::exists(files.certificate) && std::filesystem::exists(files.privateKey)) {
        // Left to another user by a run of theirs, they are named with the cause rather than made anew.
        Files::CheckReadable(files.certificate);
        Files::CheckReadable(files.privateKey);
        return files;
    }
    std::filesystem::create_directories(folder);
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(key != nullptr, "make a key");
    const Owned<X509> certificate = SelfSigned(key.get());
    // The key goes first: in an empty folder, a run that stops between the two leaves no
    // certificate, and the next run makes both anew.
    WritePem(files.privateKey, [&](BIO* output) {
        return PEM_write_bio_PrivateKey(output, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    WritePem(files.certificate, [&](BIO* output) { return PEM_write_bio_X509(output, certificate.get()); });
    return files;
}

}  // namespace asteron::server

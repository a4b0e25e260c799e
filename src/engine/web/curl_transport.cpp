/*
 * Carries web calls over libcurl without blocking the frame loop. `Start` sets up a transfer and
 * hands it to one shared multi handle, and each `Poll` moves the data along, notes which transfers
 * ended and copies their state into the callers' results. A failure during set-up takes the same
 * path as one on the network: it is stored as the outcome and reported at the next `Poll`. The
 * caller owns the result, and letting go of it cancels the transfer.
 */
#include <array>
#include <list>
#include <stdexcept>

#include <curl/curl.h>

#include "base/crypto.h"
#include "base/strings.h"
#include "engine/web/web_transport.h"

namespace asteron {
namespace {

constexpr long kConnectTimeoutSeconds = 20;
// With the speed limit of 1 byte a second, a transfer that stays below that for this long is
// ended.
constexpr long kStallTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr float kMillisecondsPerSecond = 1000;
/// The fastest key exchange first, whatever the system prefers: the local server takes it at once.
constexpr const char* kKeyExchangeGroups = "X25519:P-256:P-384:P-521";

// One call in progress. libcurl keeps raw pointers to `body` and `error`, so a transfer must stay
// at one address while its handle is in use.
struct Transfer {
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    std::weak_ptr<WebResult> result;
    std::string body;
    std::array<char, CURL_ERROR_SIZE> error{};
    // Empty while the transfer runs. A value means it is over, whether it succeeded, failed or
    // never started.
    std::optional<CURLcode> outcome;
};

// libcurl calls this for each piece that arrives, with an item size of 1. Returning anything but
// `count` would make it abort the transfer.
size_t AppendToBody(char* bytes, size_t /*itemSize*/, size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

// Records a refused option as the outcome, which keeps `Start` from running a half-configured
// call. The value goes through a C variadic call that does not convert types, so numbers must be
// passed as `long`.
template <class Value>
void SetOption(Transfer& transfer, CURLoption option, Value value) {
    if (const CURLcode code = curl_easy_setopt(transfer.handle.get(), option, value); code != CURLE_OK) {
        transfer.outcome = code;
    }
}

// Must run after the general options: the last value set for an option wins, and this narrows the
// protocols to https. libcurl copies the pin, so the local string may go.
void PinCertificate(Transfer& transfer, const CertPublicKey& certificate) {
    const std::string pin = "sha256//" + Crypto::ToBase64(Crypto::Sha256(certificate.publicKey));
    SetOption(transfer, CURLOPT_PINNEDPUBLICKEY, pin.c_str());
    // The pin takes the place of the trust store, and plain HTTP would get round it.
    SetOption(transfer, CURLOPT_SSL_VERIFYPEER, 0L);
    SetOption(transfer, CURLOPT_SSL_VERIFYHOST, 0L);
    SetOption(transfer, CURLOPT_PROTOCOLS_STR, "https");
}

void Configure(Transfer& transfer, const WebCall& call) {
    SetOption(transfer, CURLOPT_URL, call.url.c_str());
    SetOption(transfer, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    SetOption(transfer, CURLOPT_NOSIGNAL, 1L);
    SetOption(transfer, CURLOPT_SSL_EC_CURVES, kKeyExchangeGroups);
    SetOption(transfer, CURLOPT_ERRORBUFFER, transfer.error.data());
    SetOption(transfer, CURLOPT_WRITEFUNCTION, AppendToBody);
    SetOption(transfer, CURLOPT_WRITEDATA, &transfer.body);
    // 1.5 seconds become 1500. Zero means no overall limit to libcurl, and then the connect and
    // stall limits still end a dead call.
    SetOption(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(call.timeoutSeconds * kMillisecondsPerSecond));
    SetOption(transfer, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    SetOption(transfer, CURLOPT_LOW_SPEED_LIMIT, 1L);
    SetOption(transfer, CURLOPT_LOW_SPEED_TIME, kStallTimeoutSeconds);
    // Calls to this machine bypass any proxy. Other calls leave the option alone, because setting
    // it would override the `no_proxy` environment variable.
    if (Contains(call.url, "://127.0.0.1:") || Contains(call.url, "://localhost:")) {
        SetOption(transfer, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
    if (call.form) {
        // Makes the request a POST and copies the text, so `call` need not outlive `Start`. The
        // length is found by the terminating null, so the form must not contain one. Redirects are
        // not followed here: the caller gets the 3xx status itself.
        SetOption(transfer, CURLOPT_COPYPOSTFIELDS, call.form->c_str());
    } else {
        SetOption(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        SetOption(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
        // The first address may be http or file, but a redirect may lead only to https.
        SetOption(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    if (call.certificate) {
        PinCertificate(transfer, *call.certificate);
    }
}

void Report(Transfer& transfer, WebResult& result) {
    if (!transfer.outcome) {
        // The length stays at or below 0 while the server has not told it, and progress then reads
        // 0.
        curl_off_t length = 0;
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        result.progress = length > 0 ? static_cast<float>(transfer.body.size()) / static_cast<float>(length) : 0;
        return;
    }
    result.isDone = true;
    long sentBytes = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_REQUEST_SIZE, &sentBytes);
    // Tells a caller whether a failed request may have reached the server: a refused connection
    // sends no bytes.
    result.isSent = sentBytes > 0;
    // Only transport failures land here. A 404 is a completed transfer, reported through its
    // status and body.
    if (*transfer.outcome != CURLE_OK) {
        result.networkError = transfer.error[0] ? transfer.error.data() : curl_easy_strerror(*transfer.outcome);
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.handle.get(), CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    // The body can be moved out because `Settle` drops the transfer right after this.
    result.body = std::move(transfer.body);
    result.progress = 1;
}

class CurlTransport final : public WebTransport {
public:
    CurlTransport() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi = curl_multi_init())) {
            throw std::runtime_error("libcurl cannot start");
        }
    }

    ~CurlTransport() override {
        // Handles must leave the multi handle before it is freed. They are freed themselves
        // afterwards, when the list is destroyed.
        for (const Transfer& transfer : transfers) {
            curl_multi_remove_handle(multi, transfer.handle.get());
        }
        curl_multi_cleanup(multi);
    }

    void Start(const WebCall& call, std::weak_ptr<WebResult> result) override {
        Transfer& transfer = transfers.emplace_back();
        transfer.result = std::move(result);
        Configure(transfer, call);
        if (!transfer.outcome && curl_multi_add_handle(multi, transfer.handle.get()) != CURLM_OK) {
            transfer.outcome = CURLE_FAILED_INIT;
        }
    }

    void Poll(float /*realSeconds*/) override {
        if (transfers.empty()) {
            return;
        }
        int count = 0;
        curl_multi_perform(multi, &count);
        // Transfers are removed only after this loop, as taking a handle out of the multi handle
        // invalidates messages that belong to it.
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            for (Transfer& transfer : transfers) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == transfer.handle.get()) {
                    transfer.outcome = message->data.result;
                }
            }
        }
        transfers.remove_if([this](Transfer& transfer) { return Settle(transfer); });
    }

private:
    /// Brings the result up to date; true when the transfer is over.
    bool Settle(Transfer& transfer) {
        // When the caller has dropped the result, the transfer skips the report and is removed
        // even if unfinished.
        if (const auto result = transfer.result.lock()) {
            Report(transfer, *result);
            if (!result->isDone) {
                return false;
            }
        }
        curl_multi_remove_handle(multi, transfer.handle.get());
        return true;
    }

    CURLM* multi = nullptr;
    // A list, because its elements never move when others are added or removed, and libcurl holds
    // pointers into them.
    std::list<Transfer> transfers;
};

}  // namespace

std::shared_ptr<WebTransport> MakeCurlTransport() {
    return std::make_shared<CurlTransport>();
}

}  // namespace asteron

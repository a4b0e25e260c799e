/*
 * Sends one form with libcurl and sorts the end into answered, not sent, or sent without an
 * answer. BlockingPost sets up an easy handle, Perform drives it until it finishes or a stop is
 * requested, and WasSent then reads the handle's counters to classify a failure. The calling
 * thread is blocked throughout, so this belongs on a worker thread. The form and the body buffer
 * are used by pointer and must outlive the transfer.
 */
#include "net/platform_service/blocking_post.h"

#include <cstdlib>
#include <map>
#include <memory>

#include <curl/curl.h>

namespace asteron::Zum {
namespace {

constexpr int kDefaultTimeoutMilliseconds = 100'000;
constexpr long kReadBufferBytes = 4096;
constexpr int kPollMilliseconds = 1000;

// Called by libcurl for each piece of the body. Returning any number other than the bytes received
// would make libcurl abort the transfer.
std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

void Configure(CURL* easy, const std::string& url, const std::string& form, int timeoutMilliseconds) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // An address with any other scheme fails before anything is sent.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    // The explicit size lets the form contain zero bytes. libcurl does not copy the form itself,
    // so the caller's string must stay unchanged until Perform returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, form.c_str());
    // Zero would mean no time limit to libcurl, so zero and negative values become 100 seconds.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                     long{timeoutMilliseconds > 0 ? timeoutMilliseconds : kDefaultTimeoutMilliseconds});
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReadBufferBytes);
    // Keeps libcurl from using signals for its timeouts, which is not safe in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (const char* trustStore = std::getenv("SSL_CERT_FILE")) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, trustStore);
    }
}

/// Goes through a multi handle, because only its wait can be woken from another thread.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) {
        return CURLE_FAILED_INIT;
    }
    // Declared after the multi handle, so it is destroyed first, and its destructor waits for a
    // callback that is still running. The wake-up therefore never touches a freed handle. If the
    // stop was requested earlier, the callback runs right here.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        // Returns on network activity, on the wake-up, or after one second at the latest.
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    // A transfer that was stopped midway has left no message and is reported as aborted. The
    // result is copied before the handle is removed, because removal invalidates the message.
    const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
    const CURLcode code = done != nullptr ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return code;
}

// True when the whole form went out, in which case the server may have acted on it although no
// answer came. The request's own size is checked too, because an empty form would meet the second
// condition without any traffic.
bool WasSent(CURL* easy, const std::string& form) {
    long requestBytes = 0;
    curl_off_t formBytes = 0;
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestBytes);
    curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &formBytes);
    return requestBytes > 0 && formBytes >= std::ssize(form);
}

}  // namespace

PostResult BlockingPost(const std::string& url, const std::string& form, int timeoutMilliseconds,
                        const std::stop_token& stop) {
    // Runs once, even when several threads make the first call together. A failure is remembered,
    // and each later call then returns NotSent.
    static const bool isCurlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(isCurlReady ? curl_easy_init() : nullptr,
                                                                   curl_easy_cleanup);
    if (!easy) {
        return {PostResult::Outcome::NotSent, CURLE_FAILED_INIT, curl_easy_strerror(CURLE_FAILED_INIT)};
    }
    std::string body;
    Configure(easy.get(), url, form, timeoutMilliseconds);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

    if (const CURLcode code = Perform(easy.get(), stop); code != CURLE_OK) {
        // The counters belong to the easy handle, so they must be read before it is cleaned up at
        // the end of this function.
        const auto outcome = WasSent(easy.get(), form) ? PostResult::Outcome::NoAnswer : PostResult::Outcome::NotSent;
        return {outcome, code, curl_easy_strerror(code)};
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any HTTP status counts as answered, so a 404 comes back with code 404 and its body; judging
    // it is left to the caller.
    return {PostResult::Outcome::Answered, static_cast<int>(status), std::move(body)};
}

std::string StatusName(int status) {
    static const std::map<int, std::string> kNames = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {426, "UpgradeRequired"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    };
    // Looks the status up without inserting: 404 gives "NotFound", and 299, which is not in the
    // table, gives an empty string.
    const auto found = kNames.find(status);
    return found == kNames.end() ? "" : found->second;
}

}  // namespace asteron::Zum

/*
 * Turns calls from the game into requests for the worker thread and brings the answers back
 * through callbacks. Each Post packs the address, a function that builds the body and one that
 * reads the answer; AddRequest numbers the request and queues it. The worker runs both functions
 * on its own thread, so they capture copies and not the client. CoDeliver then takes finished
 * requests one at a time and calls their callbacks.
 */
#include "net/platform_service/https_object.h"

#include <limits>

#include "base/config.h"
#include "base/log.h"
#include "base/strings.h"
#include "net/platform_service/zum_crypt.h"
#include "net/platform_service/zum_util.h"

namespace asteron::Zum {
namespace {

constexpr int kRefused = -1;
constexpr int kAndroidPlatform = 11;
constexpr const char* kDefaultService = "zumTest";

struct ReqPlatformInfo {
    int index = kAndroidPlatform;
    std::string hashKey;
    std::string version;
};
ASTERON_FIELDS(ReqPlatformInfo, index, hashKey, version)

/// Makes the platform object the first member of the request.
std::string WithPlatform(std::string reqData) {
    const ReqPlatformInfo info{.version = Config::Get("app_version")};
    const std::string member =
        "\"platform\":" + ZumUtil::JsonStrToJsonObj(&info).value() + (reqData == "{}" ? "" : ",");
    const std::size_t brace = reqData.find('{');
    return reqData.insert(brace == std::string::npos ? 0 : brace + 1, member);
}

}  // namespace

int HttpsObject::RequestId() {
    // The first id is 1. The wrap to 0 avoids signed overflow and keeps ids from being negative,
    // so none equals kRefused.
    lastRequestId = lastRequestId == std::numeric_limits<int>::max() ? 0 : lastRequestId + 1;
    return lastRequestId;
}

int HttpsObject::AddRequest(RequestInfo request) {
    const int id = RequestId();
    Log::Info("addRequest() id : {}", id);
    request.id = id;
    // Refusal needs an equal id in the waiting queue, which can happen only after the ids have
    // wrapped around. The callback of a refused request never runs.
    if (!worker.Add(std::move(request))) {
        Log::Warning("이전에 요청한 아직 처리중인 아이디입니다. (id : {})", id);
        return kRefused;
    }
    return id;
}

Routine HttpsObject::CoDeliver() {
    for (;;) {
        // A request that failed is delivered too, with no answer data filled in; its callback can
        // learn the reason from GetError with the same id. One without a callback is taken off the
        // queue and dropped.
        if (const std::optional<RequestInfo> answered = worker.TakeFinished(); answered && answered->resDelegate) {
            Guarded([&] { answered->resDelegate(answered->id, answered->resData); });
        }
        // The pause follows each look at the queue, even an empty one, so it also bounds how long
        // a finished answer waits.
        co_await Seconds(RequestTermTime());
    }
}

VqHttpsObject::VqHttpsObject()
    : service{Config::Get("platform_service_url"), kDefaultService, Config::Get("platform_service_key")} {}

void VqHttpsObject::SetTolvoService(std::string vqReqUrl, std::string serviceName, std::string tolvoKey) {
    service = {std::move(vqReqUrl), std::move(serviceName), std::move(tolvoKey)};
}

int VqHttpsObject::Post(std::string vqFuncName, std::string reqPlainData, ResponseDelegate responseDelegate) {
    const std::string data = checkApply ? WithPlatform(std::move(reqPlainData)) : std::move(reqPlainData);
    // The service reads the values as they stand, so the form is not URL-encoded.
    auto makeBody = [service = service, function = std::move(vqFuncName), data] {
        return fmt::format("serviceName={}&function={}&data={}&length={}", service.name, function,
                           ZumCrypt::AESEncrypt256(data, service.key), Utf16Length(data));
    };
    return AddRequest({
        .url = service.url,
        .makeBody = std::move(makeBody),
        .readAnswer = [key = service.key](const std::string& body) { return ZumCrypt::AESDecrypt256(body, key); },
        .resDelegate = std::move(responseDelegate),
    });
}

std::optional<std::string> VqHttpsObject::GetResponseData(const std::string& resCryptedData) const {
    return ZumCrypt::AESDecrypt256(resCryptedData, service.key);
}

int ZumHttpsObject::Post(std::string reqData, ResponseDelegate responseDelegate) {
    return AddRequest({
        .url = requestUrl,
        .makeBody = [reqData = std::move(reqData)] { return reqData; },
        .readAnswer = [](std::string body) { return body; },
        .resDelegate = std::move(responseDelegate),
    });
}

void ZumHttpsObject::StopAsyncThread() {
    Log::Info("stopAsyncThread() ");
    HttpsObject::StopAsyncThread();
}

}  // namespace asteron::Zum

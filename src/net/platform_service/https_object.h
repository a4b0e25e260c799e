#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "net/platform_service/https_worker.h"

namespace asteron::Zum {

/// What the two clients of the platform service share: a worker thread sends their requests, and a routine hands one
/// answer for each pause to its callback on the main thread. A callback that throws is logged and delivery goes on.
class HttpsObject : public Component {
public:
    /// Why a request failed; it is told only once.
    std::optional<HttpRequestError> GetError(int requestId) { return worker.TakeError(requestId); }

    /// Hands out the next id; after the largest comes 0.
    int RequestId();

    /// Seconds between two sendings, and between two deliveries.
    float RequestTermTime() const { return worker.PauseSeconds(); }
    void SetRequestTermTime(float seconds) { worker.SetPauseSeconds(seconds); }

    /// In milliseconds; zero or less leaves the default.
    int TimeOut() const { return worker.TimeoutMilliseconds(); }
    void SetTimeOut(int milliseconds) { worker.SetTimeoutMilliseconds(milliseconds); }

    /// Nothing is sent afterwards, but finished answers are still delivered.
    virtual void StopAsyncThread() { worker.Stop(); }
    void Dispose() { StopAsyncThread(); }

protected:
    /// The live `T` of the scene, or a new one on a node of this name that survives scene changes.
    template <class T>
    static Ref<T> FindOrCreate(const char* nodeName) {
        static Ref<T> instance;
        if (!instance) {
            instance = Node::Root().GetComponentInChildren<T>();
        }
        if (!instance) {
            const Ref<Node> container = Node::Create(nodeName);
            container->KeepAcrossScenes();
            instance = container->AddComponent<T>();
        }
        return instance;
    }

    void Awake() override { StartRoutine(CoDeliver()); }

    /// Gives the request's id, or -1 when a request with that id is still waiting.
    int AddRequest(RequestInfo request);

private:
    Routine CoDeliver();

    int lastRequestId = 0;
    HttpsWorker worker;
};

/// The platform service's client: calls a function of a service with JSON text, in envelopes both ways.
class VqHttpsObject final : public HttpsObject {
public:
    static Ref<VqHttpsObject> Instance() { return FindOrCreate<VqHttpsObject>("VqHttpsObject"); }

    VqHttpsObject();

    /// Holds for the requests posted from now on. Until then the address and the key are those of the settings.
    void SetTolvoService(std::string vqReqUrl, std::string serviceName, std::string tolvoKey);
    /// Whether each request also tells the platform and the version.
    void SetCheckApply(bool apply) { checkApply = apply; }

    /// Gives the request's id, or -1 when it was refused.
    int Post(std::string vqFuncName, std::string reqPlainData, ResponseDelegate responseDelegate);
    std::optional<std::string> GetResponseData(const std::string& resCryptedData) const;

private:
    struct Service {
        std::string url;
        std::string name;
        std::string key;
    };

    Service service;
    bool checkApply = false;
};

/// The plain variant: posts a text as it is and hands back the raw answer.
class ZumHttpsObject final : public HttpsObject {
public:
    static Ref<ZumHttpsObject> Instance() { return FindOrCreate<ZumHttpsObject>("ZumHttpsObject"); }

    /// Gives the request's id, or -1 when it was refused.
    int Post(std::string reqData, ResponseDelegate responseDelegate);
    void StopAsyncThread() override;

    std::string requestUrl;
};

}  // namespace asteron::Zum

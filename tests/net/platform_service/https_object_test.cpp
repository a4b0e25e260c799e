/*
 * Runs the platform HTTPS clients against a real TLS server on the loopback address and checks the
 * forms, the errors and the shutdown. Post queues a request, and its callback comes back while
 * Engine::RunFrame is turning, so the tests wait in RunUntil, which mixes frames with short real
 * sleeps. The server handlers run on other threads than the test, which is why a promise and an
 * atomic flag link the two sides. TearDown removes the node tree before it stops the server.
 */
#include "net/platform_service/https_object.h"

#include <chrono>
#include <cstdlib>
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>

#include "base/config.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "net/net_connection.h"
#include "net/platform_service/zum_crypt.h"
#include "server/http/certificate.h"
#include "tests/support/log_capture.h"

namespace asteron::Zum {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

/// A loopback service whose paths behave in different ways.
class PlatformService : public testing::Test {
protected:
    void SetUp() override {
        // The client has to trust the certificate that the test server presents, and this variable
        // names it. One test removes the variable again to get a peer that is not trusted.
        setenv("SSL_CERT_FILE", files.certificate.c_str(), 1);
        Serve("/echo", [](const std::string& form, httplib::Response& answer) { answer.body = form; });
        Serve("/sealed", [](const std::string& form, httplib::Response& answer) {
            answer.body = ZumCrypt::AESEncrypt256(form, "key");
        });
        Serve("/empty", [](const std::string&, httplib::Response&) {});
        Serve("/missing", [](const std::string&, httplib::Response& answer) { answer.status = 404; });
        Serve("/odd", [](const std::string&, httplib::Response& answer) { answer.status = 599; });
        // The flag tells the test that the request has really arrived. The handler then stays
        // parked until TearDown fulfils the promise.
        Serve("/hang", [this](const std::string&, httplib::Response&) {
            isHanging = true;
            released.wait();
        });
        // The port is any free one, bound before the listener thread starts, so origin is complete
        // by the time a test uses it.
        origin = "https://127.0.0.1:" + std::to_string(peer.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { peer.listen_after_bind(); });
        RunUntil([&] { return peer.is_running(); });
    }

    // The nodes go first, followed by one frame, while the server is still there. The release must
    // come before the fixture is destroyed: the listener is joined then, and it would wait forever
    // for a handler that is still parked.
    void TearDown() override {
        Node::Root().DestroyChildren();
        Engine::RunFrame(0);
        release.set_value();
        peer.stop();
    }

    void Serve(const std::string& path, std::function<void(const std::string&, httplib::Response&)> handle) {
        peer.Post(path, [handle](const httplib::Request& request, httplib::Response& answer) {
            EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
            handle(request.body, answer);
        });
    }

    // ASSERT_LT leaves only this function. After 30 seconds without success the failure is
    // recorded and the caller carries on, so its next lines may meet empty lists.
    static void RunUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!isDone()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            Engine::RunFrame(0.1f);
            std::this_thread::sleep_for(1ms);
        }
    }

    // The term is far shorter than the 0.1 that RunUntil passes to a frame, so the pause between
    // requests does not slow the tests down.
    template <class Client>
    static Ref<Client> Brisk() {
        Client::Instance()->SetRequestTermTime(0.005f);
        return Client::Instance();
    }

    ResponseDelegate Collect() {
        // The thread id is captured while Collect runs on the test's own thread and is compared
        // again when the answer comes in.
        return [this, main = std::this_thread::get_id()](int id, const std::optional<std::string>& text) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            ids.push_back(id);
            answers.push_back(text);
        };
    }

    std::optional<HttpRequestError> ErrorOfPostTo(const std::string& url) {
        const auto client = Brisk<VqHttpsObject>();
        client->SetTolvoService(url, "shop", "key");
        const int id = client->Post("f", "{}", Collect());
        // ids keeps the entries of earlier calls in the same test, so the wait looks for the id of
        // this very post.
        RunUntil([&] { return !ids.empty() && ids.back() == id; });
        EXPECT_EQ(answers.back(), std::nullopt) << url;
        // Reading an error takes it off the client, so the second call for the same id finds
        // nothing. The value must therefore be kept from the first.
        const auto error = client->GetError(id);
        EXPECT_EQ(client->GetError(id), std::nullopt);
        return error;
    }

    const server::CertificateFiles files = server::EnsureCertificate(Paths::Data());
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future();
    std::atomic<bool> isHanging = false;
    // The initializer reads files, so files must be declared further up.
    httplib::SSLServer peer{files.certificate.c_str(), files.privateKey.c_str()};
    // Declared after peer and released, so it is destroyed, and thereby joined, while both still
    // exist.
    std::jthread listener;
    std::string origin;
    std::vector<int> ids;
    std::vector<std::optional<std::string>> answers;
};

TEST_F(PlatformService, PostsSealedFormsInOrderAndOpensTheAnswers) {
    Config::Set("app_version", "9.9");
    const auto client = Brisk<VqHttpsObject>();
    client->SetTolvoService(origin + "/sealed", "shop", "key");
    client->Post("buy", R"({"name":"용사"})", Collect());
    // Switched on only after the first post. That one goes out as it was given, while the two
    // later ones get the platform block in front of their own keys.
    client->SetCheckApply(true);
    client->Post("buy", "{}", Collect());
    client->Post("buy", R"({"a":1})", Collect());
    RunUntil([&] { return answers.size() == 3; });
    ASSERT_THAT(ids, ElementsAre(1, 2, 3));

    const std::string platform = R"({"platform":{"index":11,"hashKey":"","version":"9.9"})";
    // The length counts letters, not bytes: the Korean name counts as 2 although it takes six
    // bytes in UTF-8, so the first text has 9 + 2 + 2 = 13. The platform text has 53 and its
    // closing brace makes 54; with the 7 of ,"a":1} it comes to 60.
    const std::pair<std::string, int> expected[] = {
        {R"({"name":"용사"})", 13}, {platform + "}", 54}, {platform + R"(,"a":1})", 60}};
    for (std::size_t index = 0; index < answers.size(); ++index) {
        // The server seals the form and sends it back, so the opened answer is the form itself.
        // c_str ends the text at the first zero byte, which drops the padding that opening leaves
        // at the end.
        const std::vector<std::string> form = Split(answers[index].value().c_str(), '&');
        const auto& [data, length] = expected[index];
        ASSERT_THAT(form, ElementsAre("serviceName=shop", "function=buy", StartsWith("data="),
                                      "length=" + std::to_string(length)));
        EXPECT_EQ(client->GetResponseData(form[2].substr(5)).value().c_str(), data);
    }
}

TEST_F(PlatformService, EachFailureReachesTheCallbackWithItsError) {
    EXPECT_EQ(ErrorOfPostTo(origin + "/missing"), (HttpRequestError{404, "NotFound"}));
    EXPECT_EQ(ErrorOfPostTo(origin + "/odd"), (HttpRequestError{599, "request error code : 599"}));
    // The status alone does not decide: an empty body is a failure even with 200, and the error
    // keeps that status as its code.
    EXPECT_EQ(ErrorOfPostTo(origin + "/empty"), (HttpRequestError{200, "request error : response length <= 0"}));
    EXPECT_EQ(ErrorOfPostTo(origin + "/echo"), std::nullopt) << "a rejected envelope has no error";
    // A peer that never answers, after a time-out that leaves the handshake as long as the game's own requests have.
    VqHttpsObject::Instance()->SetTimeOut(NetConnection::networkTimeOut * 1000);
    // The code is 200 here too, although no answer came, so only the message tells the two cases
    // apart. The time-out must stay below the 30 seconds that RunUntil waits.
    EXPECT_EQ(ErrorOfPostTo(origin + "/hang"), (HttpRequestError{200, "request error : response == null"}));
}

TEST_F(PlatformService, AnUntrustedPeerGetsNothing) {
    unsetenv("SSL_CERT_FILE");
    EXPECT_THAT(ErrorOfPostTo(origin + "/sealed").value().msg, StartsWith("request fail code : 60, msg : "));
}

TEST_F(PlatformService, ThePlainClientGoesOnAfterACallbackThrows) {
    const LogCapture log;
    const auto client = Brisk<ZumHttpsObject>();
    client->requestUrl = origin + "/echo";
    // Both posts are queued before a frame runs, so the second one shows that the queue survives
    // the exception.
    client->Post("a=1", [](int, const std::optional<std::string>&) { throw std::runtime_error("clumsy"); });
    client->Post("b=+/=", Collect());
    RunUntil([&] { return !answers.empty(); });
    EXPECT_THAT(answers, ElementsAre("b=+/="));
    EXPECT_EQ(log.Count("clumsy"), 1);
}

// Shutdown does not wait for the request's own time-out; how soon it ends is the machine's.
TEST_F(PlatformService, APeerThatHangsDoesNotBlockShutdown) {
    // Longer than the 30 seconds that RunUntil allows, so the request cannot have run out by
    // itself before Dispose is called.
    constexpr auto kTimeOut = 60s;
    const auto client = Brisk<ZumHttpsObject>();
    client->SetTimeOut(std::chrono::milliseconds(kTimeOut).count());
    client->requestUrl = origin + "/hang";
    client->Post("a", Collect());
    // Dispose has to interrupt a request in flight, so the test first waits until the server has
    // it.
    RunUntil([&] { return isHanging.load(); });

    const auto start = std::chrono::steady_clock::now();
    client->Dispose();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeOut);
    // A post after Dispose still gets the next number, but its callback does not run.
    EXPECT_EQ(client->Post("never sent", Collect()), 2);
    // Twenty frames give a stray callback the chance to show up. The interrupted request does
    // report back, hence the single 1 in ids.
    RunUntil([frames = 20]() mutable { return --frames == 0; });
    EXPECT_THAT(ids, ElementsAre(1));
}

}  // namespace
}  // namespace asteron::Zum

#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/web/web_transport.h"

namespace asteron {

/// What happens to requests. With `Down` they never reach the server; with `LoseAnswers` and `Garbage` the server acts
/// on them, but its answer is lost or spoilt.
enum class NetCondition { Ok, Down, LoseAnswers, Garbage, Slow };

/// Reads "ok", "down", "lose-answers", "garbage" and "slow".
std::optional<NetCondition> ParseNetCondition(std::string_view name);

struct WebAnswer {
    int status = 200;
    std::string body;
};

/// Hands requests to a server inside this process, without a socket and on the frame loop's time. An answer arrives in
/// the next frame.
class DirectTransport final : public WebTransport {
public:
    /// Gets the path of the address, and the form of a POST.
    using Server = std::function<WebAnswer(const std::string& path, const std::optional<std::string>& form)>;

    /// How long an answer takes under `NetCondition::Slow`.
    static constexpr float kSlowSeconds = 3;

    explicit DirectTransport(Server server) : server(std::move(server)) {}

    /// Holds for the requests sent from now on.
    void SetCondition(NetCondition value) { condition = value; }

    void Start(const WebCall& call, std::weak_ptr<WebResult> result) override;
    void Poll(float realSeconds) override;

private:
    struct Exchange {
        WebCall call;
        std::weak_ptr<WebResult> result;
        NetCondition condition = NetCondition::Ok;
        std::optional<WebAnswer> answer;
        float elapsed = 0;
    };

    WebResult Advance(Exchange& exchange, float realSeconds);

    Server server;
    NetCondition condition = NetCondition::Ok;
    std::vector<Exchange> exchanges;
};

}  // namespace asteron

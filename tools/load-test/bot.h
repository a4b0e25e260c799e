#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/component.h"

namespace asteron {

/// Plays the account "bot_<index>" straight against the game server, without a login and without ever retrying.
class BaseBot : public Component {
public:
    /// Starts playing within three seconds, with a pause of `term` seconds before each exchange.
    void Init(int index, std::string action, float term);

    /// False before `Init`, and for good once the bot has met something that it cannot go on from.
    bool IsPlaying() const { return routine.IsRunning(); }

protected:
    virtual Routine CoPlay() = 0;

    /// One request; null parameters are left out.
    Json Body(std::string_view api, Json prms = {}) const;

    /// Posts the requests as one batch. Afterwards `answer` is the decrypted text, which may be empty, or none after a
    /// network error.
    Routine CoExchange(Json bodies);

    int index = 0;
    std::string action;
    float term = 0;
    std::optional<std::string> answer;

private:
    Routine CoStart();
    std::string Stamp() const;

    RoutineHandle routine;
};

/// The simple bot: repeats the request `action` for as long as it is answered.
class Bot final : public BaseBot {
    Routine CoPlay() override;
};

}  // namespace asteron

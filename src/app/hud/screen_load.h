#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "net/request.h"

namespace asteron {

/// The requests whose answers one screen needs before it opens. It is a local of the routine that opens the screen.
///
///     ScreenLoad load;
///     load.Add("get_dailyreward");
///     load.Add("get_player_mission").SetParams({{"mission_type", "daily"}}).SetOnSucceed(StoreMissions);
///     co_await load.CoCall();
///     if (load.IsSucceed()) { ... load["get_dailyreward"] ... }
class ScreenLoad {
public:
    Request Add(std::string_view action);

    /// Queues the requests together. It ends when all are answered, however they fare, or when they were dropped.
    Routine CoCall();

    /// Whether every request succeeded.
    bool IsSucceed() const { return payloads->Size() == requests.size(); }

    /// What the answer to that action carries; null unless it succeeded.
    const Json& operator[](std::string_view action) const { return std::as_const(*payloads)[action]; }

private:
    std::vector<Request> requests;
    /// Shared with the requests, which may outlive the routine.
    std::shared_ptr<Json> payloads = std::make_shared<Json>();
};

}  // namespace asteron

/*
 * Sends a group of requests together and stores each successful payload under its action, so that
 * success can be judged by comparing two counts.
 */
#include "app/hud/screen_load.h"

#include <algorithm>

#include "net/net_connection.h"

namespace asteron {

Request ScreenLoad::Add(std::string_view action) {
    Request request = NetConnection::NewRequest(action);
    request.SetOnSucceed(
        [payloads = payloads](const Response& response) { payloads->Set(response.action, response.Payload()); });
    requests.push_back(request);
    return request;
}

Routine ScreenLoad::CoCall() {
    for (Request& request : requests) {
        request.Call();
    }
    // Dropped requests would never count as answered, so the wait also ends once nothing is being
    // sent.
    co_await Until(
        [this] { return std::ranges::all_of(requests, &Request::IsAnswered) || !NetConnection::IsSending(); });
}

}  // namespace asteron

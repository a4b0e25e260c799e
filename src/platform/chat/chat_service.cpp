#include "platform/chat/chat_service.h"

#include "base/json.h"
#include "base/runs.h"
#include "platform/chat/stand_in_chat_service.h"

namespace asteron {

std::string ChatError::ToJsonText() const {
    return Json::Object({{"code", code}, {"message", message}}).Dump();
}

namespace {

Ref<ChatService> MakeStandIn(Node& home) {
    return home.AddComponent<StandInChatService>();
}

/// A run that chose another service leaves the next one the stand-in.
[[maybe_unused]] const bool kForgottenAtRunEnd = (Runs::AtEnd([] { ChatService::create = MakeStandIn; }), true);

}  // namespace

std::function<Ref<ChatService>(Node&)> ChatService::create = MakeStandIn;

}  // namespace asteron

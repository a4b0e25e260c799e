#include "platform/chat/chat_service.h"

#include "base/json.h"
#include "platform/chat/stand_in_chat_service.h"

namespace asteron {

std::string ChatError::ToJsonText() const {
    return Json::Object({{"code", code}, {"message", message}}).Dump();
}

std::function<Ref<ChatService>(Node&)> ChatService::create = [](Node& home) -> Ref<ChatService> {
    return home.AddComponent<StandInChatService>();
};

}  // namespace asteron

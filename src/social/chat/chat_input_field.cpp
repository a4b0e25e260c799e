/*
 * Runs the chat input from focus to sending. Focus opens the connection if needed, and submitting
 * asks the macro checker first, then hands the line to the chat view. A refusal sets a flag that
 * makes the next deselect keep the text.
 */
#include "base/format.h"
#include "engine/canvas/input_field.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_view_manager.h"
#include "social/chat/macro_cheker.h"
#include "ui/dialogs/simple_noti.h"

namespace asteron {

/// Where the player types a chat line. Enter sends it, within the flood limit.
class ChatInputField : public InputField {
    COMPONENT(ChatInputField, InputField);

    void Awake() override {
        InputField::Awake();
        macroChecker.Initialize();
        Listen(onSubmit, &ChatInputField::SendMessage);
    }

    void OnEnable() override {
        // A ban outlasts closing and reopening the field; otherwise the counts start afresh.
        if (!macroChecker.IsBan()) {
            macroChecker.ResetValue();
        }
    }

    // Unscaled time keeps the limit in real seconds when the game is sped up or paused.
    void Update() override { macroChecker.Update(Time::UnscaledDelta()); }

    void OnSelect() override {
        SetText({});
        // Skipped while an attempt is running, so repeated focus does not start a second one.
        if (!ChatManager::isConnected && !ChatManager::isConnectTrying) {
            ChatManager::Connect(NetConnection::playerId);
        }
    }

    // Enter ends the editing too, and a refused line stays readable.
    void OnDeselect() override {
        // Reading the flag also clears it, so a refused line survives one deselect and is cleared
        // by the next.
        if (!std::exchange(wasRefused, false)) {
            SetText({});
        }
    }

    bool MaySend() {
        if (macroChecker.IsBan()) {
            return false;
        }
        macroChecker.isChecking = true;
        return !macroChecker.IsOverCount();
    }

    void SendMessage() {
        wasRefused = !MaySend();
        if (wasRefused) {
            return SimpleNoti::Show(Format("{0}초 내에 {1}번 이상 입력할 수 없습니다.", macroChecker.checkingTime,
                                           macroChecker.checkingCount));
        }
        // Only a send that reports success counts towards the limit.
        if (ChatViewManager::instance->SendMessageSmall()) {
            ++macroChecker.stackCount;
        }
        SetText({});
    }

    MacroCheker macroChecker;
    bool wasRefused = false;
};

DESCRIBE(ChatInputField) {}

}  // namespace asteron

// A login to an account whose deletion is pending or done.
#include "app/title/title_manager.h"
#include "net/net_connection.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/popups/back_key_manager.h"

namespace asteron {

// Offers two ways on, quitting the game or asking for the account back. Both close buttons are
// hidden and the back key is blocked, so the choice cannot be skipped; choosing recovery frees the
// key again.
void TitleManager::CheckAccountDeleteState(DateTime remainDateTime) {
    const auto recover = [this] {
        BackKeyManager::instance->isBlock = false;
        StartRoutine(CoAccountRecovery());
    };
    const auto popup = Confirm(
        {.desc = Format(
             "본 계정은 <color=red>회원탈퇴</color>가 진행 중입니다.\n\n계정 탈퇴 진행날짜 :\n{0:yyyy-MM-dd HH:mm}",
             remainDateTime),
         .no = "게임종료",
         .yes = "복구신청"},
        recover);
    popup->SetActiveShadowCloseButton(false).SetActiveBorderCloseButton(false);
    popup->leftGlobalButtonView->SetOnClick(Engine::Quit);
    BackKeyManager::instance->isBlock = true;
}

// Recovery does not continue the start. Whether the server agrees or reports a fault, the start
// screen is reset, and the player has to press start for a new login.
Routine TitleManager::CoAccountRecovery() {
    co_await NetConnection::NewRequest("return_escape")
        .SetOnSucceedEvenBare([](const Response&) { SimpleNoti::Show("계정 복구 성공 !"); })
        .SetOnFault([](const Response&) { SimpleNoti::Show("계정을 복구하지 못했습니다. 다시 시도해주세요"); })
        .CoCall();
    ResetGameStartUI();
}

void TitleManager::DeleteMember() {
    const int hold = NetConnection::Increase();
    GamePlatform::Instance().DeleteMember(WhileAlive([this, hold](bool isSucceed, const PlatformError& error) {
        // The hold is given back first, for success and failure alike.
        NetConnection::Decrease(hold);
        SimpleNoti::Show("해당 계정은 탈퇴처리가 완료된 계정입니다. 화면 터치 시, 신규계정이 생성됩니다.");
        ResetGameStartUI();
        // The notice and the reset come either way, but the logged-out state is shown only when
        // the platform confirms the deletion.
        if (isSucceed) {
            ShowLoggedOut();
        } else {
            Log::Warning("Delete Member Fail : {}", error.message);
        }
    }));
}

}  // namespace asteron

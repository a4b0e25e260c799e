/*
 * Shows how many present boxes the counted kills are worth and exchanges them on a tap. The count
 * lives in PlayerCountingManager and is read again for each use, so the panel keeps no copy. An
 * exchange first flushes the play events, then sends the request; its answer lowers the counter,
 * marks the mail notice and redraws the panel.
 */
#include "app/game/game_manager.h"
#include "base/format.h"
#include "core/rules/pet_bonuses.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "items/counting/player_counting_manager.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

constexpr int kKillsPerBox = 10000;
constexpr CountingType kCounter = CountingType::KILL_ENEMY_FOR_STAGE_PET;

BigInteger KillCount() {
    BigInteger count;
    PlayerCountingManager::TryGetCount(kCounter, count);
    return count;
}

BigInteger BoxCount() {
    // Whole boxes only: 25,300 kills give 25,300 / 10,000 = 2.
    return KillCount() / kKillsPerBox;
}

void OnExchanged(const Response& response) {
    // The server's figure is subtracted, not the count on screen, so kills beyond that figure stay
    // counted.
    PlayerCountingManager::UseCount(kCounter, response.Payload()["use_kill_count_for_stage_pet"].AsInt());
    SimpleNoti::Show("교환 완료. 우편함에서 보상을 확인하세요 !");
    if (const auto mail = NoticeManager::GetNoti(NType::Mail_)) {
        mail->SetValid(true);
        NoticeManager::RefreshUI(NType::Mail_);
        NoticeManager::Refresh(NType::Menu_);
    }
}

}  // namespace

/// The HUD's panel of the presents into which the stage pet turns kills; a tap sends them to the mailbox.
class PetPresentUIInfo : public Component {
    COMPONENT(PetPresentUIInfo, Component);

    void OnEnable() override {
        ListenWhileEnabled(Ui::Events().wealthChanged, &PetPresentUIInfo::Refresh);
        // The event is heard only while the panel is enabled, so enabling has to draw the current
        // state itself.
        Refresh();
    }

    void Refresh() {
        const float level = CommonUtil::GetPetParticipateValue("Stage_Random_Box", E::PetPresetType::Stage);
        titleNameText->SetText(Format("Lv.{0} 선물 상자 {1}개", level, BoxCount()));
        killCountStateText->SetText(Format("({0}/{1:D2})", KillCount(), kKillsPerBox));
    }

    void OnGetRewardClick() {
        if (BoxCount() <= 0) {
            return SimpleNoti::Show("받을 수 있는 펫 선물이 없습니다.");
        }
        StartRoutine(CoGetRewardPetPresent());
    }

    Routine CoGetRewardPetPresent() {
        // The server must know the latest kills before it works out the boxes.
        co_await FlushPlayEvents();
        co_await NetConnection::NewRequest("exchange_randombox")
            .SetOnSucceedEvenBare(OnExchanged)
            .SetOnSucceed(WhileAlive(&PetPresentUIInfo::Refresh))
            .CoCall();
    }

    Ref<Text> titleNameText;
    Ref<Text> killCountStateText;
};

DESCRIBE(PetPresentUIInfo) {
    FIELDS(titleNameText, killCountStateText);
    HANDLERS(OnGetRewardClick);
}

}  // namespace asteron

/*
 * Draws one job's row and runs its two purchases, the unlock and the level-up. Init binds the
 * shared job record and has to run first, because drawing and clicking both read through it. A
 * click works out how many levels can be paid for, waits for the play events to be flushed and
 * then sends a request. Its answer updates the job's own row first, then the albacoin balance, the
 * achievement counter, the main quest and, if it is still there, the popup. The answer handlers
 * hold the job record and the popup, not this view, so they do not depend on the row still being
 * on screen.
 */
#include "quests/jobs/quest_view.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "base/format.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/canvas/slider.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "net/sync/play_ledger.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/jobs/quest_manager.h"
#include "quests/jobs/quest_popup.h"
#include "quests/main_quest/main_quest_manager.h"
#include "ui/atlas_container.h"
#include "ui/item_icons.h"
#include "ui/ui_util.h"
#include "ui/widgets/currency_button_ui_info.h"

namespace asteron {
namespace {

using ExtensionContainer::ToShortString;

constexpr int kCaptionFontSize = 32;
constexpr Vector2 kCaptionAbovePrice{0, 19};
constexpr Color kMaxLevelColor = Color::Bytes(187, 84, 248);

// A locked job has no player row yet, so one is made with just its id, and the same JSON then
// fills in the rest. An answer without an object leaves the job as it was.
void StoreUnlockedJob(QuestInfo& quest, const Json& playerQuestInfo) {
    if (playerQuestInfo.IsObject()) {
        quest.playerQuestData = PutRow(PlayerQuestData{.quest_id = playerQuestInfo["quest_id"].AsString()});
        quest.UpdatePlayerQuestData(playerQuestInfo);
    }
}

/// What follows both purchases, once the job's own row is up to date. The popup may have closed.
void FinishPurchase(const Response& response, int levels, const Ref<QuestPopup>& popup) {
    // An amount that does not parse keeps the old balance. The server's figure goes through the
    // ledger instead of being stored as it comes, and this happens before the refreshes below.
    if (const auto albacoin = BigInteger::TryParse(response.json["player_account_info"]["albacoin"].AsString())) {
        PlayerInfo()->albacoin = PlayLedger::Current().AlbacoinAfter(*albacoin);
    }
    // The counter grows by levels, not by purchases: buying 5 levels at once adds 5, an unlock
    // adds 1. It has to come before the check, because a QUEST_UPGRADE main quest measures itself
    // by this same COUNT value.
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::QUEST_UPGRADE, "COUNT", levels);
    MainQuestManager::Check("QUEST_UPGRADE");
    if (popup) {
        QuestManager::instance->RefreshAll();
        popup->RefreshAlbaCoin();
        popup->RefreshSimulationEarnGold();
    }
    GameManager::RefreshWealth();
}

}  // namespace

DESCRIBE(QuestView) {
    FIELDS(levelText, nameText, remainTimeText, getGoldText, iconImage, gaugeSlider, upgradeButtonInfo, upgradeButton,
           shadowBgObj);
}

void QuestView::Init(std::shared_ptr<QuestInfo> quest, const Ref<QuestPopup>& popup) {
    questInfo = std::move(quest);
    questPopup = popup;
    const QuestData& data = *questInfo->questData;
    nameText->SetText(ToText(data.name_text));
    iconImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, data.icon_name));
    SetRemainTime(0, static_cast<float>(data.get_time));
    Refresh();
    upgradeButtonInfo->SetOnClick(WhileAlive(&QuestView::OnUpgradeClick))
        .SetSpriteCurrencyIcon(CurrencyIcon("albacoin"));
}

void QuestView::Refresh() {
    RefreshGetGold();
    RefreshToUpgrade();
    shadowBgObj->SetActive(!QuestManager::IsEnableUnLock(*questInfo));
}

void QuestView::RefreshToUpgrade() {
    levelText->SetText(Format("Lv.{0}/{1}", questInfo->Level(), questInfo->MaxLevel()));
    getGoldText->SetText(ToShortString(questInfo->GoldPerCycle()));
}

QuestView& QuestView::SetRemainTime(float elapsed, float cycle) {
    // The fraction is cut off before the split into hours, minutes and seconds. With a cycle of
    // 3725 and 0.5 elapsed, 3724 seconds are left, shown as 01:02:04.
    const int seconds = static_cast<int>(cycle - elapsed);
    remainTimeText->SetText(Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    gaugeSlider->SetValue(cycle > 0 ? elapsed / cycle : 0);
    return *this;
}

void QuestView::RefreshGetGold() {
    const int affordableLevels = Quest::Utility::GetLevelToUpgrade(*questInfo);
    CheckUpgradeButtonState(affordableLevels);

    const bool isMastered = questInfo->Level() >= questInfo->MaxLevel();
    upgradeButtonInfo->SetActiveCurrencyBgObj(!isMastered)
        .SetActiveBgObj(!isMastered)
        .SetFontSizeTitleText(kCaptionFontSize)
        .SetColorTitleText(isMastered ? kMaxLevelColor : kWhite)
        .SetPosTitleText(isMastered ? Vector2() : kCaptionAbovePrice);
    if (isMastered) {
        upgradeButtonInfo->SetTextTitle("LV.MAX");
        return;
    }
    // Without albacoin for any level, the button shows what one would bring.
    const int levels = std::max(affordableLevels, 1);
    // A locked job is sold as a single step, however much albacoin there is. An open job at level
    // 3 with 4 affordable levels and a growth of 50 shows a gain of 200, a count of 4 and four
    // times UpgradeCost.
    const int count = questInfo->IsLock() ? 1 : levels;
    const QuestData& data = *questInfo->questData;
    // At level 0 the purchase brings the job's base pay; from level 1 on, each level adds the
    // growth amount.
    const BigInteger gain = questInfo->Level() >= 1 ? data.get_gold_growth * levels : data.get_gold;
    upgradeButtonInfo->SetTextCurrency(ToShortString(questInfo->UpgradeCost() * count))
        .SetTextTitle(Format("+ {0} ({1})", ToShortString(gain), count));
}

void QuestView::CheckUpgradeButtonState(int affordableLevels) {
    // The same flag picks the sprite and the interactable state, so a gray button cannot be
    // pressed.
    const bool isOpen = affordableLevels >= 1 && questInfo->IsCanUnLock() && questInfo->Level() < questInfo->MaxLevel();
    upgradeButton->SetInteractable(isOpen);
    upgradeButtonInfo->SetSpriteButtonBG(
        AtlasContainer::GetSprite(E::AtlasType::RenewUI, isOpen ? "btn_green_upgrade" : "btn_gray_alba"));
}

void QuestView::OnUpgradeClick() {
    // Worked out again at the tap, since the balance may have changed after the caption was last
    // drawn.
    const int levels = Quest::Utility::GetLevelToUpgrade(*questInfo);
    if (levels > 0) {
        StartRoutine(questInfo->IsLock() ? CoUnLock() : CoLevelUp(questInfo->Level(), levels));
    }
}

Routine QuestView::CoUnLock() {
    co_await FlushPlayEvents();
    if (questInfo->Level() > 0) {
        co_return;  // an earlier tap unlocked it during the wait
    }
    NetConnection::NewRequest("quest_unlock")
        .SetParams({{"quest_id", questInfo->questData->id}})
        .SetOnObject([quest = questInfo, popup = questPopup](const Response& response) {
            // The job's row has to be current before FinishPurchase, which redraws from it.
            StoreUnlockedJob(*quest, response.Payload()["player_quest_info"]);
            FinishPurchase(response, 1, popup);
        })
        .Call();
}

// Both numbers are those of the tap. The server gets the level to reach, not the number to add:
// level 7 with 3 more sends 10. If the level has moved during the wait, that target is out of date
// and nothing is sent.
Routine QuestView::CoLevelUp(int curLevel, int addLevel) {
    co_await FlushPlayEvents();
    if (questInfo->Level() != curLevel) {
        co_return;  // an earlier tap bought these levels during the wait
    }
    NetConnection::NewRequest("quest_levelup")
        .SetParams({{"quest_id", questInfo->questData->id}, {"target_level", curLevel + addLevel}})
        .SetOnObject([quest = questInfo, popup = questPopup, addLevel](const Response& response) {
            if (const Json& raised = response.Payload()["player_quest_info"]; raised.IsObject()) {
                quest->UpdatePlayerQuestData(raised);
            }
            FinishPurchase(response, addLevel, popup);
        })
        .Call();
}

}  // namespace asteron

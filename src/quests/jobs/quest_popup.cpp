/*
 * Lists the jobs with one row each and sums up what they earn per second and per day. `InitData`
 * links each row and its job in both directions, so the running cycles can draw into the rows. It
 * needs a live `QuestManager::instance`. Later changes of wealth redraw the albacoin and the rows
 * through listeners.
 */
#include "quests/jobs/quest_popup.h"

#include "base/format.h"
#include "core/rules/fixed_point.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "quests/jobs/quest_manager.h"
#include "quests/jobs/quest_view.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

constexpr int kSecondsPerDay = 3600 * 24;

/// Relics that take the whole cycle away leave nothing to divide by; the job then runs at its shortest cycle.
BigInteger GoldPerSecond(const QuestInfo& quest) {
    // 120 gold in 60 seconds gives 2 per second. If the relics cut the time to 0, the divisor is
    // the shortest cycle of 1 second and the result 120.
    const float seconds = quest.ReducedTime();
    return CommonUtil::Divide(quest.GoldPerCycle(),
                              CommonUtil::Round4(seconds) > 0 ? seconds : quest.QuestResultTime());
}

std::string SumLine(std::string_view label, const BigInteger& gold) {
    return Format("<color=#8994B0>{0}</color> <color=yellow>{1}</color>", label,
                  ExtensionContainer::ToShortString(gold));
}

}  // namespace

DESCRIBE(QuestPopup) {
    FIELDS(defaultQuestView, questViewParentTr, earnGoldPerSecondText, maxEarnGoldDayText, albaCoinText);
}

void QuestPopup::Init() {
    OnEnter();
    InitData();
}

void QuestPopup::InitData() {
    for (const auto& [id, quest] : QuestManager::instance->questDic) {
        const auto view = defaultQuestView.Instantiate<QuestView>(questViewParentTr);
        view->Init(quest, this);
        questUIInfoList.push_back(view);
        quest->questView = view;
    }
    RefreshAlbaCoin();
    RefreshSimulationEarnGold();
    // Only the albacoin and the rows follow the wealth; the gold sums depend on levels and relics,
    // not on what the player owns.
    Listen(Ui::Events().wealthChanged, &QuestPopup::RefreshAlbaCoin);
    Listen(Ui::Events().wealthChanged, &QuestPopup::RefreshUpgradeInfoAll);
}

void QuestPopup::RefreshAlbaCoin() {
    albaCoinText->SetText(ToString(PlayerInfo()->albacoin, "N0"));
}

void QuestPopup::RefreshSimulationEarnGold() {
    BigInteger perSecond;
    for (const Ref<QuestView>& view : questUIInfoList) {
        // A job below level 1 has no gold per cycle, so it adds nothing.
        perSecond += GoldPerSecond(*view->questInfo);
    }
    earnGoldPerSecondText->SetText(SumLine("1초 당 총 획득 골드:", perSecond));
    // 2 gold per second makes 172,800 a day.
    maxEarnGoldDayText->SetText(SumLine("하루 최대:", perSecond * kSecondsPerDay));
}

void QuestPopup::RefreshUpgradeInfoAll() {
    for (const Ref<QuestView>& view : questUIInfoList) {
        view->RefreshGetGold();
    }
}

void QuestPopup::Close() {
    // Albacoin or levels may have changed while the popup was open, so the HUD dot is worked out
    // again.
    QuestManager::RefreshNoti();
    OnExit();
}

}  // namespace asteron

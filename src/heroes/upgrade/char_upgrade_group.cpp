/*
 * Turns presses on the upgrade buttons into purchases for the selected hero. Holding a stat button
 * starts a routine on the page that buys one step, announces it and waits, until the release stops
 * it or the next step cannot be bought. The level and jump buttons share one path that differs
 * only in the HeroGrowth method called. These purchases change the stored rows at once, while a
 * grade-up asks the server and copies its answer into them. Growth is measured anew for each step,
 * because a HeroGrowth does not follow the changes it makes.
 */
#include "heroes/upgrade/char_upgrade_group.h"

#include "core/rules/heroes.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/tween/tween.h"
#include "heroes/hero_screens.h"
#include "heroes/info/get_hero_popup.h"
#include "heroes/upgrade/stat_row_view.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.1f;

/// A hold speeds up: the seconds to wait after that many steps.
float HoldDelay(int steps) {
    // The waits after steps 1 to 3 are 0.3 s, after steps 4 to 9 0.04 s, and from step 10 on 0.02
    // s. The first nine waits thus take 0.9 + 0.24 = 1.14 s.
    return steps < 4 ? 0.3f : steps < 10 ? 0.04f : 0.02f;
}

/// False for an answer without the account, which changes nothing.
bool ApplyGradeUp(const std::string& heroId, const Json& payload) {
    const Json& account = payload["player_account_info"];
    if (account.IsNull()) {
        Log::Error("The answer to char_grade_up has no player_account_info");
        return false;
    }
    PlayerInfo()->dia = account["dia"].AsInt();
    CountGoal(E::GoalType::CHAR_SYNTH_UPGRADE);
    CommonUtil::GetExp(payload["get_exp"].AsInt());
    // Without char_info the diamonds and the experience are still taken over, and only the hero's
    // row stays as it was.
    if (!payload["char_info"].IsNull()) {
        const auto raised = FromJson<PlayerCharacterData>(payload["char_info"]);
        // The stored row is changed in place and takes just these three fields from the answer;
        // its stat levels stay.
        const auto hero = GetRow<PlayerCharacterData>(heroId);
        hero->data_id = raised.data_id;
        hero->level = raised.level;
        hero->costume_id = raised.costume_id;
    }
    RefreshFightingHero(heroId);
    return true;
}

}  // namespace

void UpgradeCharTabView::CharUpgradeGroup::Init(const Ref<UpgradeCharTabView>& page) {
    parent = page;
    wealthSubscription = Ui::Events().wealthChanged.Subscribe(WhileAlive(&CharUpgradeGroup::RefreshUI));
}

void UpgradeCharTabView::CharUpgradeGroup::Apply(const Row<PlayerCharacterData>& hero) {
    SetActive(true);
    // The id is kept instead of the growth, and Growth looks the hero up again at each use.
    selectedHeroId = hero->id;
    RefreshUI();
}

HeroGrowth UpgradeCharTabView::CharUpgradeGroup::Growth() const {
    return HeroGrowth(GetRow<PlayerCharacterData>(selectedHeroId));
}

StatRowView& UpgradeCharTabView::CharUpgradeGroup::RowOf(int index) const {
    // The index names a stat, while the list is in layout order, so the row has to be searched
    // for. If no row has the index, the position equals the list's size and at throws instead of
    // reading past the end.
    const auto row = std::ranges::find_if(statGroupObjs, [index](const auto& view) { return view->index == index; });
    return *statGroupObjs.at(row - statGroupObjs.begin());
}

void UpgradeCharTabView::CharUpgradeGroup::OnStatUpgradeDown(int index) {
    // A jump ticket blocks single stat purchases, just as DrawJump hides their buttons.
    if (Growth().IsEnableJump() || !RowOf(index).isAffordable) {
        return;
    }
    // The earlier hold is stopped before a new one starts, or two routines would spend gold side
    // by side. The directions of all rows are cleared first, too, so that only the pressed row
    // plays.
    coStatUpgrade.Stop();
    StopUpgradeDirections();
    coStatUpgrade = parent->StartRoutine(CoStatUpgrade(index));
    RowOf(index).PlayUpgradeDirection();
}

void UpgradeCharTabView::CharUpgradeGroup::OnStatUpgradeUp() {
    coStatUpgrade.Stop();
    if (!Growth().IsEnableJump()) {
        EndPress();
    }
}

Routine UpgradeCharTabView::CharUpgradeGroup::CoStatUpgrade(int index) {
    for (int steps = 1;; ++steps) {
        // This must be read inside the loop: the step just bought has changed both the stat level
        // and the gold.
        const HeroGrowth growth = Growth();
        if (!growth.CheckStatUpgradePossible(index)) {
            break;
        }
        StatUpgradeComplete(growth, index);
        AnnounceGrowth();
        co_await Fixed::WaitForSeconds(HoldDelay(steps));
    }
    // Reached only when the loop ends by itself, with the stat full or the gold short. A release
    // ends the hold through OnStatUpgradeUp instead, without the alert.
    SoundManager::PlaySFX(SFXType::ef_upgrade_alert);
    RowOf(index).FlashRefusal();
    parent->RefreshForFinalPower();
}

void UpgradeCharTabView::CharUpgradeGroup::OnAllStatUpgradeDown() {
    // The flag is the one DrawAllStatButton set at the last redraw.
    if (!isAllStatPossible) {
        return;
    }
    Tween::Scale(allStatButtonObj, kPressedScale, kPressSeconds).SetEase(Ease::OutBack);
    coAllStatUpgrade.Stop();
    coAllStatUpgrade = parent->StartRoutine(CoAllStatUpgrade());
    const HeroGrowth growth = Growth();
    for (const Ref<StatRowView>& row : statGroupObjs) {
        if (growth.Grows(row->index)) {
            row->PlayUpgradeDirection();
        }
    }
}

void UpgradeCharTabView::CharUpgradeGroup::OnAllStatUpgradeUp() {
    Tween::Scale(allStatButtonObj, 1, kPressSeconds).SetEase(Ease::OutBack);
    coAllStatUpgrade.Stop();
    EndPress();
}

Routine UpgradeCharTabView::CharUpgradeGroup::CoAllStatUpgrade() {
    for (int steps = 1;; ++steps) {
        const HeroGrowth growth = Growth();
        const BigInteger cost = growth.AllStatCost();
        // A cost of 0 means that no stat has a step left to pay for. The check covers the sum of
        // all steps, so either the whole round is bought or none of it.
        if (cost == 0 || PlayerInfo()->gold < cost) {
            break;
        }
        // One measurement serves the whole round, since a step's price depends on that stat's own
        // level only. Full stats are passed over by RaiseStat.
        for (int index = 0; index < HeroGrowth::STAT_COUNT; ++index) {
            StatUpgradeComplete(growth, index);
        }
        AnnounceGrowth();
        co_await Fixed::WaitForSeconds(HoldDelay(steps));
    }
    EndPress();
}

void UpgradeCharTabView::CharUpgradeGroup::StatUpgradeComplete(const HeroGrowth& growth, int index) {
    if (growth.RaiseStat(index)) {
        PlayUpgradeSFX();
    }
}

// The sound plays and the page refreshes whether or not the purchase succeeds; the particles and
// the announcement need a success.
void UpgradeCharTabView::CharUpgradeGroup::RaiseLevels(bool (HeroGrowth::*purchase)() const) {
    PlayUpgradeSFX();
    if ((Growth().*purchase)()) {
        // Switching the node off and on restarts an effect that is still showing from the last
        // purchase.
        particleSystem->SetActive(false);
        particleSystem->SetActive(true);
        AnnounceGrowth();
    }
    parent->Refresh();
}

void UpgradeCharTabView::CharUpgradeGroup::OnStarUpgradeClick() {
    if (PlayerInfo()->dia < CommonUtil::GetNeedDiaCount(Growth().hero)) {
        SimpleNoti::Show("향업에 필요한 다이아몬드가 부족합니다.");
    } else if (!coStarUpgrade.IsRunning()) {
        // While one request is running further clicks do nothing, so a double click cannot ask for
        // two grade-ups.
        coStarUpgrade = parent->StartRoutine(CoStarUpgrade(selectedHeroId));
    }
}

// The id is taken by value: the routine outlives the click, and the player may select another hero
// before the answer comes.
Routine UpgradeCharTabView::CharUpgradeGroup::CoStarUpgrade(std::string heroId) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("char_grade_up")
        .SetParams({{"char_id", heroId}})
        .SetOnObject([heroId, show = WhileAlive(&CharUpgradeGroup::ShowNewGrade)](const Response& response) mutable {
            // The answer is applied outside the WhileAlive wrapper, so the stored rows are updated
            // even if this group is gone; just the display depends on it.
            if (ApplyGradeUp(heroId, response.Payload())) {
                show(heroId);
                Ui::Events().wealthRefreshWanted();
            }
        })
        .CoCall();
}

void UpgradeCharTabView::CharUpgradeGroup::ShowNewGrade(const std::string& heroId) {
    if (parent->node->IsActive()) {
        parent->Refresh();
    }
    // The row is looked up here because ApplyGradeUp may have given the hero a new data_id. The
    // popup opens even when the page is hidden.
    GetHeroPopup::Open(CommonUtil::GetCharacterData(GetRow<PlayerCharacterData>(heroId)), false);
}

// The wallet's event redraws this group.
void UpgradeCharTabView::CharUpgradeGroup::AnnounceGrowth() {
    RefreshFightingHero(selectedHeroId);
    Ui::Events().wealthRefreshWanted();
}

void UpgradeCharTabView::CharUpgradeGroup::EndPress() {
    StopUpgradeDirections();
    parent->RefreshForFinalPower();
}

void UpgradeCharTabView::CharUpgradeGroup::StopUpgradeDirections() {
    for (const Ref<StatRowView>& row : statGroupObjs) {
        row->StopUpgradeDirection();
    }
}

// At most once a frame, so that a step of all stats does not stack the sound.
void UpgradeCharTabView::CharUpgradeGroup::PlayUpgradeSFX() {
    if (lastUpgradeSFXPlayTime < Time::Now()) {
        lastUpgradeSFXPlayTime = Time::Now();
        SoundManager::PlaySFX(SFXType::ef_upgrade);
    }
}

}  // namespace asteron

/*
 * Sends the requests that level, enchant and combine buff cards, and applies their answers. A
 * routine first awaits FlushPlayEvents and then calls the server; its handler passes the returned
 * rows to BuffCardManager before ShowSuccess redraws the tab, because the redraw reads the new
 * state. The two requests for a whole hero also measure what each card gained and give those
 * numbers to the tab to animate.
 */
#include "companions/cards/card_requests.h"

#include "companions/cards/buff_card_manager.h"
#include "companions/cards/buff_card_ui_info.h"
#include "companions/cards/upgrade_buff_card_tab_view.h"
#include "core/rules/rule_hooks.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/dialogs/simple_noti.h"

namespace asteron::CardRequests {
namespace {

using Gains = UpgradeBuffCardTabView::Gains;

constexpr auto kEnchanted = "강화 성공 !";
constexpr auto kCombined = "합성 성공 !";

/// Takes one card row of an answer, and tells by how much it raised that number of its card.
int ApplyRow(const Json& row, int (BuffCardInfo::*number)() const) {
    BuffCardManager& cards = BuffCardManager::Instance();
    const BuffCardManager::Card card = cards.FindCard(row["card_id"].AsString());
    // Must be read before the row is applied, since the same card object is read again afterwards.
    // A count of 3 that becomes 7 gives 4. For an unknown card the row is still passed on, and the
    // gain is 0.
    const int before = card ? (*card.*number)() : 0;
    cards.SetPlayerBuffCardData(row);
    return card ? (*card.*number)() - before : 0;
}

/// Copies made by a combine count as obtained, which is what completes a collection.
Gains ApplyCombinedRows(const Json& rows) {
    Gains copies;
    for (const Json& row : rows.Items()) {
        // The answer also lists cards whose copies were used up. One that falls from 6 to 1 gives
        // -5 and is skipped here: its row is applied, but it counts for no goal and gets no
        // animation.
        if (const int gain = ApplyRow(row, &BuffCardInfo::Count); gain > 0) {
            const std::string cardId = row["card_id"].AsString();
            copies[cardId] = gain;
            AchievementManager::Instance().AddTrackingDataValue(E::GoalType::CARD, cardId, gain);
            // Comes after the goal is counted, because a collection completed by it can change the
            // dots.
            UpgradeBuffCardTabView::RefreshNotices(GetRow<CharacterCardData>(cardId)->controller_name);
        }
    }
    return copies;
}

void TakeChipCount(const BuffCardInfo& card, const Json& chips) {
    const Row<PlayerChipData> stack = card.ChipData();
    for (const Json& chip : chips.Items()) {
        // Only the stack that this card uses is updated. Its count is replaced by the server's
        // number, not reduced by a price, so applying the same answer twice does no harm.
        if (stack && chip["chip_id"].AsString() == stack->chip_id) {
            stack->count = chip["count"].AsInt();
            return;
        }
    }
}

/// Answers the card tab; none when it is not shown.
Ref<UpgradeBuffCardTabView> ShowSuccess(const std::string& toast) {
    const Ref<UpgradeBuffCardTabView> tab = UpgradeBuffCardTabView::Shown();
    if (tab) {
        tab->Refresh();
    }
    // Raised even when no tab is shown, since the heroes' stats depend on the cards and not on the
    // view.
    Rules::Events().heroStatsChanged();
    SimpleNoti::Show(toast);
    return tab;
}

/// An answer without the card's row changes no card, and still counts and reports the server's level-up.
void OnLevelledUp(const BuffCardInfo& card, int levels, const Response& response) {
    BuffCardManager::Instance().SetPlayerBuffCardData(response.Payload()["player_card_info"]);
    // Chips stand in the account part of the whole answer, not in its payload. They must be taken
    // before ShowSuccess, whose redraw compares them with the next price.
    TakeChipCount(card, response.json["player_account_info"]["chip"]);
    // Counts the levels asked for, so a ten-level request adds 10.
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::CARD_LEVEL_UPGRADE, "COUNT", levels);
    if (const auto tab = ShowSuccess("레벨 업 성공 !")) {
        tab->buffCardUIInfo->levelUpObj->SetActive(true);
    }
}

void OnEnchanted(const Response& response) {
    BuffCardManager::Instance().SetPlayerBuffCardData(response.Payload()["player_card_info"]);
    ShowSuccess(kEnchanted);
}

/// Its answer is the list of the card rows that changed, and one without that list changes nothing.
void OnCombined(const Response& response) {
    if (!response.Payload().IsArray()) {
        return;
    }
    ApplyCombinedRows(response.Payload());
    ShowSuccess(kCombined);
}

}  // namespace

void OnEnchantedAll(const Response& response) {
    const Json& rows = response.Payload()["player_card_info"];
    Gains levels;
    for (const Json& row : rows.Items()) {
        // Unlike a combine, a row that raised nothing is kept too, with a gain of 0.
        levels[row["card_id"].AsString()] = ApplyRow(row, &BuffCardInfo::EnchantLevel);
    }
    if (const auto tab = ShowSuccess(kEnchanted)) {
        tab->MoveTweenGradeUIByEnchantAll(levels);
    }
}

void OnCombinedAll(const Response& response) {
    const Gains copies = ApplyCombinedRows(response.Payload());
    // The refresh inside ShowSuccess comes first, so the animations start on buttons that already
    // show the new state.
    if (const auto tab = ShowSuccess(kCombined)) {
        tab->MoveTweenGradeUIByCombineAll(copies);
    }
}

// The card is held by value here and again in the handler, so it outlives the view that asked
// while the request is under way.
Routine CoLevelUpgrade(std::shared_ptr<BuffCardInfo> card, int levelUpCount) {
    co_await FlushPlayEvents();
    // The id sent is that of pCharCardData, while the answer's rows name the card by its table id.
    co_await NetConnection::NewRequest("card_level_up")
        .SetParams({{"card_id", card->pCharCardData->id}, {"count", levelUpCount}})
        .SetOnSucceedEvenBare(
            [card, levelUpCount](const Response& response) { OnLevelledUp(*card, levelUpCount, response); })
        .CoCall();
}

Routine CoEnchant(std::shared_ptr<BuffCardInfo> card) {
    co_await FlushPlayEvents();
    // The handler needs no card of its own, as the answer's row names it.
    co_await NetConnection::NewRequest("card_enchant")
        .SetParams({{"card_id", card->pCharCardData->id}})
        .SetOnObject(OnEnchanted)
        .CoCall();
}

Routine CoCombine(std::shared_ptr<BuffCardInfo> card) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("card_combine")
        .SetParams({{"card_id", card->pCharCardData->id}})
        .SetOnSucceed(OnCombined)
        .CoCall();
}

Routine CoEnchantAllByCharacter(std::string heroKey) {
    co_await FlushPlayEvents();
    // The list of ids is built after the flush, so it reflects the cards as they are when the
    // request is made.
    co_await NetConnection::NewRequest("card_enchant_all")
        .SetParams({{"card_ids", BuffCardManager::Instance().GetPlayerCardIdArrayByEnchantAll(heroKey)}})
        .SetOnSucceedEvenBare(OnEnchantedAll)
        .CoCall();
}

Routine CoCombineAllByCharacter(std::string heroKey) {
    co_await FlushPlayEvents();
    // Here the hero key is sent instead of a list of cards.
    co_await NetConnection::NewRequest("card_combine_all")
        .SetParams({{"char_name", heroKey}})
        .SetOnSucceedEvenBare(OnCombinedAll)
        .CoCall();
}

}  // namespace asteron::CardRequests

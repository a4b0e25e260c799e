/*
 * Fills the hero list and the slots of the team page, and turns clicks on them into slot changes.
 * InitStart sorts the heroes, takes the account's preset number, shows the cards and then fills
 * the slots from the stored preset. The slot views themselves hold the edited team: Members and
 * Party read it back from them for the totals and the requests. Changes by click go through
 * ChangeSlot, which ends in RefreshResult to redraw totals, arrows and cards.
 */
#include "heroes/team/team_setting_popup.h"

#include "base/strings.h"
#include "core/rules/final_stats.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/cards/rect_character_view.h"
#include "heroes/cards/team_setting_character_view.h"
#include "heroes/destiny/destiny_lists.h"
#include "heroes/hero_screens.h"
#include "heroes/team/team_requests.h"
#include "net/net_connection.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/item_icons.h"
#include "ui/ui_hooks.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

using ExtensionContainer::ToShortString;

constexpr int kFirstSoldSlot = 3;
constexpr int kStageIdBase = 100000;

/// What opens a slot. The first three slots have no terms, and so no texts.
struct SlotTerms {
    std::string price;
    std::string freeStageNumber;
    bool isFreeOpenCondition = false;
};

SlotTerms TermsOf(int index) {
    using NetDataUtil::GetGlobalSettingInt;
    // The empty terms also keep the settings from being asked for prices of slots that have none.
    if (index < kFirstSoldSlot) {
        return {};
    }
    // The two settings count differently: index 3, the fourth slot, reads its price under 1 and
    // its free stage under 4.
    const int price = GetGlobalSettingInt(Format("expand_world_battle_index_need_dia_{0}", index - kFirstSoldSlot + 1));
    const int freeStage = GetGlobalSettingInt(Format("free_open_team_character_slot_{0}", index + 1));
    // A free stage of 100250 is shown as 250. The comparison is strict, so the slot is free from a
    // playable stage of 100251 on.
    return {ToString(price, "N0"), ToString(freeStage - kStageIdBase),
            ParseInt(PlayerInfo()->playable_stage) > freeStage};
}

/// False for an answer without the account, which changes nothing.
bool TakeOpenedSlot(const Response& response) {
    const Json& account = response.Payload()["player_account_info"];
    if (account.IsNull()) {
        return false;
    }
    // Both values are taken from the answer instead of being worked out here, so a free opening
    // and a paid one need no separate handling.
    PlayerInfo()->dia = account["dia"].AsInt();
    PlayerInfo()->max_battle_character_count = account["max_battle_character_count"].AsInt();
    Ui::Events().wealthRefreshWanted();
    SimpleNoti::ShowText("desc_message_team_slot_open");
    return true;
}

}  // namespace

DESCRIBE(TeamSettingPopup) {
    FIELDS(characterScrollRect, totalPowerText, totalCharEffectText, characterViewList, teamPresetToggleList,
           buffModuleUI, setPresetButtonView, selectPresetButtonView);
    HANDLERS(OnTeamPresetBtnClick, OnSaveClick, OnSelectClick);
}

void TeamSettingPopup::InitStart() {
    // The order matters: the cells read `dataSetList`, and the tabs and InitPreset read the
    // `presetNum` that SetButtons takes from the account.
    BuildDataSetList();
    SetButtons();
    characterScrollRect->Show<RectCharacterView>(dataSetList.size(),
                                                 [this](RectCharacterView& cell, int index) { SetCell(cell, index); });
    RefreshTeamPresetToggle();
    InitPreset();
}

void TeamSettingPopup::BuildDataSetList() {
    dataSetList.clear();
    for (const Hero& hero : AllRows<PlayerCharacterData>()) {
        // The power is worked out once here, so that sorting and scrolling do not compute it
        // again.
        dataSetList.push_back({hero, CommonUtil::GetCharacterData(hero), CommonUtil::GetFinalPower(hero)});
    }
    // CompareByRizuru decides first, a negative result going ahead. On a tie the stronger hero
    // leads, so 800 comes before 500, and heroes equal in both keep the order of the rows.
    std::ranges::stable_sort(dataSetList, [](const DataSet& left, const DataSet& right) {
        const int order = Upgrade::Utility::CompareByRizuru(left.characterData, right.characterData);
        return order != 0 ? order < 0 : left.power > right.power;
    });
}

void TeamSettingPopup::SetCell(RectCharacterView& cell, int index) {
    const DataSet& entry = dataSetList.at(index);
    // The handlers below hold this copy, not the entry, because BuildDataSetList clears the list
    // when the page is shown again.
    const Hero hero = entry.playerCharacterData;
    // The bonus is a fraction, so 0.25 reads as 25%. The refresh handler puts the arrow on cards
    // whose hero is in no slot, and RefreshResult runs it again after each change.
    cell.SetHero(entry.characterData, hero->level)
        .SetActiveChipUpgradeOn(false)
        .SetTextChip("")
        .SetActivePower(true)
        .SetTextPower(ToShortString(entry.power))
        .SetCharEffectText(Format("공격력 증가\n: {0:N0}%", CommonUtil::GetCharLevelAttackBonus(hero) * 100), true)
        .SetOnClick(WhileAlive([this, hero] { OnCardClick(hero); }))
        .SetOnRefresh(
            WhileAlive([this, hero, card = Ref<RectCharacterView>(&cell)] { card->SetActiveArrow(!SlotOf(hero)); }))
        .OnRefresh();
}

// The first team's first hero is the main hero, who leads every team.
void TeamSettingPopup::InitPreset() {
    const Row<PlayerPresetData> firstTeam = FindTeamPreset(kStagePresetNums.front());
    // Without the first team or its leader the slots stay as they are and no preset is created.
    if (!firstTeam || !FindRow<PlayerCharacterData>(firstTeam->char_1)) {
        return;
    }
    const Row<PlayerPresetData> selected = FindTeamPreset(presetNum);
    for (int index = 0; index < std::ssize(characterViewList); ++index) {
        // Char counts from 1, so slot index 1 reads Char(2). A preset that is not stored yet gets
        // the leader in slot 0 and empty slots after it.
        const std::string heroId = index == 0 ? firstTeam->char_1 : selected ? selected->Char(index + 1) : "";
        FillSlot(index, heroId, heroId == firstTeam->char_1);
    }
    // Started after the slots are filled, because CoSetPlayerPreset sends what Party reads from
    // them.
    if (!selected) {
        RestartRoutine("CoSetPlayerPreset", CoSetPlayerPreset());
    }
    RefreshResult();
}

void TeamSettingPopup::FillSlot(int index, const std::string& heroId, bool isMainHero) {
    const Hero hero = FindRow<PlayerCharacterData>(heroId);
    const SlotTerms terms = TermsOf(index);
    const Ref<TeamSettingCharacterView> slot = characterViewList[index];
    // With 4 open slots, indexes 0 to 3 are usable and index 4 is the first with the add button.
    // The leader gets no unselect button, and the silhouette stands for an empty id.
    slot->SetIndex(index)
        .SetHero(hero)
        .SetActiveUnselectButton(hero && !isMainHero)
        .SetActiveSilhouette(heroId.empty())
        .SetOnUnselect(WhileAlive([this, slot] {
            if (slot->playerCharacterData) {
                ChangeSlot(slot, nullptr);
            }
        }))
        .SetActiveAddCharacterButton(index >= PlayerInfo()->max_battle_character_count)
        .SetActiveCurrencyView(!terms.isFreeOpenCondition)
        .SetTextAddCharacterCost(terms.price)
        .SetOnAddCharacter(WhileAlive([this, index] { OnLockedSlotClick(index); }));
}

void TeamSettingPopup::OnCardClick(const Hero& hero) {
    // A click on a hero already in the team takes it out, except from slot 0, where the leader
    // stays. With no free slot, a click on another hero does nothing.
    if (const auto taken = SlotOf(hero)) {
        if (taken->Index != 0) {
            ChangeSlot(taken, nullptr);
        }
    } else if (const auto free = FirstFreeSlot()) {
        ChangeSlot(free, hero);
    }
}

void TeamSettingPopup::ChangeSlot(const Ref<TeamSettingCharacterView>& slot, const Hero& hero) {
    slot->SetHero(hero);
    // Set without comparing, so taking a hero out and putting the same one back still counts as a
    // change until the preset is saved or loaded again.
    isChangePresetCharacter = true;
    RefreshResult();
}

void TeamSettingPopup::OnLockedSlotClick(int index) {
    const SlotTerms terms = TermsOf(index);
    // A free slot skips the question about the price.
    if (terms.isFreeOpenCondition) {
        return LocalSetOnClick(index);
    }
    const Question question{.title = ToText("text_notice"),
                            .desc = Format(ToText("desc_team_slot_open"), terms.price),
                            .subDesc = Format(ToText("desc_free_team_slot_open_condition"), terms.freeStageNumber),
                            .no = "",
                            .yes = ToText("btn_team_slot_open")};
    Confirm(question, WhileAlive([this, index] { LocalSetOnClick(index); }))
        ->RightGlobalButtonView()
        ->SetActiveCurrency(true)
        .SetSpriteCurrencyIcon(CurrencyIcon("dia"))
        .SetTextCurrency(terms.price);
}

// Slots open in order. The server judges the dia and the stage.
void TeamSettingPopup::LocalSetOnClick(int index) {
    // The number of open slots is also the index of the next one to open. With 4 open, index 4
    // sends the request, index 5 shows the notice and index 3 does nothing.
    const int openSlots = PlayerInfo()->max_battle_character_count;
    if (index > openSlots) {
        SimpleNoti::ShowText("noti_add_character_fourth_first");
    } else if (index == openSlots) {
        // Only the redrawing is tied to the life of the page; TakeOpenedSlot runs outside it, so
        // the account is updated even when the page is gone.
        auto unlock = WhileAlive([this, index] {
            characterViewList[index]->SetActiveAddCharacterButton(false);
            RefreshResult();
        });
        NetConnection::NewRequest("buy_add_party")
            .SetOnObject([unlock](const Response& response) mutable {
                if (TakeOpenedSlot(response)) {
                    unlock();
                }
            })
            .Call();
    }
}

// The power counts the bonuses of the team in the fight, whichever tab is selected.
void TeamSettingPopup::RefreshResult() {
    BigInteger power;
    for (const Hero& hero : Members()) {
        // Passing the battle's preset is what brings the team bonuses in, so a hero's share here
        // can differ from the power on its card.
        power += CommonUtil::GetFinalPower(hero, Upgrade::Utility::BattlePresetNum());
    }
    totalCharEffectText->SetText(HoldEffectText(CommonUtil::GetAllCharacterLevelAttackBonus()));
    totalPowerText->SetText(ToText("text_power") + ":" + ToShortString(power));
    RefreshButtons();
    buffModuleUI->Aapply(Party());

    // None when no slot is free, and then no slot matches and no arrow is shown.
    const Ref<TeamSettingCharacterView> next = FirstFreeSlot();
    for (const Ref<TeamSettingCharacterView>& slot : characterViewList) {
        slot->SetActiveArrowObj(slot == next);
    }
    for (const Ref<RectCharacterView>& card : characterScrollRect->Cells<RectCharacterView>()) {
        card->OnRefresh();
    }
}

// Compares ids, not rows. The hero must not be none, since its id is read; callers pass heroes
// from the list.
Ref<TeamSettingCharacterView> TeamSettingPopup::SlotOf(const Hero& hero) const {
    for (const Ref<TeamSettingCharacterView>& slot : characterViewList) {
        if (slot->playerCharacterData && slot->playerCharacterData->id == hero->id) {
            return slot;
        }
    }
    return nullptr;
}

Ref<TeamSettingCharacterView> TeamSettingPopup::FirstFreeSlot() const {
    // The leftmost free slot wins, so heroes fill gaps from the front.
    const auto found = std::ranges::find_if(characterViewList, [](const auto& slot) { return slot->IsFree(); });
    return found == characterViewList.end() ? Ref<TeamSettingCharacterView>() : *found;
}

// Empty slots are skipped, so a position here is not a slot index. With A, nothing and B in the
// slots this gives A and B, while Party gives A, the empty text and B.
std::vector<TeamSettingPopup::Hero> TeamSettingPopup::Members() const {
    std::vector<Hero> members;
    for (const Ref<TeamSettingCharacterView>& slot : characterViewList) {
        if (slot->playerCharacterData) {
            members.push_back(slot->playerCharacterData);
        }
    }
    return members;
}

std::vector<std::string> TeamSettingPopup::Party() const {
    std::vector<std::string> party;
    for (const Ref<TeamSettingCharacterView>& slot : characterViewList) {
        // Gaps must be kept, because the saved preset is compared with this list slot by slot.
        party.push_back(slot->playerCharacterData ? slot->playerCharacterData->id : "");
    }
    return party;
}

}  // namespace asteron

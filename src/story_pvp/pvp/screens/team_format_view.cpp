/*
 * Lets the player edit one of the arena teams at a time, save it and look for an opponent. The
 * slots and their attack types are a working copy: ShowPvPPreset fills them from the store, clicks
 * change them, and Refresh brings power, buttons and buffs into line. A change must be saved
 * before the match button lights up. Saving writes the team and then reads all teams back, and
 * whatever depends on the stored team runs after that second answer.
 */
#include "story_pvp/pvp/screens/team_format_view.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/format.h"
#include "battle/assets/character_prefab_container.h"
#include "core/rules/final_stats.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/cards/rect_character_view.h"
#include "heroes/destiny/destiny_lists.h"
#include "heroes/team/team_requests.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "story_pvp/pvp/screens/pvp_popups.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

using enum E::PvPTargetingType;

// One default per slot; a stored type replaces it when it can be read.
constexpr std::array kDefaultAttackTypes{AttributeFirst, AttributeFirst, HpFirst};
constexpr float kDimmedAlpha = 0.3f;

// The same hero can count differently in another team, since each stat is worked out for the given
// preset and its members.
BigInteger PowerInTeam(const CommonUtil::HeroRow& hero, int presetNum, const std::vector<CommonUtil::HeroRow>& team) {
    using namespace CommonUtil;
    return GetFinalPower(GetFinalStatBigInteger(hero, E::StatType::attack, presetNum, team),
                         GetFinalStatBigInteger(hero, E::StatType::hp, presetNum, team),
                         GetFinalStat(hero, E::StatType::critical_chance, presetNum, team),
                         GetFinalStat(hero, E::StatType::critical_damage, presetNum, team));
}

}  // namespace

DESCRIBE(TeamFormatView) {
    FIELDS(presetButtonViewList, setPresetButtonView, matchButtonView, rectCharacterViewParentRectTr,
           rectCharacterViewPrefab, totalPowerText, attackTypeButtons, attackTypeTexts, spineParentTrs, silhouetteObjs,
           buffModuleUI);
    HANDLERS(OnSelectedCharacterClick, OnAttackTypeChangeClick);
}

TeamFormatView& TeamFormatView::SetPopup(const Ref<BasePopup>& host) {
    popup = host;
    return *this;
}

void TeamFormatView::Init() {
    SetActive(true);
    // The set-up runs once. Coming back to the tab only shows the view again, so unsaved changes
    // survive a look at the other tabs.
    if (!std::exchange(isInit, true)) {
        ListHeroes();
        SetUpButtons();
        ShowPvPPreset(1);
    }
}

void TeamFormatView::ListHeroes() {
    struct DataSet {
        Hero hero;
        BigInteger power;
    };
    // Power is worked out once per hero rather than in each comparison. The stable sort puts the
    // strongest first and keeps the store's order among equals.
    std::vector<DataSet> entries;
    for (const Hero& hero : AllRows<PlayerCharacterData>()) {
        entries.push_back({hero, CommonUtil::GetFinalPower(hero)});
    }
    std::ranges::stable_sort(entries, std::greater(), &DataSet::power);
    for (const DataSet& entry : entries) {
        rectCharacterViewPrefab.Instantiate<RectCharacterView>(rectCharacterViewParentRectTr)
            ->SetHero(CommonUtil::GetCharacterData(entry.hero), entry.hero->level)
            .SetActiveChipUpgradeOn(true)
            .SetTextChip({})
            .SetActivePower(true)
            .SetTextPower(PvPPowerText(entry.power))
            .SetOnClick([this, hero = entry.hero] { SelectCharacter(hero); });
    }
}

void TeamFormatView::SetUpButtons() {
    // The number is captured by value, so each button keeps its own; by reference they would share
    // a counter that is gone after the loop.
    for (int number = 1; const Ref<GlobalButtonView>& button : presetButtonViewList) {
        button->SetTextTitle(Format(ToText("btn_text_pvp_team"), number)).SetOnClick([this, number] {
            ShowPvPPreset(number);
        });
        ++number;
    }
    setPresetButtonView->SetOnClick([this] { SetPvPPreset(); });
    matchButtonView->SetOnClick([this] {
        // Refresh dims this button while the team is empty or changed, and the handler checks that
        // light before matching starts.
        if (matchButtonView->IsLit()) {
            RestartRoutine("CoMatching", CoMatching());
        }
    });
}

void TeamFormatView::ShowPvPPreset(int presetNum) {
    isChangePresetCharacter = false;
    curPresetNum = presetNum;
    for (int number = 1; const Ref<GlobalButtonView>& button : presetButtonViewList) {
        button->SetAlphaButton(number++ == presetNum ? 1 : kDimmedAlpha);
    }
    // Back to the defaults first, or the types of the team shown before would remain in slots that
    // the stored preset does not fill.
    attackTypes = kDefaultAttackTypes;
    const Row<PlayerPresetData> preset = FindTeamPreset(presetNum);
    for (int index = 0; index < kPvPTeamSize; ++index) {
        // Slots count from 0 but the preset's columns from 1, so slot 0 reads Char(1). A missing
        // preset, or a hero whose row is not found, leaves the slot empty.
        const Hero hero = preset ? FindRow<PlayerCharacterData>(preset->Char(index + 1)) : Hero();
        if (hero) {
            attackTypes[index] =
                TryParseEnum<E::PvPTargetingType>(preset->PvPAttackType(index + 1)).value_or(attackTypes[index]);
        }
        SetSlot(index, hero);
    }
    Refresh();
}

// Works as a toggle: a hero already in the team leaves it, another takes the first free slot. With
// A, nothing and C in the slots, a click on D fills slot 1 and a click on A clears slot 0. A full
// team ignores newcomers.
void TeamFormatView::SelectCharacter(const Hero& hero) {
    const auto& slots = selectedPlayerCharacterDatas;
    const auto held = std::ranges::find_if(slots, [&](const Hero& member) { return member && member->id == hero->id; });
    if (held != slots.end()) {
        OnSelectedCharacterClick(static_cast<int>(held - slots.begin()));
    } else if (const auto empty = std::ranges::find(slots, Hero()); empty != slots.end()) {
        SetSlot(static_cast<int>(empty - slots.begin()), hero);
        MarkChanged();
    }
}

void TeamFormatView::OnSelectedCharacterClick(int index) {
    // A click on an empty slot must not count as a change, or it would dim the match button for
    // nothing.
    if (selectedPlayerCharacterDatas.at(index)) {
        SetSlot(index, {});
        MarkChanged();
    }
}

void TeamFormatView::OnAttackTypeChangeClick(int index) {
    attackTypes.at(index) = attackTypes.at(index) == AttributeFirst ? HpFirst : AttributeFirst;
    ShowAttackType(index);
    MarkChanged();
}

// Leaves the changed flag alone, because ShowPvPPreset uses it to load stored heroes too. The
// attack type belongs to the slot, so a new hero takes over the one set there.
void TeamFormatView::SetSlot(int index, const Hero& hero) {
    selectedPlayerCharacterDatas.at(index) = hero;
    ShowHeroFigure(spineParentTrs.at(index), hero ? CharacterPrefabContainer::GetCostumeId(*hero) : "");
    attackTypeButtons.at(index)->SetActive(static_cast<bool>(hero));
    silhouetteObjs.at(index)->SetActive(!hero);
    ShowAttackType(index);
}

void TeamFormatView::ShowAttackType(int index) {
    attackTypeTexts.at(index)->SetText(
        ToText(attackTypes.at(index) == AttributeFirst ? "btn_attribute_first_attack" : "btn_hp_first_attack"));
}

void TeamFormatView::MarkChanged() {
    isChangePresetCharacter = true;
    Refresh();
}

void TeamFormatView::Refresh() {
    std::vector<Hero> team(selectedPlayerCharacterDatas.begin(), selectedPlayerCharacterDatas.end());
    // Empty slots must go before the sum, since PowerInTeam receives the whole list and the loop
    // reads each hero's id.
    std::erase(team, Hero());
    std::vector<std::string> ids;
    BigInteger totalPower;
    for (const Hero& hero : team) {
        ids.push_back(hero->id);
        totalPower += PowerInTeam(hero, curPresetNum, team);
    }
    totalPowerText->SetText(ToText("text_power") + ":" + PvPPowerText(totalPower));
    // Taking one of three heroes out shows the save button and dims the match button. Taking out
    // all three hides the save button as well, so an empty team cannot be saved from here.
    setPresetButtonView->SetActive(!team.empty() && isChangePresetCharacter);
    matchButtonView->SetAlphaButton(team.empty() || isChangePresetCharacter ? kDimmedAlpha : 1);
    buffModuleUI->Aapply(std::move(ids));
}

void TeamFormatView::SetPvPPreset() {
    // Showing the stored team again also clears the changed flag, which hides the save button and
    // lights the match button.
    SavePreset([this] { ShowPvPPreset(curPresetNum); });
}

// The server adds the levels and stats, so the presets are read back.
void TeamFormatView::SavePreset(Action onStored) {
    Json preset =
        Json::Object({{"party", Json::Array()}, {"skill", Json::Array()}, {"pvp_attack_type", Json::Array()}});
    // Both lists get one entry per slot, with an empty id for a free one, so that positions
    // survive the round trip.
    for (int index = 0; index < kPvPTeamSize; ++index) {
        const Hero& hero = selectedPlayerCharacterDatas[index];
        preset["party"].Add(hero ? hero->id : "");
        preset["pvp_attack_type"].Add(EnumName(attackTypes[index]));
    }
    NetConnection::NewRequest("set_player_party").SetParams({{"preset_num", curPresetNum}, {"preset", preset}}).Call();
    // The store takes the team from the answer, so what follows reads it there.
    NetConnection::NewRequest("get_player_party").SetOnSucceedEvenBare(WhileAlive(std::move(onStored))).Call();
}

Routine TeamFormatView::CoMatching() {
    // Recorded play events go out before the team is saved and the match is requested.
    co_await FlushPlayEvents();
    SavePreset([this] {
        NetConnection::NewRequest("pvpmatching")
            .SetParams({{"preset_num", curPresetNum}, {"is_enemy_change", false}})
            .SetOnObject(WhileAlive(&TeamFormatView::OpenVersus))
            .Call();
    });
}

void TeamFormatView::OpenVersus(const Response& response) {
    const Json& match = response.Payload();
    // An answer without the player's record leaves this popup open as it is.
    if (match["player_pvp"].IsObject()) {
        popup->SetIgnoreBossSpawnCheck().Close();
        VSPopup::Open(match["player_pvp"], match["enemy_preset_info_all"]["player_preset"]);
    }
}

}  // namespace asteron

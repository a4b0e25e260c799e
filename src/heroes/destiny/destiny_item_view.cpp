/*
 * Draws one team buff: its title, the hero families it needs and the bonuses it gives. Apply asks
 * Destiny for the families, lights a mark for each preset that holds them, then fills the members
 * and the stats. The result of ShowPresetMarks also decides the notice and the brightness of the
 * title and stats. As a module, the title, members and stats are lit whatever the presets hold,
 * and the notice stays off.
 */
#include "heroes/destiny/destiny_item_view.h"

#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/destiny/destiny_rules.h"
#include "heroes/hero_screens.h"
#include "heroes/team/team_requests.h"
#include "ui/contents_color.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr Color kTitle = Color::Bytes(0, 217, 238);
// The dim colours are the lit ones at alpha 128 of 255, except the stat name's, which goes from
// white to grey.
constexpr Color kDimTitle = Color::Bytes(0, 217, 238, 128);
constexpr Color kDimStatName = Color::Bytes(128, 128, 128, 128);
constexpr Color kStatValue = Color::Bytes(85, 255, 0);
constexpr Color kDimStatValue = Color::Bytes(85, 255, 0, 128);

constexpr size_t kMostWideMembers = 4;
constexpr float kWideMember = 315;
constexpr float kNarrowMember = 280;

/// The table's value for a bonus that a buff does not give.
constexpr std::string_view kNoBonus = "-1";

}  // namespace

DESCRIBE(DestinyMemberInfo) {
    FIELDS(charImage, charNameText);
}

void DestinyMemberInfo::Apply(Sprite sprite, const std::string& text, bool isActive) {
    const Color color = isActive ? ContentsColor::WHITE : ContentsColor::GRAY;
    charImage->SetSprite(sprite);
    charImage->SetColor(color);
    charNameText->SetText(text);
    charNameText->SetColor(color);
}

DESCRIBE(StatTextInfo) {
    FIELDS(statNameText, statValueText);
}

void StatTextInfo::Apply(const std::string& name, const std::string& value, bool isActive) {
    statNameText->SetText(name);
    statNameText->SetColor(isActive ? ContentsColor::WHITE : kDimStatName);
    statValueText->SetText(value);
    statValueText->SetColor(isActive ? kStatValue : kDimStatValue);
}

DESCRIBE(DestinyItemView) {
    FIELDS(destinyTitleText, memberInfoList, statTextInfoList);
    OPTIONAL_FIELDS(notiObj, destinyPresetObj);
}

void DestinyItemView::Apply(const TeamBuffData& data, bool isModule) {
    const std::vector<std::string> families = Destiny::NeededFamilies(data);
    // Called before the title and stats, as it both draws the marks and tells whether any is lit.
    const bool isMarked = ShowPresetMarks(families);
    UIUtil::SetActive(notiObj, isMarked && !isModule);
    destinyTitleText->SetText(ToText(data.name_text));
    destinyTitleText->SetColor(isModule || isMarked ? kTitle : kDimTitle);
    ShowMembers(families, isModule);
    ShowStats(data, isModule || isMarked);
}

bool DestinyItemView::ShowPresetMarks(const std::vector<std::string>& families) {
    bool isAnyShown = false;
    for (int mark = 0; mark < std::ssize(destinyPresetObj); ++mark) {
        // Mark 0 stands for the preset in use, any other for the preset of its own number; mark 2
        // looks up preset 2.
        const Row<PlayerPresetData> team = FindTeamPreset(mark == 0 ? PlayerInfo()->preset_num : mark);
        const bool holds = team && Destiny::IsIncludeCharInPreset(families, Destiny::HeroIdsOf(*team));
        // No early exit: a mark left from an earlier call must also be switched off.
        destinyPresetObj[mark]->SetActive(holds);
        isAnyShown |= holds;
    }
    return isAnyShown;
}

void DestinyItemView::ShowMembers(const std::vector<std::string>& families, bool isModule) {
    for (size_t i = 0; i < memberInfoList.size(); ++i) {
        DestinyMemberInfo& cell = *memberInfoList[i];
        // Cells without a family are hidden, and families beyond the last cell are not drawn.
        cell.SetActive(i < families.size());
        if (i >= families.size()) {
            continue;
        }
        const Row<CharacterData> hero = FirstRowOfFamily(families[i]);
        cell.Apply(Sprite::Find("Images/Character/Destiny/" + families[i] + "_destiny_profile"),
                   hero ? ToText(hero->name_text_id) : "", isModule || Destiny::IsContain(families[i]));
        if (!isModule) {
            // Four families get cells 315 wide, five get 280; only the width changes, the height
            // is kept.
            const float width = families.size() > kMostWideMembers ? kNarrowMember : kWideMember;
            cell.node->SetSizeDelta({width, cell.node->SizeDelta().y});
        }
    }
}

// A buff's attack is a bonus on final damage.
void DestinyItemView::ShowStats(const TeamBuffData& data, bool isActive) {
    std::vector<std::pair<std::string_view, std::string>> bonuses{
        {"name_final_hp", ToString(data.hp)},
        {"name_final_damage", ToString(data.attack)},
        {"name_critical_chance", ToString(data.critical_chance)},
        {"name_critical_damage", ToString(data.critical_damage)},
    };
    // Removed before the lines are filled, so the rest move up: with hp -1, attack 10 and both
    // critical values -1, the first line shows +10% and the others hide.
    std::erase_if(bonuses, [](const auto& bonus) { return bonus.second == kNoBonus; });
    for (size_t i = 0; i < statTextInfoList.size(); ++i) {
        statTextInfoList[i]->SetActive(i < bonuses.size());
        if (i < bonuses.size()) {
            statTextInfoList[i]->Apply(ToText(bonuses[i].first), "+" + bonuses[i].second + "%", isActive);
        }
    }
}

}  // namespace asteron

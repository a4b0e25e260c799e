/*
 * Fills a popup with another player's standing, heroes and equipment, taken from a ranking entry
 * and a profile. Init runs one Show step for each area. The profile's lists may disagree in
 * length, so the steps that index them go only as far as the lists they use reach together, and
 * skip ids that have no row. The guild's member list adjusts the result through the setters at the
 * end, and the button clicks hand the stored player id to the popup's events.
 */
#include "stage/ranking/stage_ranking_detail_popup.h"

#include <algorithm>
#include <numeric>

#include "base/format.h"
#include "base/strings.h"
#include "battle/assets/character_prefab_container.h"
#include "core/rules/display_texts.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/cards/rect_character_view.h"
#include "items/equipment/equip_slot_ui_info.h"
#include "items/model/equip_info.h"
#include "social/guild/model/guild_utility.h"
#include "stage/ranking/stage_ranking_manager.h"
#include "ui/portraits.h"

namespace asteron {
namespace {

constexpr size_t kTeamSize = 5;
constexpr size_t kWornParts = 4;

/// The second and the fourth hero stand in front: larger, and lower.
constexpr float kFrontRowScale = 1.15f;
constexpr float kFrontRowDrop = 24;

/// How many entries every one of the lists has, up to `limit`.
template <class... Lists>
size_t CommonLength(size_t limit, const Lists&... lists) {
    // With a limit of 5 and lists of 5, 4 and 3 entries this gives 3, so an index below it is
    // valid in all of them. One empty list gives 0, and the caller's loop does not run.
    return std::min({limit, lists.size()...});
}

}  // namespace

/// The cell of one hero's exclusive equipment.
class UserCharEquipItemView : public Component {
    COMPONENT(UserCharEquipItemView, Component);

public:
    void Show(const CharEquipInfo& equip, int grade, int level) {
        itemImage->SetSprite(equip.Icon());
        nameText->SetText(equip.Name());
        // ReadPlayerProfile fills in level 0 where the record has none, so such items show no
        // medal.
        medalParentObj->SetActive(level > 0);
        levelText->SetText(std::to_string(level));
        // `star` counts from 1 and must be below the grade: grade 1 lights no star, grade 4 the
        // first three. The list must therefore hold the stars in the order in which they light up.
        for (int star = 1; const Ref<Node>& starObj : starObjList) {
            starObj->SetActive(star++ < grade);
        }
    }

private:
    Ref<Image> itemImage;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Node> medalParentObj;
    std::vector<Ref<Node>> starObjList;
};

DESCRIBE(UserCharEquipItemView) {
    FIELDS(itemImage, nameText, levelText, medalParentObj, starObjList);
}

DESCRIBE(StageRankingDetailPopup) {
    FIELDS(portraitImage, rankingText, nameText, levelText, expText, totalPowerText, stageText, guildNameText,
           guildEmblemImage, spineRootTr, rectRootTr, equipRootTr, charEquipRootTr, rectCharView, equipSlotInfo,
           charEquipSlotInfo, button_WithrowGuild, button_MandateGuild, button_ChangeToSubMaster, button_ChangeToNormal,
           label_Withrow);
    HANDLERS(OnWithrowGuildClick, OnMandateGuildClick, OnChangeMemberGradeToSubMasterClick,
             OnChangeMemberGradeToNormalClick);
}

void StageRankingDetailPopup::Init(const S::StageRankingStruct& entry, const S::PlayerSimpleInfoStruct& profile) {
    // Kept for the button handlers. The steps below add cells and remove none, so a second Init on
    // the same popup would put a second team beside the first.
    pid = entry.pid;
    ShowStanding(entry, profile);
    ShowHeroCells(profile);
    ShowHeroFigures(profile);
    ShowEquipment(profile);
    ShowExclusiveEquipment(profile);
}

void StageRankingDetailPopup::ShowStanding(const S::StageRankingStruct& entry,
                                           const S::PlayerSimpleInfoStruct& profile) {
    const auto& powers = profile.characterPowerList;
    portraitImage->SetSprite(PortraitOf(entry.mascot_id));
    rankingText->SetText(Format("{0}위", entry.rank));
    // Players' names and guild names are escaped, so that markup in them shows as plain text.
    nameText->SetText(EscapeRichText(entry.name));
    levelText->SetText(Format("Lv.{0}", NetDataUtil::AccountLevel(entry.exp)));
    expText->SetText(Format("경험치: {0}", entry.exp));
    // Sums the whole list, not only the heroes shown. The BigInteger start value makes the sum run
    // in BigInteger.
    totalPowerText->SetText(
        "전투력: " + ExtensionContainer::ToShortString(std::accumulate(powers.begin(), powers.end(), BigInteger())));
    guildNameText->SetText(EscapeRichText(profile.guildName));
    guildEmblemImage->SetActive(!profile.guildBadge.empty());
    guildEmblemImage->SetSprite(Guild::Utility::GetSpriteEmblem(profile.guildBadge));
    stageText->SetText("스테이지: " + StageOfScore(entry.score));
}

void StageRankingDetailPopup::ShowHeroCells(const S::PlayerSimpleInfoStruct& profile) {
    const size_t count =
        CommonLength(kTeamSize, profile.characterDataIdList, profile.characterLevelList, profile.characterPowerList);
    for (size_t i = 0; i < count; ++i) {
        if (const auto hero = FindRow<CharacterData>(profile.characterDataIdList[i])) {
            rectCharView.Instantiate<RectCharacterView>(rectRootTr)
                ->SetHero(hero, profile.characterLevelList[i])
                .SetActivePower(true)
                .SetTextPower(ExtensionContainer::ToShortString(profile.characterPowerList[i]));
        }
    }
}

// The leader stands on the right, as in the fight.
void StageRankingDetailPopup::ShowHeroFigures(const S::PlayerSimpleInfoStruct& profile) {
    // ReadPlayerProfile makes the costume list as long as the hero list, so a record without
    // costumes still shows its heroes.
    const size_t count = CommonLength(kTeamSize, profile.characterDataIdList, profile.costumeIdList);
    const Vector2 room = spineRootTr->Size();
    for (size_t i = 0; i < count; ++i) {
        const auto hero = FindRow<CharacterData>(profile.characterDataIdList[i]);
        if (!hero) {
            continue;
        }
        const bool isInFront = i % 2 == 1;
        // Counted from the middle, in fifths of the room's width: five heroes get 2, 1, 0, -1, -2,
        // and four get 1.5, 0.5, -0.5, -1.5. The place follows from the index, so an unknown hero
        // leaves a gap.
        const float placesRight = static_cast<float>(count - 1) / 2 - static_cast<float>(i);
        const Ref<Node> stand = Node::Create("Hero", spineRootTr);
        stand->SetSize({0, room.y});
        stand->SetAnchoredPosition({placesRight * room.x / kTeamSize, isInFront ? -kFrontRowDrop : 0});
        stand->SetScale(isInFront ? kFrontRowScale : 1);
        if (!isInFront) {
            // Moving each back hero to the first place keeps the front ones last among the
            // siblings: five heroes end up as 4, 2, 0, 1, 3 by index.
            stand->SetSiblingIndex(0);
        }
        const std::string& costume = profile.costumeIdList[i];
        // The hero's own figure is the fallback, both without a costume and when the costume's
        // figure cannot be shown.
        if (costume.empty() || !ShowHeroFigure(stand, costume)) {
            ShowHeroFigure(stand, hero->anim_controller_name);
        }
    }
}

void StageRankingDetailPopup::ShowEquipment(const S::PlayerSimpleInfoStruct& profile) {
    for (size_t i = 0; i < CommonLength(kWornParts, profile.equipIdList, profile.equipLevelList); ++i) {
        const auto equip = FindRow<EquipData>(profile.equipIdList[i]);
        if (!equip) {
            continue;
        }
        // The slot's caption is looked up by this part; the item itself gives the icon.
        const auto part = ParseEnum<Equip::PartsType>(equip->type);
        equipSlotInfo.Instantiate<EquipSlotUIInfo>(equipRootTr)
            ->SetActiveStatValue(false)
            .SetActiveLevelValue(true)
            .SetEquipType(part)
            .SetImageEquip(EquipInfo(equip).Icon())
            .SetTextName(CommonUtil::GetTextEquipName(part))
            .SetTextLevelValue(Format("Lv.{0}", profile.equipLevelList[i]));
    }
}

void StageRankingDetailPopup::ShowExclusiveEquipment(const S::PlayerSimpleInfoStruct& profile) {
    const size_t count = CommonLength(kTeamSize, profile.characterEquipIdList, profile.characterEquipGradeList,
                                      profile.characterEquipLevelList);
    for (size_t i = 0; i < count; ++i) {
        const auto named = FindRow<CharacterEquipData>(profile.characterEquipIdList[i]);
        const int grade = profile.characterEquipGradeList[i];
        // The profile's id only leads to the item's key; the row shown is the one with that key
        // and the player's grade. The id of a grade 1 row, listed with grade 3, thus shows the
        // grade 3 row. With an unknown id `named` is empty, so nothing matches and no cell is
        // made.
        const auto equip = FindRowIf<CharacterEquipData>(
            [&](const CharacterEquipData& row) { return named && row.key == named->key && row.grade == grade; });
        if (equip) {
            charEquipSlotInfo.Instantiate<UserCharEquipItemView>(charEquipRootTr)
                ->Show(CharEquipInfo(equip), grade, profile.characterEquipLevelList[i]);
        }
    }
}

void StageRankingDetailPopup::HideStanding() {
    // The portrait, the name and the guild are left as they are.
    for (const Ref<Text>& text : {rankingText, stageText, totalPowerText, expText, levelText}) {
        text->SetActive(false);
    }
}

void StageRankingDetailPopup::SetTextWithrow(const std::string& text) {
    label_Withrow->SetText(text);
}

void StageRankingDetailPopup::SetActiveGuildGroup(bool isActive) {
    button_WithrowGuild->SetActive(isActive);
    button_MandateGuild->SetActive(isActive);
}

// The two grade buttons have a switch each, so a caller can offer one without the other.
void StageRankingDetailPopup::SetActiveChangeMemberGradeToSubMasterButton(bool isActive) {
    button_ChangeToSubMaster->SetActive(isActive);
}

void StageRankingDetailPopup::SetActiveChangeMemberGradeToNormalButton(bool isActive) {
    button_ChangeToNormal->SetActive(isActive);
}

}  // namespace asteron

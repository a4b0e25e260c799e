/*
 * Fills a popup for one hero from one of three sources: an owned hero, a table row, or a table row
 * just gained. The static openers create the popup, which also loads the stepping list, and then
 * run the matching `Apply`. The three versions share `ShowHero` for name, figure and equipment,
 * then add power and skills in their own way. `charData` and `pCharData` remember the source, and
 * `Position` reads them to find the hero among the grade-1 rows. Stepping closes this popup and
 * opens another, so a popup is filled once.
 */
#include "heroes/info/get_hero_popup.h"

#include "base/strings.h"
#include "battle/assets/character_prefab_container.h"
#include "core/rules/display_texts.h"
#include "core/rules/final_stats.h"
#include "core/rules/hero_family.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/heroes.h"
#include "engine/animation/figure.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/cards/figure_entrance.h"
#include "heroes/hero_screens.h"
#include "heroes/info/stat_power_popup.h"
#include "heroes/team/hero_popup.h"
#include "items/equipment/equip_slot_ui_info.h"
#include "items/model/equip_manager.h"
#include "skills/views/skill_views.h"
#include "ui/contents_color.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

/// The grades up to this one each bring a skill and a costume.
constexpr int kLastGiftGrade = 3;
constexpr int kFirstIdWithoutCostumeNotice = 1100;
constexpr int kSuperSkillGrade = 7;
constexpr int kSuperSkillLevel = 1051;
constexpr int kUsualLevelsOfFirstGrade = 50;
constexpr int kFirstStageTeam = 0;
constexpr float kNotOwnedAlpha = 0.5f;

constexpr float kFigureShift = 350;
constexpr std::pair<std::string_view, Vector2> kFigurePositions[] = {
    {"Nanki", {-287, -959}},   {"DoVo", {-464, -743}},       {"RiZuru", {-431, -822}},   {"Withrow", {-461, -990}},
    {"B", {-411, -809}},       {"Maxim", {-549, -1051}},     {"MattDion", {-418, -972}}, {"JaneSonata", {-549, -1051}},
    {"Kirilo", {-484, -953}},  {"DuderUzadu", {-431, -822}}, {"Raru", {-484, -953}},     {"VoRaziVod", {-398, -776}},
    {"Danyang", {-398, -776}},
};

/// By rising id.
std::vector<Row<CharacterData>> RowsOfFamily(const std::string& family) {
    auto rows = RowsWhere<CharacterData>(
        [&](const CharacterData& row) { return IsOfFamily(row.anim_controller_name, family + "_"); });
    // Ids are text but are compared as numbers: "1000" comes after "999", while as text it would
    // come before. `SkillIdsOf` relies on this order when it indexes by grade.
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return ParseInt(row->id); });
    return rows;
}

/// Below grade 3 they include the skills that the next grades will bring.
std::array<std::string, kLastGiftGrade> SkillIdsOf(const CharacterData& row) {
    const auto rows = RowsOfFamily(FamilyOf(row.anim_controller_name));
    // The first three rows are taken to be grades 1 to 3. Grade 1 gets skill_a of row 0, skill_b
    // of row 1 and skill_c of row 2; grade 2 takes skill_a from row 1 instead. The size check
    // keeps the indexes in range, and a shorter family falls back to the row's own skills.
    if (row.grade < kLastGiftGrade && rows.size() >= kLastGiftGrade) {
        return {rows.at(row.grade - 1)->skill_a, rows[1]->skill_b, rows[2]->skill_c};
    }
    return {row.skill_a, row.skill_b, row.skill_c};
}

Row<PlayerEquipData> WornPiece(Equip::PartsType part) {
    const auto account = PlayerInfo();
    // The order must follow the values of `PartsType`, since the part serves as the index; a value
    // past 3 makes `at` throw.
    const std::array worn{account->glove, account->eyewear, account->in_ear, account->body_armor};
    return FindRow<PlayerEquipData>(worn.at(static_cast<size_t>(part)));
}

}  // namespace

DESCRIBE(GetHeroPopup) {
    FIELDS(spineParentTr, figureRoot, attributeImg, gradeImg, charNameText, charPowerText, charEffectText,
           skillUnitList, equipSlotInfoList, stageBtnImg, pvpBtnImg, goNewTag, goTeamSetting, maxGradeText,
           goCostumeGetAlert, costumeGetAlertText, nameText, charEquipIconImg, goStarts, canvasGroupCharEquip);
    HANDLERS(OnStageSkillBtnClick, OnPvPSkillBtnClick, OnToolTipPowerClick, TeamSettingBtnClick, OnNext, OnPrev);
}

Ref<GetHeroPopup> GetHeroPopup::Open(const Row<PlayerCharacterData>& data) {
    const Ref<GetHeroPopup> popup = Create();
    popup->Apply(data);
    return popup;
}

Ref<GetHeroPopup> GetHeroPopup::OpenLock(const Row<CharacterData>& data) {
    const Ref<GetHeroPopup> popup = Create();
    popup->Apply(data);
    return popup;
}

Ref<GetHeroPopup> GetHeroPopup::Open(const Row<CharacterData>& data, bool isTeamSettingActive) {
    const Ref<GetHeroPopup> popup = Create();
    popup->Apply(data, isTeamSettingActive);
    return popup;
}

Ref<GetHeroPopup> GetHeroPopup::Create() {
    const Ref<GetHeroPopup> popup = PopupContainer::CreatePopup<GetHeroPopup>();
    int maxGrade = 0;
    for (const auto& row : RowsOfFamily(std::string(kMainHeroFamily))) {
        maxGrade = std::max(maxGrade, row->grade);
    }
    popup->maxGradeText->SetText(Format("(MAX {0})", maxGrade));
    popup->charDataList = Upgrade::Utility::SortedBaseHeroes();
    return popup;
}

void GetHeroPopup::Apply(const Row<PlayerCharacterData>& data) {
    pCharData = data;
    // Without an owned hero or its table row, nothing is filled in. `charData` stays unset here,
    // which makes `Position` go by family.
    if (const Row<CharacterData> row = data ? FindRow<CharacterData>(data->data_id) : nullptr) {
        ShowHero(row, CharacterPrefabContainer::GetCostumeId(*data));
        SetTextCharPowerAndEffect(data);
        ShowSkills(*row, /*marksNew=*/false, /*isInfo=*/true);
    }
}

void GetHeroPopup::Apply(const Row<CharacterData>& data) {
    // `pCharData` stays unset even when the player owns the hero, so `OnToolTipPowerClick` does
    // nothing in this popup, and the power shown is the base value.
    charData = data;
    if (data) {
        goTeamSetting->SetActive(false);
        ShowHero(data, data->anim_controller_name);
        SetTextCharPowerAndEffect(data);
        ShowSkills(*data, /*marksNew=*/false, /*isInfo=*/false);
    }
}

void GetHeroPopup::Apply(const Row<CharacterData>& data, bool isTeamSettingActive) {
    charData = data;
    if (!data) {
        return;
    }
    // Matches the exact table row, so a hero owned at another grade is not found; power and bonus
    // then show 0.
    pCharData = FindRowIf<PlayerCharacterData>([&](const auto& owned) { return owned.data_id == data->id; });
    // Up to grade 3 the figure wears the look of the gained row itself; from grade 4 it keeps the
    // costume of the owned hero.
    const bool keepsCostume = pCharData && data->grade > kLastGiftGrade;
    goTeamSetting->SetActive(isTeamSettingActive);
    ShowHero(data, keepsCostume ? CharacterPrefabContainer::GetCostumeId(*pCharData) : data->anim_controller_name);
    // The costume notice and the new tag must come after `ShowHero`, which hides both.
    ShowCostumeBonus(*data);
    goNewTag->SetActive(true);
    SetTextCharPowerAndEffect(pCharData);
    ShowSkills(*data, /*marksNew=*/true, /*isInfo=*/false);
}

void GetHeroPopup::ShowHero(const Row<CharacterData>& row, const std::string& costumeKey) {
    charNameText->SetText(ToText(row->name_text_id));
    charNameText->SetColor(CommonUtil::GetAttributeColor(row));
    attributeImg->SetSprite(CommonUtil::GetAttributeIcon(row));
    gradeImg->SetSprite(CommonUtil::GetSpriteStarIcon(row));
    goCostumeGetAlert->SetActive(false);
    goNewTag->SetActive(false);

    const std::string family = FamilyOf(row->anim_controller_name);
    ShowFigure(family, costumeKey);
    SetPlayerCharEquipSlot(family + "_");
    SetPlayerEquipSlot();
}

void GetHeroPopup::ShowFigure(const std::string& family, const std::string& costumeKey) {
    using namespace CharacterPrefabContainer;
    if (!SlideInFigure(figureRoot, GetSpinePrefab(costumeKey, PrefabType::UI))) {
        return;
    }
    // A family outside the table keeps the position the node already has. The shift is added
    // either way: Nanki lands at x = -287 + 350 = 63. A second call on the same popup would move
    // an unlisted family by 350 again.
    Vector2 position = spineParentTr->AnchoredPosition();
    for (const auto& [name, place] : kFigurePositions) {
        if (IsSameFamilyKey(name, family)) {
            position = place;
        }
    }
    spineParentTr->SetAnchoredPosition({position.x + kFigureShift, position.y});
}

void GetHeroPopup::ShowCostumeBonus(const CharacterData& row) {
    const Row<Costume> gift = row.grade <= kLastGiftGrade ? FindRow<Costume>(row.anim_controller_name) : nullptr;
    goCostumeGetAlert->SetActive(gift && ParseInt(row.id) < kFirstIdWithoutCostumeNotice);
    costumeGetAlertText->SetText(gift ? Format("향 레벨 {0} 보너스:\n{1} 코스튬", row.grade, ToText(gift->name_text_id))
                                      : "");
}

void GetHeroPopup::SetPlayerCharEquipSlot(const std::string& charType) {
    // Dimmed first, so a missing entry and a piece not owned both end at half alpha.
    canvasGroupCharEquip->alpha = kNotOwnedAlpha;
    const Row<CharEquipInfo> item = EquipManager::GetCharEquipInfo(charType);
    if (!item) {
        return;
    }
    nameText->SetText(item->Name());
    charEquipIconImg->SetSprite(item->Icon());
    if (item->IsHaving()) {
        canvasGroupCharEquip->alpha = 1;
        // The first star stands for grade 2: at grade 3 the first two light up, at grade 1 none.
        for (int grade = 2; const Ref<Node>& star : goStarts) {
            star->SetActive(grade++ <= item->Grade());
        }
    }
}

void GetHeroPopup::SetPlayerEquipSlot() {
    for (const Ref<EquipSlotUIInfo>& cell : equipSlotInfoList) {
        cell->Apply(EquipInfo(WornPiece(cell->equipType)));
    }
}

void GetHeroPopup::SetTextCharPowerAndEffect(const Row<PlayerCharacterData>& hero) {
    const BigInteger power = hero ? CommonUtil::GetFinalPower(hero, kFirstStageTeam) : BigInteger();
    charPowerText->SetText(ToText("text_power") + " " + ExtensionContainer::ToShortString(power));
    charEffectText->SetText(HoldEffectText(hero ? CommonUtil::GetCharLevelAttackBonus(hero) : 0));
}

void GetHeroPopup::SetTextCharPowerAndEffect(const Row<CharacterData>& row) {
    charPowerText->SetText(ToText("text_power") + " " + ToString(Upgrade::Utility::GetBasePower(row), "N0"));
    charEffectText->SetText(HoldEffectText(0));
}

void GetHeroPopup::ShowSkills(const CharacterData& row, bool marksNew, bool isInfo) {
    const auto skillIds = SkillIdsOf(row);
    const Row<CharacterData> mainHero = FindRow<CharacterData>("100");
    // The level passed on grows with the cell: if `max_lv` is 50, skills in cells 0 to 2 get 50,
    // 100 and 150.
    const int levelsPerSkill = mainHero ? mainHero->max_lv : kUsualLevelsOfFirstGrade;
    for (size_t cell = 0; cell < skillUnitList.size(); ++cell) {
        const Row<SkillData> skill = cell < skillIds.size() ? FindRow<SkillData>(skillIds[cell]) : nullptr;
        // A cell without a skill, whether past the third or with an id that finds none, counts as
        // grade 7 with level 1051. For a gained row of grade 2, cell 0 is neither below its grade
        // nor new, cell 1 is marked new, and cell 2 is still below its grade.
        const int grade = skill ? static_cast<int>(cell) + 1 : kSuperSkillGrade;
        skillUnitList[cell]->Apply(skill, row.grade < grade, marksNew && row.grade == grade, isInfo,
                                   skill ? grade * levelsPerSkill : kSuperSkillLevel);
    }
}

void GetHeroPopup::OnStageSkillBtnClick() {
    if (std::exchange(eState, BTN_STATE::STAGE) != BTN_STATE::STAGE) {
        stageBtnImg->SetColor(ContentsColor::ORANGE);
        pvpBtnImg->SetColor(ContentsColor::GRAY);
    }
}

void GetHeroPopup::OnPvPSkillBtnClick() {
    SimpleNoti::Show("개발중 입니다..");
}

void GetHeroPopup::OnToolTipPowerClick() {
    if (pCharData) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        StatPowerPopup::Open(pCharData);
    }
}

void GetHeroPopup::TeamSettingBtnClick() {
    Close();
    HeroPopup::Open();
}

void GetHeroPopup::OnNext() {
    // A hero not in the list has position -1 and counts as 0, so this goes to place 1; `OnPrev`
    // gets -2 and stays put.
    StepTo(std::max(Position(), 0) + 1);
}

void GetHeroPopup::OnPrev() {
    StepTo(Position() - 1);
}

int GetHeroPopup::Position() const {
    Row<CharacterData> current = charData;
    // An owned hero may have a higher grade while the list holds grade-1 rows, so the family's
    // first row stands in for it.
    if (!current && CommonUtil::GetCharacterData(pCharData)) {
        current = FirstRowOfFamily(CommonUtil::GetControllerName(pCharData));
    }
    const auto found =
        std::ranges::find_if(charDataList, [&](const auto& row) { return current && row->id == current->id; });
    return found == charDataList.end() ? -1 : static_cast<int>(found - charDataList.begin());
}

void GetHeroPopup::StepTo(int position) {
    // Stepping stops at both ends instead of wrapping round: with 12 heroes, place 12 is refused.
    if (position < 0 || position >= std::ssize(charDataList)) {
        return;
    }
    // Taken out before `Close`, so the steps after it read nothing from the closing popup.
    const Row<CharacterData> target = charDataList[position];
    Close();
    if (const auto owned = OwnedHeroOfFamily(FamilyOf(target->anim_controller_name))) {
        Open(owned);
    } else {
        OpenLock(target);
    }
}

}  // namespace asteron

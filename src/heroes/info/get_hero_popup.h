#pragma once

#include <string>
#include <vector>

#include "core/store/row.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class CanvasGroup;
struct CharacterData;
class EquipSlotUIInfo;
class Image;
struct PlayerCharacterData;
class SkillUnit;
class Text;

/// One hero at a glance: figure, power, equipment and skills. Stepping to another hero opens a new popup.
class GetHeroPopup : public BasePopup {
    COMPONENT(GetHeroPopup, BasePopup);

public:
    enum class BTN_STATE { STAGE, PVP, END };

    static Ref<GetHeroPopup> Open(const Row<PlayerCharacterData>& data);

    /// A table row, owned or not.
    static Ref<GetHeroPopup> OpenLock(const Row<CharacterData>& data);

    /// A hero or a grade that was just gained, with what it brings marked as new.
    static Ref<GetHeroPopup> Open(const Row<CharacterData>& data, bool isTeamSettingActive);

    void OnStageSkillBtnClick();
    void OnPvPSkillBtnClick();
    void OnToolTipPowerClick();
    void TeamSettingBtnClick();
    void OnNext();
    void OnPrev();

private:
    static Ref<GetHeroPopup> Create();

    void Apply(const Row<PlayerCharacterData>& data);
    void Apply(const Row<CharacterData>& data);
    void Apply(const Row<CharacterData>& data, bool isTeamSettingActive);
    void ShowHero(const Row<CharacterData>& row, const std::string& costumeKey);
    void ShowFigure(const std::string& family, const std::string& costumeKey);
    void ShowCostumeBonus(const CharacterData& row);
    void SetPlayerCharEquipSlot(const std::string& charType);
    void SetPlayerEquipSlot();
    void SetTextCharPowerAndEffect(const Row<PlayerCharacterData>& hero);
    void SetTextCharPowerAndEffect(const Row<CharacterData>& row);
    void ShowSkills(const CharacterData& row, bool marksNew, bool isInfo);

    /// The place of the shown hero in `charDataList`; -1 for a row above grade 1, which is not in it.
    int Position() const;
    void StepTo(int position);

    /// Placed for each family; the figure stands in `figureRoot` below it.
    Ref<Node> spineParentTr;
    Ref<Node> figureRoot;
    Ref<Image> attributeImg;
    Ref<Image> gradeImg;
    Ref<Text> charNameText;
    Ref<Text> charPowerText;
    Ref<Text> charEffectText;
    std::vector<Ref<SkillUnit>> skillUnitList;
    std::vector<Ref<EquipSlotUIInfo>> equipSlotInfoList;
    Ref<Image> stageBtnImg;
    Ref<Image> pvpBtnImg;
    Ref<Node> goNewTag;
    Ref<Node> goTeamSetting;
    Ref<Text> maxGradeText;
    Ref<Node> goCostumeGetAlert;
    Ref<Text> costumeGetAlertText;

    /// The exclusive equipment.
    Ref<Text> nameText;
    Ref<Image> charEquipIconImg;
    std::vector<Ref<Node>> goStarts;
    Ref<CanvasGroup> canvasGroupCharEquip;

    /// The grade-1 rows in the order of stepping.
    std::vector<Row<CharacterData>> charDataList;
    BTN_STATE eState = BTN_STATE::STAGE;

    /// Set only when the popup was opened with a table row.
    Row<CharacterData> charData;
    Row<PlayerCharacterData> pCharData;
};

}  // namespace asteron

#pragma once

#include <string>
#include <vector>

#include "base/big_integer.h"
#include "core/store/row.h"
#include "ui/popups/base_popup.h"

namespace asteron {

struct CharacterData;
class DestinyBuffModuleUI;
class GlobalButtonView;
class Image;
struct PlayerCharacterData;
class RectCharacterView;
class RecyclingList;
class TeamSettingCharacterView;
class Text;

/// The tab of one stage team.
class TeamPresetToggleInfo : public Component {
    COMPONENT(TeamPresetToggleInfo, Component);

public:
    void Apply(int presetNum, bool isToggle);

private:
    Ref<Text> toggleInfoText;
    Ref<Image> toggleInfoBg;
};

/// The team page of the hero popup; it is never opened by itself. Changes to the slots stay here until they are saved.
class TeamSettingPopup : public BasePopup {
    COMPONENT(TeamSettingPopup, BasePopup);

public:
    /// Each time the page is shown; it drops unsaved changes.
    void InitStart();

    /// Shows or hides the preset tabs.
    void BlockToggle(bool canToggle);
    void OnTeamPresetBtnClick(int num);
    void OnSaveClick();
    void OnSelectClick();

private:
    using Hero = Row<PlayerCharacterData>;

    struct DataSet {
        Hero playerCharacterData;
        Row<CharacterData> characterData;

        /// Without team bonuses.
        BigInteger power;
    };

    // The heroes and the slots: team_setting_popup.cpp
    void BuildDataSetList();
    void SetCell(RectCharacterView& cell, int index);
    void InitPreset();
    void FillSlot(int index, const std::string& heroId, bool isMainHero);
    void OnCardClick(const Hero& hero);
    void ChangeSlot(const Ref<TeamSettingCharacterView>& slot, const Hero& hero);
    void OnLockedSlotClick(int index);
    void LocalSetOnClick(int index);
    void RefreshResult();
    Ref<TeamSettingCharacterView> SlotOf(const Hero& hero) const;
    Ref<TeamSettingCharacterView> FirstFreeSlot() const;

    /// The heroes in slot order; and an id, or the empty text, for every slot.
    std::vector<Hero> Members() const;
    std::vector<std::string> Party() const;

    // The presets: team_presets.cpp
    void SetButtons();
    void RefreshButtons();
    void RefreshTeamPresetToggle();
    void OnPresetSaved(int savedNum);
    Routine CoSetPlayerPreset();

    Ref<RecyclingList> characterScrollRect;
    Ref<Text> totalPowerText;
    Ref<Text> totalCharEffectText;
    std::vector<Ref<TeamSettingCharacterView>> characterViewList;
    std::vector<Ref<TeamPresetToggleInfo>> teamPresetToggleList;
    Ref<DestinyBuffModuleUI> buffModuleUI;
    Ref<GlobalButtonView> setPresetButtonView;
    Ref<GlobalButtonView> selectPresetButtonView;

    std::vector<DataSet> dataSetList;

    /// The preset whose tab is selected.
    int presetNum = 0;

    /// The slots differ from the stored preset.
    bool isChangePresetCharacter = false;

    /// The selected preset is not the battle team.
    bool isSelectOtherPreset = false;
};

}  // namespace asteron

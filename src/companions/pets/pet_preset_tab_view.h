#pragma once

#include <string>
#include <vector>

#include "core/schema/enums.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class CommonPetSelectView;
class Image;
class PetPresetButtonView;
class Text;

/// The tab in which the player selects a mode and then taps the owned pet that is to join it.
class PetPresetTabView : public Component {
    COMPONENT(PetPresetTabView, Component);

public:
    void Init();
    void Refresh();
    bool IsSelect(int presetId) const { return presetId == curSelectPresetId; }

private:
    static constexpr int kNoPreset = -1;

    void InitPresetButtonView();
    void InitBottomPetViewList();
    void OnPresetSelected(int presetId);
    void OnPetSelected(const std::string& petId);
    /// None while no preset is selected.
    Ref<PetPresetButtonView> SelectedPresetButtonView() const;

    int curSelectPresetId = kNoPreset;
    std::vector<Ref<PetPresetButtonView>> presetButtonViewList;
    std::vector<Ref<CommonPetSelectView>> selectViewList;

    Ref<Node> petSelectViewRootTr;
    Ref<Node> presetButtonViewRootTr;
    Prefab commonPetSelectView;
    Prefab petPresetButtonView;
};

/// One mode with its pet.
class PetPresetButtonView : public Component {
    COMPONENT(PetPresetButtonView, Component);

public:
    void Init(int index, const Ref<PetPresetTabView>& tab);
    void Refresh();
    std::string PresetName() const;
    void OnSelectClick();
    /// Takes the id of the player's row of the pet. Only the selected cell sends it.
    void OnSetPresetClick(const std::string& serverPetId);

    /// The value of its `E::PetPresetType`.
    int presetIndex = -1;
    Action onSelectAction;
    /// Runs once, at the next refresh.
    Action onResetSelectPresetIdAction;

private:
    E::PetPresetType PresetType() const { return static_cast<E::PetPresetType>(presetIndex); }
    Routine CoSetPreset(std::string serverPetId);

    Ref<PetPresetTabView> petPresetTabView;

    std::vector<Ref<Node>> starObjList;
    Ref<Node> selectObj;
    Ref<Node> activeGroupObj;
    Ref<Node> deActiveGroupObj;
    Ref<Image> bgImage;
    Ref<Node> petSpineRootTr;
    Ref<Text> presetNameText;
    Ref<Text> petNameText;
    Ref<Text> petLevelText;
    Ref<Text> participateEffectText;
};

}  // namespace asteron

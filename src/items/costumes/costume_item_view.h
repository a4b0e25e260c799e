#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "items/costumes/costume_state.h"
#include "ui/hero_toggles/hero_order.h"

namespace asteron {

class CostumeGrowthReel;
class Image;
class Text;

/// The card of one costume. It decides what the player can afford; the tab sends the requests.
class CostumeItemView : public Component {
    COMPONENT(CostumeItemView, Component);

public:
    enum class RadioButtonType { LvUp_1, LvUp_10 };

    /// Shows the hero's costume of that number, from 1. A refresh keeps the figure and the chosen step.
    void Apply(Upgrade::CharacterType type, int index, bool isRefresh);
    void Refresh() { Apply(toggleType, selectIndex, /*isRefresh=*/true); }
    /// Redraws all that depends on the wallet, and the worn mark.
    void RefreshUI();
    /// A tap on the reel: a spinning one stops early and rests on the option that the costume has by then.
    void OnStopGrowthDirection();
    /// The server has rolled the new option.
    void ShowRolledOption();

    const CostumeState& State() const { return state; }

    std::function<void(const CostumeState&)> onEquip, on1LevelUp, on10LevelUp, onChangeSlot;
    Action onMoveCostumeShop;

private:
    void SetSpine();
    void SetTopButton();
    void SetStatValue();
    void SetNextStatValue();
    void SetLevelBonuses();
    void SetBottomButton();
    void SetGrowthCost();
    std::string ToggleKey() const;

    void OnEquipClick();
    void On1LevelUpClick();
    void On10LevelUpClick();
    void BuyLevels(int levels, const std::function<void(const CostumeState&)>& send);
    void On1UpRadioButtonClick() { ChooseStep(RadioButtonType::LvUp_1); }
    void On10UpRadioButtonClick() { ChooseStep(RadioButtonType::LvUp_10); }
    void ChooseStep(RadioButtonType step);
    void OnMoveCostumeShopClick();
    void OnChangeSlot();
    void OnNoti();

    Ref<Text> label_Level, label_Name, label_UnLockDesc;
    Ref<Node> spineParentTr;
    Ref<Node> go_Equip, go_Change, go_Lock, go_CostumeShopButton;

    /// Attack, critical damage and health.
    std::vector<Ref<Text>> curStatLabels, nextStatLabels;
    std::vector<Ref<Image>> curStatBgs;
    Ref<Node> go_NextGroup, sprite_LevelUp;

    Ref<Node> go_BonusLv50, go_BonusLv100, sprite_BonusLv50, sprite_BonusLv100;
    Ref<Text> label_BonusLv50, label_BonusLv100;

    Ref<Node> go_ButtonGroup, button_1_LvUp, button_10_LvUp;
    Ref<Node> go_RadioButton_1Up, go_RadioButton_10Up, sprite_Select1Up, sprite_Select10Up;
    Ref<Text> label_Skein, label_Cost_For1LvUp, label_Cost_For10LvUp;

    Ref<Node> go_Growth, go_ToolTipRoot;
    Ref<Text> label_ChangeSlotCost;
    Ref<CostumeGrowthReel> reel;

    Upgrade::CharacterType toggleType{};
    int selectIndex = 1;
    CostumeState state;
    RadioButtonType selectRadioButtonType = RadioButtonType::LvUp_1;
};

}  // namespace asteron

#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/layout/prefab.h"
#include "items/model/equip_info.h"

namespace asteron {

class Button;
class CanvasGroup;
class CharEquipIcon;
class Image;
class Text;

/// The card of one hero's exclusive equipment. It upgrades by stars, and at the last grade by medal levels.
class CharEquipItemView : public Component {
    COMPONENT(CharEquipItemView, Component);

public:
    /// Hides the card for none.
    void Apply(const Row<CharEquipInfo>& equip);
    void Refresh();

    /// Stamps the medal onto the card.
    void CharEquipLevelUpDirection();

    std::function<void(const Row<CharEquipInfo>&)> onUpgrade;
    std::function<void(const Row<CharEquipInfo>&)> onLevelUp;

private:
    void DrawIcon();
    void SetCurStatUIs(bool forUpgrade);
    void SetNextStatUIs(bool forUpgrade);
    void DrawUpgradeButton();
    void DrawLevelUpButton();
    void LandMedal();
    void OnUpgradeClick();
    void OnLevelUpClick();

    Ref<Text> nameText;
    Ref<CharEquipIcon> itemIconUI;
    Ref<Node> lockObj;
    Ref<Node> lightObj;
    Ref<Node> medalObj;
    Ref<Text> medalLevelText;
    Prefab medalLevelUpEffectPrefab;

    std::vector<Ref<Text>> curStatUIs;
    Ref<Node> goArrow;
    Ref<Node> goNext;
    std::vector<Ref<Text>> nextStatUIs;

    Ref<Button> upgradeBtn;
    Ref<Image> upgradeBtnImg;
    Ref<Text> upgradeBtnText;

    Ref<CanvasGroup> levelUpCanvasGroup;
    Ref<Button> levelUpBtn;
    Ref<Text> levelUpBtnText;
    Ref<Text> levelUpBtnCostText;
    Ref<Text> charEquipCountText;
    Ref<Image> levelUpArrowImg;

    Row<CharEquipInfo> info;
};

}  // namespace asteron

#pragma once

#include <functional>

#include "engine/component.h"
#include "items/model/equip_info.h"

namespace asteron {

class Image;
class ParticleSystem;
class Text;

/// The card of one piece in the common tab's list. It only shows; the tab acts on its buttons.
class EquipItemView : public Component {
    COMPONENT(EquipItemView, Component);

public:
    using ItemCallback = std::function<void(const Row<EquipInfo>&)>;

    /// Draws another piece, or nothing for none.
    void Apply(const Row<EquipInfo>& item);
    /// Redraws its piece, and leaves the effects and the lifted button where they are.
    void Adjust();

    void DOActLevelUpEffect();
    void DOActClickEffect();
    void DOActEffectEnchant();

    /// Hides the button of a hundred levels.
    void OnClose();

    ItemCallback onCharEquipGachaClick;
    ItemCallback onEquipBtnClick;
    ItemCallback onEnchantBtnClick;
    ItemCallback on100LevelBtnClick;
    std::function<void(const Ref<EquipItemView>&, const Row<EquipInfo>&)> onLevelBtnClick;
    Action onLevelBtnUnClick;
    std::function<void(const Ref<EquipItemView>&)> onShow100LvBtn;
    Action onClose100LvBtn;

    Row<EquipInfo> equipInfo;
    /// The tab lifts it over the list while it shows.
    Ref<Node> lvUp100BtnObj;

private:
    void DrawIcon();
    void DrawStats();
    void DrawEnchantButton();
    void DrawLevelUpButton();
    void DrawEquipButton();
    void DrawLvUp100Cost();

    void OnLevelBtnClick();
    void OnLevelBtnUnClick();
    void On100LevelBtnClick();
    void OnEnchantBtnClick() { Report(onEnchantBtnClick); }
    void OnCharEquipGachaClick() { Report(onCharEquipGachaClick); }
    void OnEquipBtnClick();
    void Report(ItemCallback callback) const;

    Routine CoCheckShowLvUp100Btn();
    Routine CoEffectEnchant();

    Ref<Text> gradeText;
    Ref<Text> levelText;
    Ref<Node> lockObj;
    Ref<Node> effectObj;
    Ref<Image> clickImage;
    Ref<ParticleSystem> particleSystem;

    Ref<Text> itemNameText;
    Ref<Image> itemIconImage;
    Ref<Image> itemIconBgImg;
    Ref<Node> notiObj;

    Ref<Node> ownCheckObj;
    Ref<Text> ownStatText;
    Ref<Node> equipCheckObj;
    Ref<Text> equipStatText;

    Ref<Node> enchantObj;
    Ref<Text> enchantDescText;
    Ref<Text> enchantGradeText;
    Ref<Image> enchantBgImg;

    Ref<Node> levelUpObj;
    Ref<Node> levelUpBtnObj;
    Ref<Text> levelDescText;
    Ref<Text> levelCostText;
    Ref<Image> levelUpBgImg;
    Ref<Text> lvUp100CostText;

    Ref<Text> equipDescText;
    Ref<Image> equipBgImg;
    Ref<Node> goSpecialBtn;

    RoutineHandle coEffectEnchant;
    RoutineHandle coHold;
};

}  // namespace asteron

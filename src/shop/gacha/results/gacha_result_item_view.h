#pragma once

#include <string>

#include "base/color.h"
#include "base/event.h"
#include "core/schema/records/items.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"
#include "engine/sprite.h"

namespace asteron {

class BaseBuffCardUIInfo;
class Image;
class Text;

/// One drawn item. A layout has only the parts that its kind of gacha needs.
class GachaResultItemView : public Component {
    COMPONENT(GachaResultItemView, Component);

public:
    /// False for a buff card, which stays hidden until its fly-in.
    bool Apply(const S::DropStruct& item);

    /// The steps of the fly-in, in order; the last follows once `bValue1` and `bValue2` are set.
    void SetSaveOriginPos();
    void OnAct(bool isSkip);
    void OnSetSycnPosition();

    S::DropStruct reward;
    /// A rare item hides behind an effect until `isAction`; the reveal then calls `onAction` for the fanfare.
    bool isEquipRare = false;
    bool isPetRare = false;
    bool isAction = false;
    Action onAction;
    /// The card has its size back, and its place.
    bool bValue1 = false;
    bool bValue2 = false;

private:
    void ShowChip();
    void ShowEquip();
    void ShowCharEquip();
    void ShowRelic();
    void ShowCoupon();
    void ShowCard();
    void ShowPetItem();
    void ShowNameAndIcon(E::AtlasType atlas);
    void ShowGrade(const std::string& grade);
    void CountUp(const Ref<Text>& text);
    Routine CoCountUp(Ref<Text> text);

    void SetTextItemName(const std::string& text);
    void SetTextItemDesc(const std::string& text);
    void SetTextItemCount(const std::string& text);
    void SetSpriteItemIcon(Sprite sprite);
    /// Multiplies the icon's size.
    void SetScaleItemIcon(float scale);

    void SetEffectForEquip(const std::string& equipTID);
    void SetEffectForCharEquip();
    void SetEffectForPet(const std::string& petTID);
    void StartRareEffect(Color color, const Prefab& fanfare);
    Routine CoEquipEffect(Color color, Action secondPhase);
    void AddFirstEffect(Color color);
    void PlayFanfare(const Prefab& fanfare);

    void OnGachaItemClick();

    Ref<Node> contentRoot;
    Ref<Image> itemIcon;
    Ref<Image> gradeFrame;
    Ref<Text> gradeText;
    Ref<Text> itemNameText;
    Ref<Text> itemDescText;
    Ref<Text> itemCountText;
    Ref<Node> chipGroup;
    Ref<Node> cardGroup;
    Ref<Node> countGroup;
    Ref<Text> cardCountText;
    Ref<Text> heroNameText;
    Ref<Node> gradeBadge;
    Ref<BaseBuffCardUIInfo> cardFace;
    Prefab firstEffectPrefab;
    Prefab rareEffectPrefab;
    Prefab uniqueEffectPrefab;
    Ref<Image> ring;
    /// Whether the best pet pieces count as rare.
    bool isPieceEffect = false;
    Vector3 originPos;
};

}  // namespace asteron

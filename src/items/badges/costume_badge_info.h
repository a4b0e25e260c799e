#pragma once

#include <functional>
#include <vector>

#include "core/store/row.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class Image;
class Text;
struct PlayerCostumeData;

/// The owned costumes that take badges, the best first. The look of a higher grade waits until its hero has reached it.
std::vector<Row<PlayerCostumeData>> BadgeCostumes();

/// One badge: a slot of a costume, or the preview of what the board would give.
class CostumeBadgeInfo : public Component {
    COMPONENT(CostumeBadgeInfo, Component);

public:
    void Init(int totalAddValue, bool isSelect = false);
    /// Slams it onto its slot.
    void EquipTweenBadge();

    Action slotClickAction;

private:
    void OnBadgeSlotClick();

    Ref<Image> badgeImage;
    Ref<Text> totalValueText;
    Ref<Node> selectArrowObj;
    Prefab equipEffectPrefab;
};

/// The row of one costume: its three badges, the attack that they give and the bonus that their sum reaches.
class CostumeBadgeParentInfo : public Component {
    COMPONENT(CostumeBadgeParentInfo, Component);

public:
    static constexpr int kNoSlot = -1;

    void Init(const Row<PlayerCostumeData>& costume);
    /// Draws it with that slot selected; with `kNoSlot` the row is not the selected one.
    void Refresh(int selectedSlot);

    /// In percent.
    int TotalAttackValue() const;

    /// The row was tapped, or one of its slots.
    Action onSelectAction;
    std::function<void(int slot)> onSlotClick;
    Row<PlayerCostumeData> playerCostumeData;
    std::vector<Ref<CostumeBadgeInfo>> badgeInfoList;

private:
    void OnButtonClick() { onSelectAction(); }

    Ref<Image> bgImage, bonusBadgeImage, charRectImage;
    Ref<Text> costumeNameText, totalAttackValueText, finalAttackValueText;
};

}  // namespace asteron

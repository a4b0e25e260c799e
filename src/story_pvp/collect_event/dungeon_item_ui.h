#pragma once

#include <functional>

#include "core/store/rows.h"
#include "engine/component.h"

namespace asteron {

struct CollectEventDungeonInfoData;
class Image;
class Text;

/// One stage in the list of the event's dungeon.
class CollectEventDungeonItemUI : public Component {
    COMPONENT(CollectEventDungeonItemUI, Component);

public:
    using Dungeon = Row<CollectEventDungeonInfoData>;

    void Apply(Dungeon dungeon, bool isSelected);
    void Clear();
    void OnSelect(bool isSelected) { Apply(dungeonInfoData, isSelected); }

    void OnDungeonItemClick();
    /// The button that shows the odds of its rewards.
    void OnNoti();

    std::function<void(const Dungeon&)> onNoti;
    std::function<void(const Dungeon&)> onSelect;
    Dungeon dungeonInfoData;
    /// The player has too few clears for it.
    bool isLock = false;
    bool isSelect = false;

private:
    void ShowStage(Text& number, Text& condition, Image& reward) const;

    Ref<Node> go_NormalGroup;
    Ref<Text> label_NormalGroup_No;
    Ref<Text> label_NormalGroup_Condition;
    Ref<Image> sprite_NormalGroup_Reward;
    Ref<Node> go_SelectGroup;
    Ref<Text> label_SelectGroup_No;
    Ref<Text> label_SelectGroup_Condition;
    Ref<Image> sprite_SelectGroup_Reward;
    Ref<Node> sprite_Lock;
};

}  // namespace asteron

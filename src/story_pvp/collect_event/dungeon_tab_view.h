#pragma once

#include "engine/layout/prefab.h"
#include "story_pvp/collect_event/collect_event_popup.h"

namespace asteron {

struct CharacterData;
class CollectEventDungeonItemUI;
class OptimizePool;
struct PlayerCharacterData;
class RectCharacterView;
class RecyclingList;
class ScrollView;
class TeamSettingCharacterView;

/// The page on which a stage of the event's dungeon and a team for it are chosen. The team is only saved at the start.
class CollectEventDungeonTabView : public CollectEventPage {
    COMPONENT(CollectEventDungeonTabView, CollectEventPage);

public:
    static constexpr int EVENT_COLLECT_PRESET_NUM = 3;

    void Refresh();
    void OnInGameStartClick();

private:
    using Dungeon = Row<CollectEventDungeonInfoData>;
    using Hero = Row<PlayerCharacterData>;

    /// A hero's card.
    struct DataSet {
        Hero playerCharacterData;
        Row<CharacterData> characterData;
        BigInteger power;
    };

    void Init() override;
    void SetStatic();

    void SetDungeonItemUIs();
    void OnSelect(const Dungeon& dungeon);
    void OnAutoSelect();
    static void OnNoti(const Dungeon& dungeon);

    void ListHeroes();
    void SetCell(RectCharacterView& card, int index);
    void InitPreset();
    void ToggleHero(const Hero& hero);
    void RefreshSlots();
    /// None when the hero is in no slot.
    Ref<TeamSettingCharacterView> SlotOf(const Hero& hero) const;
    Ref<TeamSettingCharacterView> FirstFreeSlot() const;

    /// The id of the text that tells why the dungeon cannot be entered; empty when it can.
    std::string Obstacle() const;
    Routine CoMoveCollectEvent();

    Ref<RecyclingList> scroll;
    std::vector<Ref<TeamSettingCharacterView>> characterViewList;
    Prefab goPrefab;
    Ref<Node> goRoot;
    Ref<ScrollView> scrollRect;
    Ref<Image> sprite_EventIcon_Large;
    Ref<Image> sprite_EventIcon_Small;
    Ref<Text> label_DungeonSkillDesc;
    Ref<Text> label_DungeonNeedMoneyDesc;
    Ref<Text> label_NeedCoinCountForPlay;
    Ref<Text> label_PlayCount;

    std::vector<DataSet> dataSetList;
    std::vector<Ref<CollectEventDungeonItemUI>> dungeonItemUIs;
    Dungeon selectDungeon;
    Ref<OptimizePool> goPool;
};

}  // namespace asteron

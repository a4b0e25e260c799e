#pragma once

#include <string>
#include <vector>

#include "engine/layout/prefab.h"
#include "items/costumes/costume_state.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/states/state_manager.h"

namespace asteron {

class CommonCharToggleGroup;
class CostumeItemView;
class OptimizePool;
class ScrollView;
class Text;

/// The costume tab: the costumes of one hero at a time, what all of them give, and the exchange of kills for skeins.
class CostumeTabView : public Component, public IState {
    COMPONENT(CostumeTabView, Component);

public:
    /// Always starts on the main hero, and with the guide until the tutorial is done.
    void Enter() override;
    void Execute() override {}
    void Exit() override;

    Action onMoveCostumeShop;

private:
    void Init();
    void OnEnterToggleInfo(Upgrade::CharacterType type);
    void RefreshCards();
    void RefreshUI();

    void OnEquip(const CostumeState& costume);
    void OnLevelUp(const CostumeState& costume);
    void OnLevelUp10(const CostumeState& costume);
    void OnChangeSlot(const CostumeState& costume);
    void OnTutorial();
    void OnChangeSkein();

    Routine CoEquip(CostumeState costume);
    Routine CoLevelUp(Row<PlayerCostumeData> costume, int count);
    Routine CoChangeSlot(CostumeState costume);
    Routine CoTutorial();
    Routine CoChangeSkein();
    void StopReel(const std::string& costumeId);

    Ref<CommonCharToggleGroup> filterGroupUI;
    Ref<ScrollView> scroll;
    Prefab goPrefab;
    Ref<Node> goRoot;
    Ref<Text> label_Skein, label_KillCount, label_KillReward, label_CostumeStat, label_CostumeBonusStat;

    Ref<OptimizePool> goPool;
    std::vector<Ref<CostumeItemView>> lstItemUIs;
};

}  // namespace asteron

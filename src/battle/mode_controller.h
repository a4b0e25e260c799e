#pragma once

#include "engine/component.h"

namespace asteron {

enum class BattleMode { None, Stage, Story, RushTower, GoldLand, DealRank, CollectEvent, PvP };

/// The controller of a fighting scene, as the shared battle code sees it. A scene has at most one. Units, skills and
/// the enemy side ask it instead of the modes' own classes, so a mode adds its controller and changes none of them.
class ModeController : public Component {
    COMPONENT(ModeController, Component);

public:
    /// None outside the fighting scenes.
    static Ref<ModeController> Current() { return current; }
    static BattleMode CurrentMode() { return current ? current->Mode() : BattleMode::None; }
    static bool Is(BattleMode mode) { return CurrentMode() == mode; }

    /// The stage, the gold land, the deal rank and the collect event, in which heroes attack by the same routine.
    static bool IsMainBattle();

    virtual BattleMode Mode() const = 0;

    /// The run has ended, so nothing takes damage any more.
    virtual bool IsGameOver() const { return false; }

    /// False while a story shows its panels.
    virtual bool IsFighting() const { return true; }

protected:
    /// An override calls this first.
    void Awake() override { current = this; }

private:
    static inline Ref<ModeController> current;
};

}  // namespace asteron

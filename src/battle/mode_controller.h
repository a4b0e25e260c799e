#pragma once

#include <string>
#include <vector>

#include "core/schema/enums.h"
#include "engine/component.h"

namespace asteron {

class BaseCharacterInfo;
class PvPUnit;

namespace S {
struct StoryFlowStruct;
}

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

    /// The enemy that the heroes are fighting; none between enemies and outside a fight.
    static Ref<BaseCharacterInfo> CurrentTarget() {
        return current ? current->TargetEnemy() : Ref<BaseCharacterInfo>();
    }

    /// Whether hits are ignored just now, because the stage is paused or the run has ended.
    static bool IsHalted() { return current && (current->IsBattlePause() || current->IsGameOver()); }
    /// Whether the enemy takes no hits just now: the fight is halted, or a story holds it to show its panels.
    static bool HoldsHits() { return IsHalted() || (current && !current->IsFighting()); }

    /// The pet preset whose pet helps in this mode; `None` in the story, the collect event and PvP.
    static E::PetPresetType CurrentPetPreset();

    virtual BattleMode Mode() const = 0;

    /// The run has ended, so nothing takes damage any more.
    virtual bool IsGameOver() const { return false; }

    /// False while a story shows its panels.
    virtual bool IsFighting() const { return true; }

    /// The stage pauses between fights. `ResumeBattle` ends the pause when a bought potion revives the team.
    virtual bool IsBattlePause() const { return false; }
    virtual void PauseBattle() {}
    virtual void ResumeBattle() {}

    /// The stage's boss: its summon is reserved, it has fallen, or its time has run out.
    virtual void SetActiveReserveObj(bool /*isActive*/) {}
    virtual void StageClear() {}
    virtual void ShowTimeOver() {}

    /// Leaves the scene, or reloads it, behind the curtain.
    virtual void SceneChange(const std::string& /*sceneName*/) {}

    /// The icon to which dropped gold flies, where the scene shows one.
    virtual Ref<Node> GoldCounter() const { return nullptr; }

    /// The stage's automations; the other modes are played by hand.
    virtual bool IsSkillAuto() const { return false; }
    virtual bool IsBossAuto() const { return false; }
    virtual bool IsFeverAuto() const { return false; }
    virtual bool IsPotionAuto() const { return false; }

    /// Redraws the wallet, where the scene shows one.
    virtual void RefreshWealthUI() {}

    /// The target of the scene's enemy manager.
    virtual Ref<BaseCharacterInfo> TargetEnemy() const;

    /// The team's health is gone in the gold land, the deal rank or the collect event: the mode ends its run.
    virtual void OnTeamDefeated() {}

    /// An enemy has died outside the stage. The story counts it; the other modes bring the next one or end their run.
    virtual void OnEnemyKilled() {}

    /// The `EnemyData` id of the enemy that the deal rank or the collect event is at, and its place in their line-up.
    virtual std::string CurEnemyId() const { return {}; }
    virtual int CurEnemyIndex() const { return 0; }

    /// The story's next scripted event, null when none is left; `PlayFlow` plays it.
    virtual const S::StoryFlowStruct* NextStoryFlow() const { return nullptr; }
    virtual void PlayFlow() {}
    virtual void StoryClear() {}
    /// The story's time has run out: `IsGameOver` holds from now on.
    virtual void OnStoryTimeOver() {}

    /// The story's episode.
    virtual int StoryId() const { return 0; }

    /// The collect event's factor on the rate at which skill gauges fill.
    virtual float SkillChargeSpeed() const { return 1; }

    /// The deal rank credits the next hit to the hero of this `CharacterData` id.
    virtual void SetRecentAttacker(const std::string& /*characterId*/) {}

    /// One side of a PvP replay, by slot.
    virtual std::vector<Ref<PvPUnit>> PvPUnits(E::PvPTeam /*team*/) const { return {}; }

    /// The team's health is gone on the stage or in a story, where the heroes fight on weakened.
    bool isEmptyHealth = false;

protected:
    /// An override calls this first.
    void Awake() override { current = this; }

private:
    static inline Ref<ModeController> current;
};

}  // namespace asteron

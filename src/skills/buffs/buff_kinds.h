#pragma once

#include "skills/framework/base_buff.h"
#include "skills/patterns/skill_effects.h"

namespace asteron {

/// What every kind of buff does: it is listed, runs its time (or, in a PvP replay, its turns), and takes its effects
/// with it when it ends. What it means to the damage formula comes from its type.
class BuffKind : public BaseBuff {
    COMPONENT(BuffKind, BaseBuff);

public:
    void Cast() override;
    void FinishBuffTime() override;

protected:
    /// Makes the kind's effects and icon. A PvP replay shows them only for a kind that says so.
    virtual void Show() {}
    virtual bool ShowsInPvP() const { return false; }

    /// Draws the icon, if there is one, with its stacks from the second on.
    void DrawIcon(Color background, std::string_view iconName);

    OwnedEffects effects;

private:
    bool hasEnded = false;
};

/// A buff that acts at each full second of its time, the last included.
class TickingBuff : public BuffKind {
    COMPONENT(TickingBuff, BuffKind);

public:
    void StartBuffTime(float time) override;

protected:
    /// False puts the tick off to the next step.
    virtual bool Tick() = 0;

private:
    Routine CoDotDamage(float time);
};

}  // namespace asteron

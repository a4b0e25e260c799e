#pragma once

#include <string>

#include "base/big_integer.h"
#include "base/color.h"
#include "core/schema/enums.h"
#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class BaseCharacterInfo;
class Image;
class Text;

/// A buff's icon beside its hero's HUD cell.
class BuffUIInfo : public Component {
    COMPONENT(BuffUIInfo, Component);

public:
    BuffUIInfo& SetColorBg(Color color);
    BuffUIInfo& SetImageIcon(Sprite sprite);
    /// The share of its time that has passed.
    BuffUIInfo& SetGauge(float per);
    BuffUIInfo& SetTextOverlap(std::string value);

    Ref<Image> bgImage;
    Ref<Image> iconImage;
    Ref<Image> gaugeImage;
    Ref<Text> overlapText;
};

/// A timed effect on a unit, as a component on that unit's node: add it, set it up and call `Cast` once. Skill data
/// names a kind as layouts name a component, so a kind needs only its `COMPONENT` and `DESCRIBE`.
class BaseBuff : public Component {
    COMPONENT(BaseBuff, Component);

public:
    BaseBuff& SetKey(std::string key);
    BaseBuff& SetTarget(const Ref<BaseCharacterInfo>& unit);
    BaseBuff& SetAttacker(const Ref<BaseCharacterInfo>& unit);
    BaseBuff& SetBuffTime(float seconds);
    BaseBuff& SetBuffTurn(int turn);
    BaseBuff& SetBuffType(E::BuffType type);
    /// The value of one stack.
    BaseBuff& SetBuffValue(float value);
    /// The most stacks; a buff that is never given this does not stack.
    BaseBuff& SetOverlap(int value);
    BaseBuff& SetPvPMode();
    BaseBuff& SetDotTotalDamage(BigInteger damage);

    /// Joins the target's list. A kind goes on to call `StartBuffTime`, unless it is in a PvP replay.
    virtual void Cast();
    virtual void StartBuffTime(float time);
    /// Leaves the list, and goes with its icon at the end of the frame.
    virtual void FinishBuffTime();
    virtual void RefreshBuffUI() {}

    /// A second cast: the time or the turns start over, and a stack is added while there is room.
    void ResetBuffTime();
    void ResetBuffTurn();

    /// One turn of a PvP replay has begun; the buff may end.
    void IncreaseTurn();

    /// Casts of one key stack; buffs of one type add up.
    std::string buffKey;
    E::BuffType buffType{};
    Ref<BaseCharacterInfo> target;
    /// None in a PvP replay, and once that hero has left the team.
    Ref<BaseCharacterInfo> attacker;
    Ref<BuffUIInfo> buffUIInfo;
    RoutineHandle buffTimeCoroutine;
    float buffTime = 0;
    /// Seconds since the last cast.
    float buffCheckTime = 0;
    int buffTurn = 0;
    int curBuffTurn = 0;
    bool isPvPMode = false;
    float firstBuffValue = 0;
    float curOverlap = 0;
    /// The sum of the stacks, as a fraction: 0.1 is 10 %.
    float buffValue = 0;
    int overlap = 0;
    BigInteger dotTotalDamage;

private:
    Routine CoBuffTime(float time);
    void AddStack();
};

}  // namespace asteron

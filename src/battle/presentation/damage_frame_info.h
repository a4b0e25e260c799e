#pragma once

#include <string>

#include "base/big_integer.h"
#include "core/schema/enums.h"
#include "engine/component.h"
#include "engine/tween/tween.h"

namespace asteron {

class Image;
class Text;

/// A number that floats up from a hit and then goes back to the pool "DamageFrame".
///
///     DamageFrameInfo::Pop()->SetDirection(E::Direction::Left).Show(damage, E::Target::Player, position, ...);
class DamageFrameInfo : public Component {
    COMPONENT(DamageFrameInfo, Component);

public:
    /// Off, no number is shown.
    static inline bool isShowDamageFont = true;

    /// Reads the stored setting; once, before the first scene.
    static void Init();

    /// One from the scene's pool.
    static Ref<DamageFrameInfo> Pop();

    /// `Left` mirrors the flight.
    DamageFrameInfo& SetDirection(E::Direction direction);

    /// `attribute` is the attacker's when it has the advantage, else `None`.
    void Show(const BigInteger& damage, E::Target target, Vector2 startPos, bool isCritical, bool isSuperCritical,
              E::Attribute attribute);
    void ShowHpPer(float hpPer, E::Target target, Vector2 startPos);
    void ShowShieldPer(int shieldPer, E::Target target, Vector2 startPos);

    void SetActiveSuperCriticalUIGroup(bool isActive);

    struct Look;

private:
    void OnDisable() override;

    bool ReturnIfSwitchedOff();
    void ShowPercent(const std::string& text, Color color, float x);
    void Launch(const std::string& text, const Look& look, Vector2 startPos, int minTilt, float fadeDelay);
    void SetAlpha(float alpha);

    Ref<Text> damageText;
    /// Tilted and mirrored for each number; its child marks where the number flies to.
    Ref<Node> frameMoveTargetParentTr;
    Ref<Node> frameMoveTargetTr;
    /// Its node is the part that flies and pulses.
    Ref<Image> superCriticalBgImage;
    Ref<Text> superCriticalMarkText;
    Tween alphaTweener;
    E::Direction dir = E::Direction::Right;
};

}  // namespace asteron

// The kinds of buff that any skill may use. Those of one hero's skills are in that hero's file.
#include "skills/buffs/buff_kinds.h"

#include <algorithm>

#include "base/format.h"
#include "battle/mode_controller.h"
#include "battle/units/base_character_info.h"
#include "core/rules/fixed_point.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "ui/display_sprites.h"

namespace asteron {
namespace {

/// A second, less the error of summing its steps, which would cost a buff its last tick.
constexpr float kTickDue = 0.999f;

constexpr int kStunFrames = 3;
constexpr float kStunFrameSeconds = 0.1f;
constexpr float kStunStarsHeight = 5.2f;

}  // namespace

DESCRIBE(BuffKind) {}

void BuffKind::Cast() {
    BaseBuff::Cast();
    if (!isPvPMode) {
        StartBuffTime(buffTime);
    }
    if (!hasEnded && (!isPvPMode || ShowsInPvP())) {
        Show();
    }
}

void BuffKind::FinishBuffTime() {
    hasEnded = true;
    BaseBuff::FinishBuffTime();
    effects.DestroyAll();
}

void BuffKind::DrawIcon(Color background, std::string_view iconName) {
    if (buffUIInfo) {
        buffUIInfo->SetColorBg(background)
            .SetGauge(0)
            .SetImageIcon(CommonUtil::GetSprite(iconName, E::AtlasType::SkillUI))
            .SetTextOverlap(curOverlap > 1 ? ToString(curOverlap) : "");
    }
}

DESCRIBE(TickingBuff) {}

void TickingBuff::StartBuffTime(float time) {
    buffTimeCoroutine = StartRoutine(CoDotDamage(time));
}

Routine TickingBuff::CoDotDamage(float time) {
    buffCheckTime = 0;
    for (float sinceTick = 0; buffCheckTime < time;) {
        co_await NextFixedStep();
        buffCheckTime += Time::kFixedDelta;
        sinceTick += Time::kFixedDelta;
        if (buffUIInfo) {
            buffUIInfo->SetGauge(buffCheckTime / time);
        }
        if (sinceTick >= kTickDue && Tick()) {
            sinceTick -= 1;
        }
    }
    FinishBuffTime();
}

/// A kind that is only listed.
#define PLAIN_BUFF(Kind)           \
    class Kind : public BuffKind { \
        COMPONENT(Kind, BuffKind); \
    };                             \
    DESCRIBE(Kind) {}

PLAIN_BUFF(BuffCritChanceInc)
PLAIN_BUFF(BuffDamageInc)
PLAIN_BUFF(BuffDefenceZero)
PLAIN_BUFF(BuffGetDamageDec)
PLAIN_BUFF(BuffGetDamageInc)
PLAIN_BUFF(BuffGetDamageIncIvanPortal)

/// No buff, despite its name: data that names it attaches it, and nothing happens.
class BuffDotDamageFireStone : public Component {
    COMPONENT(BuffDotDamageFireStone, Component);
};

DESCRIBE(BuffDotDamageFireStone) {}

/// Deals `dotTotalDamage` in equal ticks.
class BuffDotDamage : public TickingBuff {
    COMPONENT(BuffDotDamage, TickingBuff);

    void StartBuffTime(float time) override {
        if (CommonUtil::Round4(time) > 0) {
            tickDamage = CommonUtil::Divide(dotTotalDamage, time);
        }
        attackerId = attacker->id;
        attribute = attacker->attribute;
        TickingBuff::StartBuffTime(time);
    }

    bool Tick() override {
        if (target->curHp <= 0) {
            return false;
        }
        const Vector2 point = target->IsEnemy() ? BaseCharacterInfo::GetEnemyDamageFramePos(target) : Vector2{};
        ModeController::Current()->SetRecentAttacker(attackerId);
        target->GetDamage(tickDamage, false, false, point, attribute, E::Direction::Left);
        return true;
    }

    BigInteger tickDamage;
    /// Kept here, since the burn goes on when its hero leaves the team.
    std::string attackerId;
    E::Attribute attribute{};
};

DESCRIBE(BuffDotDamage) {}

/// Stars circle over the stunned unit.
class BuffStun : public BuffKind {
    COMPONENT(BuffStun, BuffKind);

    void Show() override {
        const Ref<SpriteRenderer> stars = effects.CreateSprite("StunSprite", {}, node);
        // On the head of a short unit, and still on screen over a tall one.
        const float height = std::min(target->BodyHeight(), kStunStarsHeight);
        stars->node->SetPosition(node->Position() + Vector3(0, height, kEffectDepth));
        StartRoutine(CoShowStunEffect(stars));
    }

    static Routine CoShowStunEffect(Ref<SpriteRenderer> stars) {
        for (int frame = 0; stars; frame = (frame + 1) % kStunFrames) {
            stars->SetSprite(Sprite::Find(fmt::format("Images/NoAtlas/stun_{:02}", frame + 1)));
            co_await Seconds(kStunFrameSeconds);
        }
    }
};

DESCRIBE(BuffStun) {}

class BuffStunSuBakDo : public BuffStun {
    COMPONENT(BuffStunSuBakDo, BuffStun);

    bool ShowsInPvP() const override { return true; }
};

DESCRIBE(BuffStunSuBakDo) {}

}  // namespace asteron

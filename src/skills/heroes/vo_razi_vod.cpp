// VoRaziVod, the kicker: a dance through the enemy, and kicks that stun.
#include <array>
#include <numeric>
#include <vector>

#include "battle/mode_controller.h"
#include "battle/units/pvp_unit.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/skill_text.h"

namespace asteron {
namespace {

constexpr const char* kHitPool = "SuBakDoHitEffect";
constexpr const char* kKickEffect = "SuBakDoKickEffect";

constexpr float kCountdownSeconds = 1.5f;
// On the stage the dance runs through this fixed point and does not follow the target's node. Its
// depth already fits DancePoint: a y of -3 gives a z of -0.3.
constexpr Vector3 kStageAim{3.3f, -3, -0.3f};
constexpr float kMoveSpeed = 50;
constexpr int kPasses = 6;
constexpr float kHighAimRise = 1;
constexpr float kRunOnDistance = 5;
constexpr float kBackOffDistance = 2;
constexpr float kHighTilt = 27;
constexpr float kHighReturnTilt = -23;

/// Of a pass's four moves: to the enemy, beyond it, back to it, and away from it.
using MoveSeconds = std::array<float, 4>;

// The first pass lasts 0.45 seconds in all and a later one 0.3, because the first has to cover the
// longer way from the hero's own place.
constexpr MoveSeconds kFirstReplayPass{0.2f, 0.1f, 0.1f, 0.05f};
constexpr MoveSeconds kLaterReplayPass{0.05f, 0.1f, 0.1f, 0.05f};
constexpr float kReplayRestSeconds = 0.5f;

constexpr Vector3 kStunKickPosition{1.6f, 2.7f, -1};

// Ties depth to height, so z changes along with y as the dancer moves: y = -2 gives z = -0.2.
Vector3 DancePoint(Vector2 point) {
    return {point, point.y * 0.1f};
}

/// One dash through the enemy and back. Every second one takes the high line.
struct Pass {
    // Worked example for pass 0, from (-3, -3) to an enemy at (3.3, -3): the direction is (1, 0),
    // so beyond lies at x = 8.3 and end at x = 1.3, on the near side again. Odd passes aim one
    // unit higher. The direction is normalised with its depth before z is dropped, so on a high
    // pass the flat steps come out slightly shorter than the constants.
    Pass(int number, Vector3 from, Vector3 enemyPos) : isUpMove(number % 2 == 1) {
        aim = isUpMove ? DancePoint({enemyPos.x, enemyPos.y + kHighAimRise}) : enemyPos;
        const Vector2 direction = (aim - from).Normalized().Flat();
        beyond = DancePoint(aim.Flat() + direction * kRunOnDistance);
        end = DancePoint(aim.Flat() - direction * kBackOffDistance);
    }

    // Measures from the aim, not from the dancer, which works because every move of a pass starts
    // or ends at the aim. Depth is ignored. Five units at speed 50 take 0.1 seconds.
    float SecondsTo(Vector3 point) const { return (point - aim).Flat().Length() / kMoveSpeed; }

    bool isUpMove;
    Vector3 aim;
    Vector3 beyond;
    Vector3 end;
};

const MoveSeconds& ReplaySeconds(int pass) {
    return pass == 0 ? kFirstReplayPass : kLaterReplayPass;
}

/// Adds a pass to the dance, with a hit each time that the dancer crosses the enemy.
void DoMoveAction(Tween& dance, const BaseCharacterInfo& dancer, const Pass& pass, const MoveSeconds& seconds,
                  const Action& hit) {
    // The callbacks run long after this function has returned, so they hold their own copies of
    // the node, the body and the angle. Only tilt itself captures by reference, and it is called
    // solely while the sequence is being built.
    const Ref<Node> node = dancer.node;
    // Flips whatever scale the node has at that moment. A complete pass turns twice and so ends
    // facing the way it began.
    const auto turnAround = [node] { node->SetScale(node->Scale() * Vector2{-1, 1}); };
    // Low passes get an angle of 0 instead of no callback, which also clears the tilt that the
    // high pass before them left behind.
    const auto tilt = [&](float degrees) {
        return [body = dancer.idleSpineParentObj, angle = pass.isUpMove ? degrees : 0] { body->SetRotation(angle); };
    };
    dance.AppendCallback(tilt(kHighTilt))
        .Append(Tween::Move(node, pass.aim, seconds[0]))
        .AppendCallback(hit)
        .Append(Tween::Move(node, pass.beyond, seconds[1]))
        .AppendCallback(turnAround)
        .AppendCallback(tilt(kHighReturnTilt))
        .Append(Tween::Move(node, pass.aim, seconds[2]))
        .AppendCallback(hit)
        .Append(Tween::Move(node, pass.end, seconds[3]))
        .AppendCallback(turnAround);
}

}  // namespace

/// Six passes, twelve hits, and the skill's buffs with every one.
class SuBakDo : public ReturningSkill {
public:
    SuBakDo() : ReturningSkill({{kHitPool}}) {}

private:
    std::optional<float> FixedTime() const override { return kCountdownSeconds; }

    Routine CoSkill(float) override {
        // ReturningSkill stores baseCharacterPos only after it has started this routine. Waiting a
        // frame ensures that the position is there before the first pass is planned from it.
        co_await NextFrame();
        BeginDance();
        ShowEffect(shadowEffectObj, "SuBakDoShadowEffect");

        // The sequence belongs to the hero's node, not to this skill, so the callback checks that
        // the skill still exists before it uses it.
        const Action hit = [self = Ref<SuBakDo>(this)] {
            if (self) {
                self->HitSuBakDo();
            }
        };
        Tween dance = Tween::Sequence(attacker->node);
        Vector3 from = baseCharacterPos;
        for (int number = 0; number < kPasses; ++number) {
            // Each pass starts where the previous one ended. With kStageAim, pass 0 coming in
            // level from the left ends at (1.3, -3), and pass 1 then climbs from there to (3.3,
            // -2), about 2.24 units or 0.045 seconds.
            const Pass pass(number, from, kStageAim);
            const float across = pass.SecondsTo(pass.beyond);
            DoMoveAction(dance, *attacker, pass, {pass.SecondsTo(from), across, across, pass.SecondsTo(pass.end)}, hit);
            from = pass.end;
        }
        co_await dance;
    }

    void HitSuBakDo() {
        if (const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget()) {
            // The buffs go on before the hit is rolled. SkillHit looks the target up again and
            // gives no point without one, so value() relies on the check above.
            CastBuff(skillStruct.stage_buffs, target);
            SpawnEffect(kHitPool, SkillHit().value());
        }
    }

    void RestoreHero() override {
        // The base goes first: it kills the tweens and puts the hero back, so no turn or tilt
        // callback can undo the lines below.
        ReturningSkill::RestoreHero();
        const Vector2 scale = attacker->node->Scale();
        // A dance broken off between the two turns of a pass leaves x negative. Taking the
        // absolute value makes him face forward from either state, where another flip would be
        // right in only one of them.
        attacker->node->SetScale({std::abs(scale.x), scale.y});
        EndDance();
    }

    Routine CoReplay(PvPTurn begun) override {
        // The hit callback and this routine both need the turn, so it moves into shared ownership
        // and lives until the last of them lets go of it.
        const auto turn = std::make_shared<PvPTurn>(std::move(begun));
        turn->MarkActor();
        co_await CoDelay(kReplayLeadIn, true);
        BeginDance();
        turn->MarkTarget();

        const Action hit = [self = Ref<SuBakDo>(this), turn] {
            // Once the target's node is inactive the remaining hits do nothing, but the dance
            // still plays to its end, which keeps the turn's length constant.
            if (self && turn->target->node->IsActive()) {
                self->CastPvPBuff(self->skillStruct.pvp_buffs, turn->target);
                turn->LandHit();
            }
        };
        Tween dance = Tween::Sequence(attacker->node);
        for (int number = 0; number < kPasses; ++number) {
            // Unlike on the stage, every pass is planned from the base position. This affects only
            // the direction of the run, since the durations come from the table and not from the
            // distance.
            const Pass pass(number, GetBasePos(turn->flow), GetMovePos(turn->flow, 0));
            DoMoveAction(dance, *attacker, pass, ReplaySeconds(number), hit);
        }
        co_await dance;
        // RestoreHero is not used here, because baseCharacterPos is set only by a cast on the
        // stage and a replay never goes through StartSkillTime.
        EndDance();
        turn->End();
    }

    void BeginDance() {
        Play(kSkillState);
        attacker->shadowObj->SetActive(false);
        ShowEffect(kickEffectObj, kKickEffect);
    }

    // Creates the effect on first use and afterwards only switches it on again. The reference lets
    // the new node land in the caller's member. As a child of the body, the effect tilts along
    // with it.
    void ShowEffect(Ref<Node>& effect, std::string_view name) {
        if (!effect) {
            effect = effects.Create(name, attacker->idleSpineParentObj);
        }
        effect->SetActive(true);
    }

    void EndDance() {
        attacker->shadowObj->SetActive(true);
        // The last pass, number 5, is a high one and ends at the return tilt of -23, so even a
        // finished dance needs this reset.
        attacker->idleSpineParentObj->SetRotation(0);
        for (const Ref<Node>& effect : {kickEffectObj, shadowEffectObj}) {
            // Either effect may not exist: a replay never creates the shadow effect, and a cast
            // stopped during its first frame has created neither.
            if (effect) {
                effect->SetActive(false);
            }
        }
    }

    // Must cover all that CoReplay plays: 0.45 + 5 * 0.3 = 1.95 seconds of dancing, 0.1 of lead-in
    // and 0.5 of rest, 2.55 in total. It reads the same table as the dance, so a changed pass time
    // carries over.
    float GetPvPSkillTime() override {
        float seconds = 0;
        for (int pass = 0; pass < kPasses; ++pass) {
            seconds = std::accumulate(ReplaySeconds(pass).begin(), ReplaySeconds(pass).end(), seconds);
        }
        return seconds + kReplayLeadIn + kReplayRestSeconds;
    }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillBuffStruct buff = SkillText::Buff(sStruct.stage_buffs, "BuffGetDamageIncSuBakDo");
        return SkillText::Describe(skillData, SkillText::Attack(sStruct), buff.act_time, SkillText::Percent(buff));
    }

    Ref<Node> kickEffectObj;
    Ref<Node> shadowEffectObj;
};

REGISTER_SKILL(SuBakDo);

/// An attack may stun the enemy, and his foot glows while the last one did. The unit itself scales his hits on an enemy
/// that he has stunned.
class VoRaziVodStun : public HeroSkill {
    // One glow on his figure, which tilts with it through the dance, and one on the frames that stand in for the
    // figure while he fights in a flurry.
    void Init() override {
        HeroSkill::Init();
        suBakDoKickEffectObjs.push_back(effects.Create(kKickEffect, attacker->idleSpineParentObj, kStunKickPosition));
        if (attacker->spriteRenderer) {
            suBakDoKickEffectObjs.push_back(
                effects.Create(kKickEffect, attacker->spriteRenderer->node, kStunKickPosition));
        }
    }

    void TriggerCheck(std::string_view trigger) override {
        if (trigger != SkillTrigger::kAttack) {
            return;
        }
        if (!RollsOnAttack(trigger)) {
            // A failed roll puts the glow out, so it never outlasts the attack after the one that
            // lit it.
            ShowKick(false);
            return;
        }
        // Read only after a successful roll, since front() needs a list with an entry. Only the
        // first passive's buffs are used.
        const std::vector<S::SkillBuffStruct>& buffs = attackTriggerPassiveList.front().buffs;
        // With no target or no buffs, the glow stays as the previous attack left it.
        if (const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget(); target && !buffs.empty()) {
            CastBuff(buffs, target);
            ShowKick(true);
        }
    }

    void ShowKick(bool isShown) {
        for (const Ref<Node>& glow : suBakDoKickEffectObjs) {
            if (glow) {
                glow->SetActive(isShown);
            }
        }
    }

    void FinishSkillTime() override { RemoveObjects(); }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const S::SkillPassiveStruct passive = SkillText::Passive(sStruct, "VoRaziVodStun");
        return SkillText::Describe(skillData, passive.per,
                                   SkillText::Buff(passive.buffs, "BuffStunVoRaziVodAttack").act_time,
                                   SkillText::Range(passive.value_min, passive.value_max));
    }

    std::vector<Ref<Node>> suBakDoKickEffectObjs;
};

REGISTER_SKILL(VoRaziVodStun);

}  // namespace asteron

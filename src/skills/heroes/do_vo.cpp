// DoVo hides in the shadows, and heals the team as she fights.
#include "battle/effects/effect_tweeners.h"
#include "battle/team/hero_team.h"
#include "battle/units/colleague_info.h"
#include "core/rules/small_helpers.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"
#include "skills/buffs/buff_kinds.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/skill_text.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {
namespace {

// Covers an active skill that hides the team, the look of the buff that goes with it, and a
// passive that heals on attacks. In a stage the skill casts its team buffs and shows an aura,
// while a PvP replay runs the same steps between the marks of its turn. The buff kind tints its
// unit when shown and puts plain colours back when its time is up. The passive heals the team with
// one call and then floats a text over each unit.
constexpr const char* kAuraPool = "PerfectHideAuraEffect";
constexpr float kAuraDepth = 1;
constexpr float kHideSeconds = 2;
constexpr float kTurnSeconds = 2.1f;
constexpr Color kHiddenTint = Color::Bytes(171, 186, 255);

constexpr const char* kHealTextPool = "RecoveryHpEffect";
constexpr int kHealTexts = 6;
constexpr float kHealTextHeight = 2;
/// The healer's own text stands where she is about to strike.
constexpr float kHealerTextShift = 2;

}  // namespace

/// The look of a unit that cannot be hit.
class BuffImmunePerfectHide : public BuffKind {
    COMPONENT(BuffImmunePerfectHide, BuffKind);

    bool ShowsInPvP() const override { return true; }

    void Show() override {
        // A unit may lack this renderer, and then gets just the shadow on its spine parent, which
        // is created in either case.
        if (target->spriteRenderer) {
            effects.Create("PerfectHideShadowEffect", target->spriteRenderer->node);
        }
        effects.Create("PerfectHideShadowEffect", target->idleSpineParentObj);
        Shade(kHiddenTint, ColleagueInfo::kHiddenFlash);
    }

    void FinishBuffTime() override {
        BuffKind::FinishBuffTime();
        // Writes fixed neutral colours rather than those from before Show(), so a tint that
        // something else gave the unit meanwhile is overwritten too.
        Shade(kWhite, kBlack);
    }

    void Shade(Color tint, Color flash) {
        // Either renderer may be null and is then skipped. The flash goes to the unit as a whole
        // and needs neither of them.
        for (const Ref<SpriteRenderer>& renderer : {target->spriteRenderer, target->moveSpriteRenderer}) {
            if (renderer) {
                renderer->SetColor(tint);
            }
        }
        target->SetFlash(flash);
    }
};

DESCRIBE(BuffImmunePerfectHide) {}

class PerfectHide : public ReturningSkill {
public:
    PerfectHide() : ReturningSkill({{kAuraPool}}) {}

private:
    Routine CoSkill(float) override {
        co_await NextFrame();
        Play(kSkillState);
        CastTeamBuffs(skillStruct.stage_buffs);
        SpawnEffect(kAuraPool, baseCharacterPos.Flat(), kAuraDepth);
        // Holds the skill open for 2 s after the cast. The buffs run on their own act_time, which
        // this wait does not change.
        co_await Seconds(kHideSeconds);
    }

    Routine CoReplay(PvPTurn turn) override {
        turn.MarkActor();
        co_await CoDelay(kReplayLeadIn, true);

        Play(kSkillState);
        // The replay takes its buffs from pvp_buffs, not from the stage_buffs of CoSkill(), so a
        // change to one list does not reach the other.
        CastPvPBuff(skillStruct.pvp_buffs, nullptr);
        SpawnEffect(kAuraPool, attacker->node->Position().Flat());
        turn.Settle();
        // Settle() comes before this wait and End() after it, so the turn's results are settled
        // while the pose is still held.
        co_await CoDelay(kHideSeconds, true);
        turn.End();
    }

    // Slightly longer than the 2 s that CoReplay() holds after the cast. Keep the two in step when
    // changing either.
    float GetPvPSkillTime() override { return kTurnSeconds; }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        // The seconds come from one buff and the percentage from another, so the text fits only
        // while both run equally long.
        return SkillText::Describe(
            skillData, SkillText::Buff(sStruct.stage_buffs, "BuffImmunePerfectHide").act_time,
            SkillText::Percent(SkillText::Buff(sStruct.stage_buffs, "BuffDamageIncPerfectHide")));
    }
};

REGISTER_SKILL(PerfectHide);

class DoVoRecoveryHp : public HeroSkill {
public:
    DoVoRecoveryHp() : HeroSkill({{kHealTextPool, kHealTexts}}) {}

private:
    void TriggerCheck(std::string_view trigger) override {
        // The roll comes first, so it is made even when there is no team to heal.
        if (!RollsOnAttack(trigger) || !HeroTeam::Current()) {
            return;
        }
        const int percent = ExtensionContainer::ToInt(attackTriggerPassiveList.front().value_min);
        // One call heals the whole team. The loop below only shows texts, so the heal must not
        // move into it.
        HeroTeam::Current()->RecoveryHpPer(percent);
        for (const Ref<BaseCharacterInfo>& hero : HeroTeam::CurrentUnits()) {
            // With the healer and a teammate both at (-3, 0), the teammate's text stands at (-3,
            // 2) and hers at (-1, 2).
            const Vector2 offset{hero == attacker ? kHealerTextShift : 0, kHealTextHeight};
            const Ref<Node> text = ObjectPoolContainer::Instance()->Pop(kHealTextPool);
            text->SetPosition({hero->node->Position().Flat() + offset, kEffectDepth});
            // The component is used without a null check, so each node of this pool has to carry
            // it.
            text->GetComponent<RecoveryHpEffectTweener>()->SetSpText(Format("HP +{0}%", percent)).Show();
        }
    }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::ChanceAndRange(skillData, SkillText::Passive(sStruct, "DoVoRecoveryHp"));
    }
};

REGISTER_SKILL(DoVoRecoveryHp);

}  // namespace asteron

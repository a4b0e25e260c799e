// Maxim feeds on the hits that he takes.
#include "battle/mode_controller.h"
#include "battle/presentation/camera_manager.h"
#include "battle/units/colleague_info.h"
#include "battle/units/pvp_unit.h"
#include "core/rules/fixed_point.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "skills/buffs/buff_kinds.h"
#include "skills/framework/skill_extension.h"
#include "skills/framework/skill_factory.h"
#include "skills/patterns/active_skill.h"
#include "skills/patterns/skill_text.h"
#include "ui/display_sprites.h"

namespace asteron {
namespace {

// Turns damage taken into damage dealt. Hits on the hero raise a counter, and his dive multiplies
// the health it removes by that counter and then clears it. Being hit also casts a bloodrage buff,
// which in turn costs him health at every tick. The flag isDotDamage ties these together: the buff
// raises it around its own damage, so that the counter and the passive both ignore that damage.
constexpr const char* kHitPool = "FastHungryHitEffect";
// Hits beyond the tenth are lost, which limits one dive to ten times the rolled share.
constexpr int kMaxStoredHits = 10;
constexpr Vector2 kLeapTop{0, 6};
constexpr float kLandingX = 1;
constexpr Vector2 kHitEffectOffset{0, -2.6f};
constexpr float kLeapSeconds = 0.5f;
constexpr float kDiveSeconds = 0.05f;
constexpr float kHoverSeconds = 0.4f;
constexpr float kReturnSeconds = 0.1f;
constexpr float kHoldSeconds = 1;

constexpr Vector3 kAuraPosition{0, 0, -0.08f};
/// Of his maximum health, each second.
constexpr float kBloodrageCost = 0.02f;

}  // namespace

/// He counts the hits that he takes, and his dive removes a share of the enemy's health for each.
class FastHungry : public ReturningSkill {
public:
    FastHungry() : ReturningSkill({{kHitPool}}) {}

    /// The unit's active skill, if it is this one.
    static Ref<FastHungry> Of(const Ref<BaseCharacterInfo>& unit) {
        // Null for a missing unit, for an empty skill slot and for any other kind of skill, so
        // callers need only one check.
        return unit ? dynamic_cast<FastHungry*>(unit->skill1.get()) : nullptr;
    }

    /// Set while his own bloodrage hurts him, which is neither counted nor answered.
    bool isDotDamage = false;

private:
    void OnUnitHit() override {
        if (!isDotDamage) {
            StoreDamageCount();
        }
    }

    void StoreDamageCount() {
        // At the limit neither the count nor the icon changes.
        if (storedDamageCount < kMaxStoredHits) {
            ++storedDamageCount;
            RefreshBuffUI();
        }
    }

    void RefreshBuffUI() {
        // Created on first use, and again after RemoveObjects has cleared the reference.
        if (!buffUIInfo) {
            buffUIInfo = CreateBuffIcon(attacker);
        }
        // The icon stays in place but hidden while nothing is stored.
        buffUIInfo->SetActive(storedDamageCount > 0);
        buffUIInfo->SetColorBg(kGreen)
            .SetGauge(0)
            .SetImageIcon(CommonUtil::GetSprite("icon_char_skill_0700", E::AtlasType::SkillUI))
            .SetTextOverlap(std::to_string(storedDamageCount));
    }

    std::optional<float> FixedTime() const override {
        // 0.5 + 0.05 + 0.4 + 0.1 = 1.05 seconds, without the hold at the enemy.
        return kLeapSeconds + kDiveSeconds + kHoverSeconds + kReturnSeconds;
    }

    Routine CoSkill(float) override {
        co_await NextFrame();
        co_await CoDive({kLandingX, ColleagueInfo::RandomStrikeSpot().y, baseCharacterPos.z});
        HitFastHungry();
        co_await ReturnTo(baseCharacterPos);
    }

    Routine CoDive(Vector3 spot) {
        Play(kSkillState);
        co_await Tween::Move(attacker->node, {kLeapTop, baseCharacterPos.z}, kLeapSeconds);
        // The hover is this tween's delay: he hangs at the top for 0.4 seconds, then drops within
        // 0.05.
        co_await Tween::Move(attacker->node, spot, kDiveSeconds).SetDelay(kHoverSeconds);
    }

    Tween ReturnTo(Vector3 home) { return Tween::Move(attacker->node, home, kReturnSeconds).SetDelay(kHoldSeconds); }

    void HitFastHungry() {
        if (const Ref<BaseCharacterInfo> target = ModeController::CurrentTarget()) {
            const Vector2 point = BaseCharacterInfo::GetEnemyDamageFramePos(target);
            if (const auto* action = SkillExtension::FindAction(skillStruct.stage_skill_actions, "remove_hp")) {
                // Rolled once per dive and not once per stored hit. A roll of 1.5 with four stored
                // hits removes 6 percent; with none stored the product is zero.
                const float perHit = SkillExtension::RollValue(action->value_min, action->value_max);
                ClaimNextHit();
                target->RemoveHpPer(perHit * static_cast<float>(storedDamageCount), point);
            }
            SpawnEffect(kHitPool, point + kHitEffectOffset);
            if (CameraManager::instance) {
                CameraManager::instance->HardShake();
            }
        }
        // Cleared even when there was no target, so a dive into nothing uses up the stored hits
        // too. The refresh then hides the icon.
        storedDamageCount = 0;
        RefreshBuffUI();
    }

    void FinishSkillTime() override {
        ReturningSkill::FinishSkillTime();
        RemoveObjects();
    }

    void RemoveObjects() override {
        if (buffUIInfo) {
            // The field is emptied before the node is destroyed, so the next RefreshBuffUI builds
            // a new icon instead of using the old one. The count itself isn't touched here.
            std::exchange(buffUIInfo, nullptr)->node->Destroy();
        }
    }

    // Plays the dive for show: the replay neither reads nor clears the stored hits.
    Routine CoReplay(PvPTurn turn) override {
        turn.MarkActor();
        co_await CoDelay(kReplayLeadIn, true);

        turn.MarkTarget();
        co_await CoDive(GetMovePos(turn.flow, kReplayReach));
        turn.Settle();
        co_await ReturnTo(GetBasePos(turn.flow));
        turn.End();
    }

    // 1.05 + 1 = 2.05 seconds, plus the lead-in.
    float GetPvPSkillTime() override { return *FixedTime() + kHoldSeconds + kReplayLeadIn; }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        const std::vector<S::SkillActionStruct>& actions = sStruct.stage_skill_actions;
        // Shows the lower bound of the first action, or 0 when the skill has no actions.
        return SkillText::Describe(skillData, actions.empty() ? 0 : actions.front().value_min);
    }

    Ref<BuffUIInfo> buffUIInfo;
    int storedDamageCount = 0;
};

REGISTER_SKILL(FastHungry);

/// More damage, paid for with health every second.
class BuffDamageIncBloodrage : public TickingBuff {
    COMPONENT(BuffDamageIncBloodrage, TickingBuff);

    void Show() override {
        // Fixed when the buff is shown: with 5000 maximum health each tick costs about 100, and a
        // later change of maximum health doesn't alter it until Show runs again.
        tickDamage = CommonUtil::Multiply(attacker->maxHp, kBloodrageCost);
        effects.Create("BloodrageAuraEffect", attacker->idleSpineParentObj, kAuraPosition);
        buffUIInfo = CreateBuffIcon(attacker);
        RefreshBuffUI();
    }

    void RefreshBuffUI() override { DrawIcon(kRed, "icon_char_skill_0702"); }

    bool Tick() override {
        // The cost is taken only from a unit whose active skill is FastHungry, because the flag
        // that marks this damage lives there. For other units the tick does nothing.
        if (const Ref<FastHungry> hunger = FastHungry::Of(attacker)) {
            // Must be set before GetDamage and cleared right after it. Left unset, each tick would
            // count as a stored hit and cast the buff again, so the bloodrage would keep itself
            // going; left set, real hits would go uncounted.
            hunger->isDotDamage = true;
            attacker->GetDamage(tickDamage, false, false, BaseCharacterInfo::GetPlayerDamageFramePos(attacker),
                                E::Attribute::None, E::Direction::Left);
            hunger->isDotDamage = false;
        }
        return true;
    }

    BigInteger tickDamage;
};

DESCRIBE(BuffDamageIncBloodrage) {}

class MaximBloodrage : public HeroSkill {
    void TriggerCheck(std::string_view trigger) override {
        const Ref<FastHungry> hunger = FastHungry::Of(attacker);
        // Needs FastHungry in the active slot: without it the passive never casts, whatever hits
        // him.
        if (trigger == SkillTrigger::kGetDamage && hunger && !hunger->isDotDamage) {
            CastThirdSkillBuffs();
        }
    }

    std::string GetSkillDescText(const SkillData& skillData, const S::SkillStruct& sStruct) override {
        return SkillText::StackingBuff(skillData, SkillText::Passive(sStruct, "MaximBloodrage"),
                                       "BuffDamageIncBloodrage");
    }
};

REGISTER_SKILL(MaximBloodrage);

}  // namespace asteron

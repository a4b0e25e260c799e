/*
 * Holds the timing that skills share: the countdown on the hero's HUD, the period in which the
 * skill counts as casting, and delays that fever can shorten. The routines run on the attacker, so
 * SetAttacker must come before anything that starts one, and the skill keeps their handles to stop
 * them when it dies. Countdown and casting time run separately, and both can switch the highlight
 * off.
 */
#include "skills/framework/base_skill.h"

#include <algorithm>
#include <cmath>

#include "battle/fever/fever_manager.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/units/base_character_info.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

namespace asteron {
namespace {

/// Keeps the error of a float sum from costing a whole step.
constexpr float kStepTolerance = 0.001f;

std::string CountdownText(float seconds) {
    // The fraction is cut off and negatives become 0: 75.9 gives 01:15.
    const int whole = std::max(0, static_cast<int>(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

BaseSkill::~BaseSkill() {
    // The attacker can outlive the skill, and a routine left running there would use a destroyed
    // object.
    for (const RoutineHandle& routine : routines) {
        routine.Stop();
    }
}

BaseSkill& BaseSkill::SetSkillId(std::string value) {
    skillId = std::move(value);
    return *this;
}

BaseSkill& BaseSkill::SetSkillStruct(S::SkillStruct value) {
    skillStruct = std::move(value);
    return *this;
}

BaseSkill& BaseSkill::SetAttacker(const Ref<BaseCharacterInfo>& value) {
    attacker = value;
    return *this;
}

RoutineHandle BaseSkill::StartRoutine(Routine routine) {
    const RoutineHandle started = attacker->StartRoutine(std::move(routine));
    // Finished handles are dropped at each start, so the list does not grow over a long battle.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines.push_back(started);
    return started;
}

void BaseSkill::Init() {
    for (const S::SkillPassiveStruct& passive : skillStruct.stage_passives) {
        if (passive.trigger == SkillTrigger::kAttack) {
            attackTriggerPassiveList.push_back(passive);
        }
    }
}

void BaseSkill::Cast() {
    // The first buff's time stands in when the skill has none: act_time 0 with a buff of 8 counts
    // down 8 seconds.
    const float buffTime = skillStruct.stage_buffs.empty() ? 0 : skillStruct.stage_buffs.front().act_time;
    BaseSkill::Cast(skillStruct.act_time > 0 ? skillStruct.act_time : buffTime);
}

void BaseSkill::Cast(float skillTime) {
    ShowSkillOnImage(true);
    // A second cast replaces the running countdown, so two never write to the same text.
    skillRemainTimeCoroutine.Stop();
    skillRemainTimeCoroutine = StartRoutine(CoSkillRemainTime(skillTime));
}

Routine BaseSkill::CoSkillRemainTime(float skillTime) {
    const Ref<Text> countdown = attacker->characterUIInfo->skillRemainTimeText;
    countdown->SetActive(skillTime > 0);
    // Counts in whole seconds: 2.5 shows 00:02, 00:01 and 00:00, each for about a second.
    for (float remaining = skillTime; remaining > 0; remaining -= 1) {
        countdown->SetText(CountdownText(remaining));
        for (float second = 0; second < 1; second += Time::kFixedDelta) {
            co_await NextFixedStep();
        }
    }
    countdown->SetActive(false);
    ShowSkillOnImage(false);
}

void BaseSkill::ShowSkillOnImage(bool isShown) {
    if (attacker && attacker->characterUIInfo) {
        attacker->characterUIInfo->skillOnImage->SetActive(isShown);
    }
}

void BaseSkill::StartSkillTime(float time) {
    // Set before the routine starts, so that it cannot overwrite the false written by
    // FinishSkillTime.
    isCasting = true;
    skillTimeCoroutine = StartRoutine(CoSkillTime(time));
}

Routine BaseSkill::CoSkillTime(float time) {
    for (float elapsed = 0; elapsed < time; elapsed += Time::kFixedDelta) {
        co_await NextFixedStep();
    }
    FinishSkillTime();
}

void BaseSkill::Stop() {
    ShowSkillOnImage(false);
    isCasting = false;
    skillTimeCoroutine.Stop();
}

void BaseSkill::FinishSkillTime() {
    isCasting = false;
    // SuBakDo's buff is a stun on the enemy, not something that the hero keeps.
    const bool buffLastsLonger = skillStruct.key != "SuBakDo" && !skillStruct.stage_buffs.empty() &&
                                 skillStruct.act_time < skillStruct.stage_buffs.front().act_time;
    // With act_time 0 and a buff of 8 the highlight stays on here, and CoSkillRemainTime clears it
    // when its countdown ends.
    if (!buffLastsLonger) {
        ShowSkillOnImage(false);
    }
}

float BaseSkill::FeverSpeed() {
    return FeverManager::instance ? FeverManager::instance->speedUpValue : 1;
}

Routine BaseSkill::CoDelay(float delay, bool isCheckFever) {
    for (float elapsed = 0; elapsed < delay - kStepTolerance;) {
        co_await NextFixedStep();
        // Fever speed is read at every step, so a change during the delay counts at once. At speed
        // 2 a delay of 1 takes about half a second; a delay of 0 does not wait.
        elapsed += Time::kFixedDelta * (isCheckFever ? FeverSpeed() : 1);
    }
}

}  // namespace asteron

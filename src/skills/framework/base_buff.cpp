/*
 * Keeps a buff on its target from Cast until its time or its turns run out. The setters return the
 * buff so that calls chain; the target has to be set before Cast, which adds the buff to that
 * unit's list. Both the timer routine and IncreaseTurn end in FinishBuffTime, which takes the buff
 * off the list and removes its icon.
 */
#include "skills/framework/base_buff.h"

#include "battle/units/base_character_info.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {

DESCRIBE(BuffUIInfo) {
    FIELDS(bgImage, iconImage, gaugeImage, overlapText);
}

BuffUIInfo& BuffUIInfo::SetColorBg(Color color) {
    bgImage->SetColor(color);
    return *this;
}

BuffUIInfo& BuffUIInfo::SetImageIcon(Sprite sprite) {
    iconImage->SetSprite(sprite);
    return *this;
}

BuffUIInfo& BuffUIInfo::SetGauge(float per) {
    gaugeImage->SetFillAmount(per);
    return *this;
}

BuffUIInfo& BuffUIInfo::SetTextOverlap(std::string value) {
    overlapText->SetText(std::move(value));
    return *this;
}

DESCRIBE(BaseBuff) {}

BaseBuff& BaseBuff::SetKey(std::string key) {
    buffKey = std::move(key);
    return *this;
}

BaseBuff& BaseBuff::SetTarget(const Ref<BaseCharacterInfo>& unit) {
    target = unit;
    return *this;
}

BaseBuff& BaseBuff::SetAttacker(const Ref<BaseCharacterInfo>& unit) {
    attacker = unit;
    return *this;
}

BaseBuff& BaseBuff::SetBuffTime(float seconds) {
    buffTime = seconds;
    return *this;
}

BaseBuff& BaseBuff::SetBuffTurn(int turn) {
    buffTurn = turn;
    return *this;
}

BaseBuff& BaseBuff::SetBuffType(E::BuffType type) {
    buffType = type;
    return *this;
}

BaseBuff& BaseBuff::SetDotTotalDamage(BigInteger damage) {
    dotTotalDamage = std::move(damage);
    return *this;
}

BaseBuff& BaseBuff::SetBuffValue(float value) {
    // The first value is kept apart because AddStack adds it again for each new stack.
    firstBuffValue = buffValue = value;
    return *this;
}

BaseBuff& BaseBuff::SetOverlap(int value) {
    overlap = value;
    // The first cast counts as one stack. Without this call both counts stay 0 and AddStack does
    // nothing.
    curOverlap = 1;
    return *this;
}

BaseBuff& BaseBuff::SetPvPMode() {
    isPvPMode = true;
    return *this;
}

void BaseBuff::Cast() {
    target->buffList.emplace_back(this);
}

void BaseBuff::StartBuffTime(float time) {
    buffTimeCoroutine = StartRoutine(CoBuffTime(time));
}

Routine BaseBuff::CoBuffTime(float time) {
    buffCheckTime = 0;
    // A time of 0 skips the loop, so the gauge never divides by zero.
    while (buffCheckTime < time) {
        co_await NextFixedStep();
        buffCheckTime += Time::kFixedDelta;
        if (buffUIInfo) {
            buffUIInfo->SetGauge(buffCheckTime / time);
        }
    }
    FinishBuffTime();
}

void BaseBuff::FinishBuffTime() {
    buffTimeCoroutine.Stop();
    std::erase(target->buffList, this);
    DestroyComponent();
    if (buffUIInfo) {
        buffUIInfo->node->Destroy();
    }
}

void BaseBuff::ResetBuffTime() {
    // The running routine compares this field at each step, so zeroing it extends the buff without
    // a restart: a 10 second buff reset after 7 ends about 17 seconds after its start.
    buffCheckTime = 0;
    AddStack();
    RefreshBuffUI();
}

void BaseBuff::ResetBuffTurn() {
    curBuffTurn = 0;
    AddStack();
}

void BaseBuff::AddStack() {
    // With a limit of 3 and a value of 0.1, further casts give 0.2 and 0.3, and then the value
    // stays.
    if (curOverlap < static_cast<float>(overlap)) {
        curOverlap += 1;
        buffValue += firstBuffValue;
    }
}

void BaseBuff::IncreaseTurn() {
    // A buff of 2 turns ends on the second call.
    if (++curBuffTurn == buffTurn) {
        FinishBuffTime();
    }
}

}  // namespace asteron

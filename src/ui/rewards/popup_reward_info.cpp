/*
 * Fills and animates one reward row through setters that return the row, so that calls can be
 * chained. Most setters write straight to one part of the layout. The amount is different:
 * SetRewardInfo stores the drop and its total without showing them, and SetAdditionalAmount and
 * SetMultiply then work from that state through ShowAmount. The opening of a box runs as a routine
 * on the row itself.
 */
#include "ui/rewards/popup_reward_info.h"

#include "core/rules/fixed_point.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "ui/item_icons.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr float kRevealStepSeconds = 0.15f;
constexpr float kBoxOpeningSeconds = 0.08f;
constexpr float kBurstSeconds = 0.5f;
constexpr float kBurstScale = 2;

// Among the currencies only gold and dia qualify. A kind that is not named here keeps its plain
// amount when SetMultiply is called.
bool IsMultipliedByAdverts(const S::DropStruct& reward) {
    using enum E::ItemType;
    const E::ItemType type = reward.reward_type;
    if (type == currency) {
        return reward.reward_value == "gold" || reward.reward_value == "dia";
    }
    return type == chip || type == stone || type == pet_marble || type == pet_piece;
}

// Growth and fade start together and last equally long. The node stays active afterwards, with its
// alpha at 0.
void Burst(const Ref<Node>& sparks) {
    sparks->SetActive(true);
    Tween::Scale(sparks, kBurstScale, kBurstSeconds);
    Tween::Fade(sparks->GetComponent<CanvasGroup>(), 0, kBurstSeconds).SetEase(Ease::InQuad);
}

}  // namespace

DESCRIBE(PopupRewardInfo) {
    FIELDS(titleText, normalRewardParentObj, rewardIconImage, rewardCountText, tweenParticle, randomBoxImage,
           chipParentObj, chipIconObj, chipCharacterIconImage, characterNameText, chipCountText);
    OPTIONAL_FIELDS(rewardIconRootObj, descText);
}

// Comes before SetAdditionalAmount and SetMultiply: they need its total, and the reward's type
// decides which text shows the amount and how. Calling it again drops whatever had been merged.
PopupRewardInfo& PopupRewardInfo::SetRewardInfo(const S::DropStruct& drop) {
    reward = drop;
    totalAmountForAdditional = drop.reward_amount;
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetAdditionalAmount(const BigInteger& amount) {
    totalAmountForAdditional += amount;
    ShowAmount(totalAmountForAdditional);
    return *this;
}

// The factor is applied to the stored total, which stays unchanged, so factors do not pile up: a
// total of 150 shows 300 for a factor of 2, and a later call with 3 shows 450, not 900.
PopupRewardInfo& PopupRewardInfo::SetMultiply(float multiplyValue) {
    if (IsMultipliedByAdverts(reward)) {
        ShowAmount(CommonUtil::Multiply(totalAmountForAdditional, multiplyValue));
    }
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetTitleText(const std::string& value) {
    titleText->SetText(value);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetTextDesc(const std::string& value) {
    descText->SetText(value);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetActiveDesc(bool isActive) {
    UIUtil::SetActive(descText, isActive);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetActiveRewardIconRoot(bool isActive) {
    UIUtil::SetActive(rewardIconRootObj, isActive);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetActiveNormalRewardParent(bool isActive) {
    normalRewardParentObj->SetActive(isActive);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetActiveChipRewardParent(bool isActive) {
    chipParentObj->SetActive(isActive);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetRewardIconImage(Sprite sprite) {
    rewardIconImage->SetSprite(sprite);
    // Also undoes any earlier scaling, so a scale has to be set after the sprite.
    rewardIconImage->SetNativeSize();
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetRewardIconImageByOriginSize(Sprite sprite) {
    rewardIconImage->SetSprite(sprite);
    return *this;
}

// Works on the current size, so repeated calls compound: 2 and then 2 again makes the icon four
// times as large.
PopupRewardInfo& PopupRewardInfo::SetSizeScaleRewardIcon(float scale) {
    rewardIconImage->node->SetSize(rewardIconImage->node->Size() * scale);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetRewardCountText(const std::string& value) {
    rewardCountText->SetText(value);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetActiveChipIcon(bool isActive) {
    chipIconObj->SetActive(isActive);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetActiveChipCount(bool isActive) {
    chipCountText->SetActive(isActive);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetChipCharacterIconImage(Sprite sprite) {
    chipCharacterIconImage->SetSprite(sprite);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetCharacterNameText(const std::string& value) {
    characterNameText->SetText(value);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetChipCountText(const std::string& value) {
    chipCountText->SetText(value);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetActiveRandomBox(bool isActive) {
    randomBoxImage->SetActive(isActive);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetImageRandomBox(Sprite sprite) {
    randomBoxImage->SetSprite(sprite);
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetColorTweenParticle(Color color) {
    for (const Ref<Image>& spark : tweenParticle->GetComponentsInChildren<Image>()) {
        spark->SetColor(color);
    }
    return *this;
}

PopupRewardInfo& PopupRewardInfo::SetTweenParticle(float priority) {
    StartRoutine(CoTweenParticle(priority));
    return *this;
}

void PopupRewardInfo::ShowAmount(const BigInteger& amount) {
    const bool isCurrency = reward.reward_type == E::ItemType::currency;
    // Chips are counted in the hero part of the row, every other kind beside the normal icon.
    const Ref<Text>& count = reward.reward_type == E::ItemType::chip ? chipCountText : rewardCountText;
    count->SetText("x" + (isCurrency ? CurrencyText(reward.reward_value, amount) : ToString(amount, "N0")));
}

// Place 0 starts at once and place 2 after 2 * 0.15 = 0.3 seconds. The box gives way to the icon
// 0.08 seconds after the burst begins, while the sparks are still spreading.
Routine PopupRewardInfo::CoTweenParticle(float priority) {
    co_await Seconds(priority * kRevealStepSeconds);
    Burst(tweenParticle);
    SoundManager::PlaySFX(SFXType::equip_gatcha_A_special, /*useSub=*/true);
    co_await Seconds(kBoxOpeningSeconds);
    SetActiveRandomBox(false).SetActiveRewardIconRoot(true);
}

}  // namespace asteron

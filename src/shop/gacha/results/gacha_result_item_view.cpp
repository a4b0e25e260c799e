/*
 * Shows one drawn item and stages its reveal. `Apply` stores the drop and picks a Show method by
 * type, which fills in the texts, icon and count. For a rare item, `StartRareEffect` hides the
 * icon and starts `CoEquipEffect`, which leaves the fanfare in `onAction` and sets `isAction`
 * after a pause; nothing here calls `onAction`, that is left to the code that runs the reveal. A
 * card instead stays hidden until `SetSaveOriginPos` and `OnAct` bring it in.
 */
#include "shop/gacha/results/gacha_result_item_view.h"

#include "app/game/game_manager.h"
#include "base/strings.h"
#include "companions/cards/buff_card_manager.h"
#include "companions/cards/card_faces.h"
#include "core/rules/display_texts.h"
#include "core/rules/gacha_rules.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/particle_system.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/screen.h"
#include "engine/tween/tween.h"
#include "items/model/equip_utility.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/sound/sound_manager.h"
#include "ui/tooltips/common_tool_tip_ui.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

using E::ItemType;

constexpr float kCouponIconScale = 1.6f;
constexpr float kMarbleIconScale = 0.8f;
/// A count takes under a second: each number stays for 1 / (amount + this).
constexpr int kCountUpSlack = 10;
// The badge's x is 40 for each letter of the grade, less 120: -80 for one letter, -40 for two.
constexpr float kBadgeXPerLetter = 40;
constexpr float kBadgeBaseX = -120;

constexpr std::string_view kTopPetGrade = "5";
// A marble of one of these grades counts as rare and lends its color to the effect; other marbles
// get no effect.
constexpr std::pair<std::string_view, Color> kMarbleColors[] = {
    {"3", ContentsColor::RED}, {"4", ContentsColor::PURPLE}, {"5", ContentsColor::ORANGE}};
constexpr float kSuspenseSeconds = 0.8f;
constexpr float kRingTurn = -359;
constexpr float kRingTurnSeconds = 2;

/// The card appears this many pixels above the middle of the screen.
constexpr float kFlyInLift = 50;
// Growing, holding and returning take 0.1, 0.6 and 0.05 seconds, so a fly-in lasts 0.75 seconds.
constexpr float kGrowSeconds = 0.1f;
constexpr float kHoldSeconds = 0.6f;
constexpr float kReturnSeconds = 0.05f;

void PlaySound(SFXType type) {
    SoundManager::PlaySFX(type, /*useSub=*/true);
}

}  // namespace

DESCRIBE(GachaResultItemView) {
    FIELDS(contentRoot, itemIcon);
    OPTIONAL_FIELDS(gradeFrame, gradeText, itemNameText, itemDescText, itemCountText, chipGroup, cardGroup, countGroup);
    OPTIONAL_FIELDS(cardCountText, heroNameText, gradeBadge, cardFace);
    OPTIONAL_FIELDS(firstEffectPrefab, rareEffectPrefab, uniqueEffectPrefab, ring);
    PROPERTIES(isPieceEffect);
    HANDLERS(OnGachaItemClick);
}

bool GachaResultItemView::Apply(const S::DropStruct& item) {
    reward = item;
    switch (reward.reward_type) {
        case ItemType::chip:
            ShowChip();
            break;
        case ItemType::equip:
            ShowEquip();
            break;
        case ItemType::character_equip:
            ShowCharEquip();
            break;
        case ItemType::relic:
            ShowRelic();
            break;
        case ItemType::gacha_coupon:
            ShowCoupon();
            break;
        case ItemType::card:
            ShowCard();
            // False even if the card's row wasn't found; the type alone decides.
            return false;
        case ItemType::pet_marble:
        case ItemType::pet_piece:
            ShowPetItem();
            break;
        // A type without a view of its own hides its content but still returns true.
        default:
            contentRoot->SetActive(false);
    }
    return true;
}

void GachaResultItemView::ShowChip() {
    // The drop names a chip, but the view shows the hero it belongs to. Without such a hero the
    // layout stays untouched, with no count and no sound.
    const auto hero = FindRowIf<CharacterData>([&](const auto& row) { return row.chip_id == reward.reward_value; });
    if (!hero) {
        return;
    }
    UIUtil::SetActive(chipGroup, true);
    UIUtil::SetActive(cardGroup, false);
    UIUtil::SetSprite(gradeFrame, CommonUtil::GetCircleAttributeBg(hero));
    SetTextItemName(ToText(hero->name_text_id));
    SetSpriteItemIcon(CommonUtil::GetCircleIcon(hero));
    CountUp(itemCountText);
}

void GachaResultItemView::ShowEquip() {
    const auto equip = Equip::Utility::FindData(reward.reward_value);
    // One test covers a missing row and a missing picture. In either case the effect is skipped
    // too, so the item isn't marked as rare and nothing waits for it.
    if (const Sprite icon = equip ? ItemIcon(ItemType::equip, equip->id, E::AtlasType::EquipUI) : Sprite()) {
        SetSpriteItemIcon(icon);
        ShowGrade(equip->grade);
        SetEffectForEquip(equip->id);
    }
}

// The effect plays even without a picture, because the reveal waits for it.
void GachaResultItemView::ShowCharEquip() {
    if (const auto equip = Equip::Utility::FindData(reward.reward_value, 1)) {
        SetSpriteItemIcon(Equip::Utility::GetCharEquipIcon(*equip));
    }
    // The grade is fixed, so it can be shown even when the row isn't found.
    ShowGrade(std::string(Gacha::kExclusiveGrade));
    SetEffectForCharEquip();
}

void GachaResultItemView::ShowRelic() {
    const auto relic = FindRow<RelicData>(reward.reward_value);
    ShowNameAndIcon(E::AtlasType::RelicUI);
    SetTextItemDesc(
        relic ? CommonUtil::GetTextRelicType(relic->attribute) + " " + CommonUtil::GetTextStatus(relic->status) : "");
    CountUp(itemCountText);
}

void GachaResultItemView::ShowCoupon() {
    ShowNameAndIcon(E::AtlasType::ShopUI);
    itemIcon->node->SetScale(kCouponIconScale);
    // The native size is the sprite's, so this has to come after `ShowNameAndIcon` has set the
    // icon.
    itemIcon->SetNativeSize();
    CountUp(itemCountText);
}

void GachaResultItemView::ShowCard() {
    const auto card = FindRow<CharacterCardData>(reward.reward_value);
    if (!card) {
        return;
    }
    UIUtil::SetActive(chipGroup, false);
    // Stays off until `OnAct` switches it on, which keeps the card out of sight before its fly-in.
    UIUtil::SetActive(cardGroup, false);
    if (const auto info = BuffCardManager::Instance().GetBuffCardInfo(card->controller_name, card->id)) {
        const std::string grade = ToLower(card->grade);
        // `cardFace` and `gradeBadge` are used without a null test, so a layout that shows cards
        // must have both.
        cardFace->SetBuffCardInfo(info);
        cardFace->SetTextCardName("버프카드");
        cardFace->SetImageCard(GameManager::GetSpriteBuffCard("buff_card_" + card->controller_name + grade));
        cardFace->SetImageGrade(AtlasContainer::GetSprite(E::AtlasType::UI, "icon_grade_" + grade));
        const auto hero = FindRowIf<CharacterData>(
            [&](const auto& row) { return IsOfFamily(row.anim_controller_name, card->controller_name); });
        UIUtil::SetText(heroNameText, hero ? ToText(hero->name_text_id) : "");
        gradeBadge->SetLocalX(kBadgeXPerLetter * static_cast<float>(grade.size()) + kBadgeBaseX);
    }
    UIUtil::SetActive(countGroup, true);
    CountUp(cardCountText);
}

void GachaResultItemView::ShowPetItem() {
    ShowNameAndIcon(E::AtlasType::PetUI);
    // Called for pieces and marbles alike; the id is looked up among both.
    SetEffectForPet(reward.reward_value);
    if (reward.reward_type == ItemType::pet_marble) {
        SetScaleItemIcon(kMarbleIconScale);
    }
    CountUp(itemCountText);
}

void GachaResultItemView::ShowNameAndIcon(E::AtlasType atlas) {
    SetTextItemName(ItemName(reward.reward_type, reward.reward_value));
    if (const Sprite icon = ItemIcon(reward.reward_type, reward.reward_value, atlas)) {
        SetSpriteItemIcon(icon);
    }
}

// The frame depends on the first letter alone, while the text shows the full grade: "SS" uses
// `gacha_frame_s`. An empty grade is allowed, as `substr(0, 1)` then returns an empty string.
void GachaResultItemView::ShowGrade(const std::string& grade) {
    const std::string frame = "gacha_frame_" + ToLower(grade.substr(0, 1));
    UIUtil::SetSprite(gradeFrame, AtlasContainer::GetSprite(E::AtlasType::ShopUI, frame));
    UIUtil::SetText(gradeText, grade);
}

// The full amount goes into `itemCountText` at once, and the routine then counts up in `text`,
// which for cards is a different field. For an amount of zero the routine writes nothing, so the
// text set here stays.
void GachaResultItemView::CountUp(const Ref<Text>& text) {
    SetTextItemCount(reward.reward_amount.ToString());
    StartRoutine(CoCountUp(text));
    PlaySound(SFXType::equip_gatcha_normal);
}

// Takes the `Ref` by value because the routine outlives the call that starts it; a reference could
// dangle after the first wait.
Routine GachaResultItemView::CoCountUp(Ref<Text> text) {
    const int amount = reward.reward_amount.ToInt();
    for (int shown = 1; shown <= amount; ++shown) {
        UIUtil::SetText(text, std::to_string(shown));
        // The whole count takes amount / (amount + 10) seconds: 0.5 for 10 items, 0.9 for 90.
        co_await Seconds(1.0f / static_cast<float>(amount + kCountUpSlack));
    }
}

void GachaResultItemView::SetTextItemName(const std::string& text) {
    UIUtil::SetText(itemNameText, text);
}

void GachaResultItemView::SetTextItemDesc(const std::string& text) {
    UIUtil::SetText(itemDescText, text);
}

void GachaResultItemView::SetTextItemCount(const std::string& text) {
    UIUtil::SetText(itemCountText, text);
}

void GachaResultItemView::SetSpriteItemIcon(Sprite sprite) {
    itemIcon->SetSprite(sprite);
}

// Works on the current size, so repeated calls add up: 100 becomes 80 at a scale of 0.8, and 64
// after a second call.
void GachaResultItemView::SetScaleItemIcon(float scale) {
    itemIcon->node->SetSizeDelta(itemIcon->node->SizeDelta() * scale);
}

void GachaResultItemView::SetEffectForEquip(const std::string& equipTID) {
    const std::string grade = GetRow<EquipData>(equipTID)->grade;
    // Must be true for exactly the grades that start a rare effect below. If it were set without
    // the effect, `isAction` would never turn true for a reveal that waits on it. Grade S gets the
    // first burst with its icon in plain view, and lower grades just a sound.
    isEquipRare = grade.starts_with('R') || grade.starts_with('U');
    if (grade.starts_with('U')) {
        StartRareEffect(ContentsColor::ORANGE, uniqueEffectPrefab);
    } else if (grade.starts_with('R')) {
        StartRareEffect(ContentsColor::PURPLE, rareEffectPrefab);
    } else if (grade.starts_with('S')) {
        AddFirstEffect(ContentsColor::RED);
    } else {
        PlaySound(SFXType::equip_gatcha_normal);
    }
}

void GachaResultItemView::SetEffectForCharEquip() {
    isEquipRare = true;
    StartRareEffect(ContentsColor::YELLOW, uniqueEffectPrefab);
}

void GachaResultItemView::SetEffectForPet(const std::string& petTID) {
    // A top piece is rare only in layouts that set `isPieceEffect`. The return also skips the
    // marble lookup.
    if (const auto piece = FindRow<PetPieceData>(petTID); piece && isPieceEffect && piece->grade == kTopPetGrade) {
        isPetRare = true;
        return StartRareEffect(ContentsColor::ORANGE, uniqueEffectPrefab);
    }
    const auto marble = FindRow<PetMarbleData>(petTID);
    // The listed grades differ from each other, so at most one matches and the effect starts at
    // most once.
    for (const auto& [grade, color] : kMarbleColors) {
        if (marble && marble->grade == grade) {
            isPetRare = true;
            StartRareEffect(color, uniqueEffectPrefab);
        }
    }
}

void GachaResultItemView::StartRareEffect(Color color, const Prefab& fanfare) {
    itemIcon->SetActive(false);
    UIUtil::SetColor(ring, color);
    // The prefab is captured by value because the fanfare plays long after this call has returned.
    // The view is captured as a bare pointer, so it must still exist when `onAction` is called.
    StartRoutine(CoEquipEffect(color, [this, fanfare] { PlayFanfare(fanfare); }));
}

Routine GachaResultItemView::CoEquipEffect(Color color, Action secondPhase) {
    // Stored before the wait, so the fanfare is in place by the time `isAction` turns true.
    onAction = std::move(secondPhase);
    AddFirstEffect(color);
    co_await RealSeconds(kSuspenseSeconds);
    // No wait separates this from the next line, so whoever sees the flag set also finds the icon
    // visible.
    isAction = true;
    itemIcon->SetActive(true);
}

// The sound plays even without a prefab. The color goes to every particle system in the new
// effect, nested ones included.
void GachaResultItemView::AddFirstEffect(Color color) {
    PlaySound(SFXType::equip_gatcha_A_special);
    if (firstEffectPrefab) {
        for (const auto& emitter : firstEffectPrefab.Instantiate(node)->GetComponentsInChildren<ParticleSystem>()) {
            emitter->SetColor(color);
        }
    }
}

void GachaResultItemView::PlayFanfare(const Prefab& fanfare) {
    if (fanfare) {
        fanfare.Instantiate(node);
    }
    if (ring) {
        ring->SetActive(true);
        // The turn is relative to the ring's present angle, and the linear ease keeps its speed
        // even from one loop to the next.
        Tween::Rotate(ring->node, ring->node->Rotation() + kRingTurn, kRingTurnSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever);
    }
}

// Has to run before `OnAct`, which moves the card away and later flies it back to the position
// saved here.
void GachaResultItemView::SetSaveOriginPos() {
    originPos = cardFace->node->Position();
    originPos.z = 0;
}

void GachaResultItemView::OnAct(bool isSkip) {
    cardGroup->SetActive(true);
    // A skip sets both flags at once and leaves the card where it is; otherwise they start as
    // false and the tweens set them.
    bValue1 = bValue2 = isSkip;
    if (isSkip) {
        return;
    }
    const Ref<Node> face = cardFace->node;
    // Read before the scale is set to 0, or the card would shrink back to nothing at the end.
    const float restScale = face->Scale().x;
    // Converts pixels to world units: with a world height of 10 on a screen 2000 pixels high, the
    // lift of 50 pixels is 0.25.
    face->SetPosition({0, kFlyInLift * Screen::WorldRect().Size().y / Screen::Size().y, 0});
    face->SetScale(0);
    // `Join` runs the move alongside the last scaling, so the card shrinks and travels together.
    // Each has its own flag, and the fly-in is over when both are set.
    Tween::Sequence(face)
        .Append(Tween::Scale(face, 1, kGrowSeconds).SetEase(Ease::Linear))
        .AppendInterval(kHoldSeconds)
        .Append(Tween::Scale(face, restScale, kReturnSeconds).OnComplete([this] { bValue1 = true; }))
        .Join(Tween::Move(face, originPos, kReturnSeconds).OnComplete([this] { bValue2 = true; }));
}

void GachaResultItemView::OnSetSycnPosition() {
    // Puts the card exactly on its parent's origin, whatever position the flight ended at.
    cardFace->node->SetLocalPosition({});
}

void GachaResultItemView::OnGachaItemClick() {
    if (const auto tooltip = CommonToolTipUI::Open(node)) {
        tooltip->Apply(reward);
    }
}

}  // namespace asteron

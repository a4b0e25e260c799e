/*
 * Drives the panel of one delegation area: team slots, time, reward preview and buttons. Init
 * copies the area from its marker and ends in Refresh, which rebuilds the panel from the area's
 * record and the heroes' rows. Picks by hand, by auto placement and from a started record meet in
 * SetCharacterSlot, which keeps characterDataList in step with the slots; the start button's state
 * is derived from that list. delegatePopup must be set before Init, since the records and waves
 * are read through it.
 */
#include "modes/delegation/delegate_info.h"

#include <algorithm>

#include "base/format.h"
#include "core/rules/heroes.h"
#include "core/rules/rewards.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/store/rows.h"
#include "engine/canvas/arrangement.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "modes/delegation/delegate_circle_character_info.h"
#include "modes/delegation/delegate_manager.h"
#include "modes/delegation/delegate_popup.h"
#include "modes/delegation/delegate_rules.h"
#include "modes/delegation/delegate_view.h"
#include "ui/atlas_container.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/widgets/currency_view.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

constexpr float kSlideSeconds = 0.3f;
/// How far right of its place the panel waits while it is slid out.
constexpr float kSlidOutX = 700;
constexpr float kRewardWidth = 150;
constexpr float kCouponIconScale = 0.3f;
constexpr std::string_view kReadyButton = "btn_green_upgrade";
constexpr std::string_view kBlockedButton = "btn_gray_alba";

}  // namespace

DESCRIBE(DelegateInfo) {
    FIELDS(stageNameText, delegateTimeText, sparrowEffectText, currencyGroup, delegateButton, completeButton,
           autoPresetButton, directDelegateButton, circleCharacterInfoList, currencyViewList);
    HANDLERS(OnCompleteClick);
}

Delegate::Tickets& DelegateInfo::tickets() const {
    return DelegateManager::Instance().tickets();
}

Ref<Node> DelegateInfo::infoDelegateBtnObj() const {
    return delegateButton ? delegateButton->node : nullptr;
}

Ref<Node> DelegateInfo::infoCompleteBtnObj() const {
    return completeButton ? completeButton->node : nullptr;
}

Ref<Node> DelegateInfo::infoAutoPresetBtnObj() const {
    return autoPresetButton ? autoPresetButton->node : nullptr;
}

int DelegateInfo::CharSlot() const {
    return delegateData ? delegateData->char_slot : 0;
}

int DelegateInfo::Wave() const {
    const S::PlayerDelegateWaveStruct* wave = delegatePopup->playerDelegateWaveDic.Find(delegateData->id);
    // An area with no entry in the wave table counts as wave 1.
    return wave != nullptr ? wave->wave : 1;
}

const S::PlayerDelegateStruct* DelegateInfo::Record() const {
    return delegatePopup->playerDelegateDic->Find(delegateData->id);
}

void DelegateInfo::Init(const Ref<DelegateView>& view) {
    delegateView = view;
    delegateData = view->delegateData;
    bossData = view->bossData;
    const struct {
        Ref<GlobalButtonView> button;
        std::string title;
        void (DelegateInfo::*handler)();
    } buttons[] = {
        {delegateButton, ToText("btn_text_delegate"), &DelegateInfo::OnDelegateStartClick},
        {completeButton, ToText("btn_text_get_reward"), &DelegateInfo::OnCompleteClick},
        {autoPresetButton, "자동 배치", &DelegateInfo::OnAutoPresetClick},
    };
    for (const auto& [button, title, handler] : buttons) {
        if (button) {
            // For the start button this state is provisional: Refresh ends in RefreshButton, which
            // sets its picture and enabled state by the team.
            button->SetSpriteBG(kReadyButton)
                .SetEnableButton(true)
                .SetActiveBottomIcon(false)
                .SetTextTitle(title)
                .SetOnClick(WhileAlive(handler));
        }
    }
    Refresh();
}

void DelegateInfo::Refresh() {
    const S::PlayerDelegateStruct* record = Record();
    for (const Ref<DelegateCircleCharacterInfo>& slot : circleCharacterInfoList) {
        slot->HideAdvantage();
    }
    SetImageCharSlot();
    // Cleared before the record's heroes go in: an id still listed would be taken as already
    // placed, and SetCharacterSlot would return without filling a slot.
    characterDataList.clear();
    if (record != nullptr && Delegation::IsStarted(*record)) {
        const std::string recordId = record->id;
        for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
            if (hero->join_delegate_id == recordId) {
                SetCharacterSlot(CommonUtil::GetCharacterData(hero), false);
            }
        }
    }
    directDelegateButton->SetActive(delegatePopup->IsEnableDirectDelegate());
    sparrowEffectText->SetText(Format("참새 펫 효과 ({0}회 가능)", delegatePopup->RemainDirectDelegateCount()));
    SetTextStageName();
    // Must follow the loop above: SetCharacterSlot writes the time that the team would need, and
    // this puts the marker's remaining time in its place.
    SetTextDelegateTime(delegateView->delegateRemainTime);
    SetMoveTweenOn();
    SetCurrencyView();
    RefreshButton();
}

void DelegateInfo::SetImageCharSlot() {
    for (const Ref<DelegateCircleCharacterInfo>& slot : circleCharacterInfoList) {
        slot->SetActiveObject(false, false);
        // SetCharacterSlot skips a slot with this flag, so one left from another area would stay
        // out of use.
        slot->isDelegating = false;
    }
    // Bounded by both counts: with 3 slots asked and 5 built, the first 3 show; with 6 asked and 5
    // built, 5 show.
    for (int i = 0; i < std::min<int>(CharSlot(), std::ssize(circleCharacterInfoList)); ++i) {
        circleCharacterInfoList[i]->node->SetActive(true);
    }
}

// Places a hero in the first free slot. A second pick by hand takes the hero out again, while auto
// placement leaves it where it is; a full team ignores further heroes.
void DelegateInfo::SetCharacterSlot(const Row<CharacterData>& hero, bool isAutoPreset) {
    const auto placed = std::ranges::find(characterDataList, hero->id, [](const auto& row) { return row->id; });
    if (placed != characterDataList.end()) {
        if (!isAutoPreset) {
            for (const Ref<DelegateCircleCharacterInfo>& slot : circleCharacterInfoList) {
                if (slot->isAcitveSlot && slot->characterData && slot->characterData->id == hero->id) {
                    // The slot's callback updates the list, the button and the time, so nothing
                    // follows here. A slot whose hero is away refuses the release and the team
                    // stays.
                    slot->OnReleaseSlotClick();
                    break;
                }
            }
        }
        return;
    }
    if (std::ssize(characterDataList) >= CharSlot()) {
        return;
    }
    const int slots = std::min<int>(CharSlot(), std::ssize(circleCharacterInfoList));
    for (int i = 0; i < slots; ++i) {
        const Ref<DelegateCircleCharacterInfo> slot = circleCharacterInfoList[i];
        if (slot->isAcitveSlot || slot->isDelegating) {
            continue;
        }
        slot->InitData(hero, this);
        // The id is copied into the callback because hero is a reference that may be gone when the
        // slot is tapped. The time goes to 0 as the team is now short by one.
        slot->SetOnClick([this, id = hero->id] {
            std::erase_if(characterDataList, [&](const Row<CharacterData>& row) { return row->id == id; });
            RefreshButton();
            SetTextDelegateTime(0);
        });
        characterDataList.push_back(hero);
        break;
    }
    RefreshButton();
    SetTextDelegateTime(GetDelegateTime());
}

int DelegateInfo::GetDelegateTime() const {
    return delegateData ? Delegate::DelegateSeconds(*delegateData, Wave(), characterDataList) : 0;
}

void DelegateInfo::RefreshButton() {
    // OnDelegateStartClick tests this flag too, so the picture and the action agree.
    isActiveButton = std::ssize(characterDataList) >= CharSlot();
    delegateButton->SetEnableButton(isActiveButton).SetSpriteBG(isActiveButton ? kReadyButton : kBlockedButton);
}

void DelegateInfo::SetTextDelegateTime(int seconds) {
    // A time shows only for a team of exactly the asked size; with 2 of 3 heroes placed, or 0
    // seconds, the text is 00:00:00.
    const bool isShown = seconds > 0 && std::ssize(characterDataList) == CharSlot();
    delegateTimeText->SetText(
        Format(ToText("name_delegate_time_desc"), isShown ? Delegation::ClockText(seconds) : std::string("00:00:00")));
}

void DelegateInfo::SetTextStageName() {
    stageNameText->SetText(Format("{0} {1}", ToText(delegateData->name_stage), Wave()));
}

void DelegateInfo::SetCurrencyView() {
    const Delegation::Rewards preview = Delegate::RewardPreview(*delegateData, Wave());
    // The views are switched on first, since an earlier preview may have hidden some; those
    // without a reward go off below.
    for (const Ref<CurrencyView>& view : currencyViewList) {
        view->node->SetActive(true);
    }
    // The views are read by position, and at() throws when the layout supplies too few.
    CurrencyView& dia = *currencyViewList.at(0);
    if (preview.dia < 1) {
        dia.node->SetActive(false);
    } else {
        dia.SetTextCurrency(Format("{0:N0}", preview.dia)).SetSpriteCurrencyIcon(CurrencyIcon("dia"));
    }
    CurrencyView& coupons = *currencyViewList.at(1);
    if (preview.coupons < 1) {
        coupons.node->SetActive(false);
    } else if (const Row<GachaCouponData> coupon = FindRow<GachaCouponData>(delegateData->gacha_coupon_id)) {
        coupons.SetTextCurrency(Format("{0:N0}", preview.coupons))
            .SetSpriteCurrencyIcon(GetSpriteGachaCoupon(*coupon))
            .SetNativeSizeIcon()
            .SetScaleIcon(kCouponIconScale);
    } else {
        coupons.SetTextCurrency({}).SetSpriteCurrencyIcon({});
    }
    CurrencyView& stone = *currencyViewList.at(2);
    if (preview.stone <= 0) {
        stone.node->SetActive(false);
    } else {
        stone.SetTextCurrency(Format("{0:N0}", preview.stone))
            .SetSpriteCurrencyIcon(AtlasContainer::GetSprite(E::AtlasType::UI, "icon_item_stone"));
    }
    for (const Ref<CurrencyView>& view : currencyViewList) {
        if (view->node->IsActiveSelf()) {
            view->SetWidthBg(kRewardWidth).SetActiveBackgroundImage(false);
        }
    }
    // Comes last because hiding views and setting widths changes what the group has to arrange.
    Arrangement::Rebuild(currencyGroup);
}

Sprite DelegateInfo::GetSpriteGachaCoupon(const GachaCouponData& coupon) {
    const int amount = coupon.reward_amount.ToInt();
    // Amounts of 10, 50 and 100 lead to a sprite name: 50 gives gacha_coupon_char_chip50, while 20
    // gives an empty sprite.
    if (amount != 10 && amount != 50 && amount != 100) {
        return {};
    }
    return AtlasContainer::GetSprite(E::AtlasType::ShopUI, Format("gacha_coupon_char_chip{0}", amount));
}

void DelegateInfo::SetMoveTweenOn() {
    // A tween still running would go on moving the node against the new one.
    moveTweener.Kill();
    node->SetActive(false);
    // Starts from x 700 at the present height, and the tween brings x to 0; SetMoveTweenOff goes
    // the other way.
    node->SetAnchoredPosition({kSlidOutX, node->AnchoredPosition().y});
    node->SetActive(true);
    moveTweener = Tween::AnchoredX(node, 0, kSlideSeconds).SetEase(Ease::OutQuad);
}

void DelegateInfo::SetMoveTweenOff() {
    moveTweener.Kill();
    moveTweener = Tween::AnchoredX(node, kSlidOutX, kSlideSeconds).SetEase(Ease::OutQuad);
}

void DelegateInfo::SetPosCompleteButton(Vector2 position) {
    if (completeButton) {
        completeButton->node->SetAnchoredPosition(position);
    }
}

void DelegateInfo::SetActiveDirectDelegateButton(bool isShown) {
    directDelegateButton->SetActive(isShown);
}

void DelegateInfo::OnAutoPresetClick() {
    struct Candidate {
        Row<CharacterData> hero;
        int score;
    };
    std::vector<Candidate> candidates;
    for (const Row<PlayerCharacterData>& owned : AllRows<PlayerCharacterData>()) {
        if (owned->join_delegate_id.empty()) {
            const Row<CharacterData> hero = CommonUtil::GetCharacterData(owned);
            // Without a boss the hero's level serves as the score.
            candidates.push_back({hero, bossData ? Delegate::HeroStrength(*hero, *bossData) : owned->level});
        }
    }
    // Highest score first. The sort is stable, so equal scores keep the order of the rows: of 70,
    // 90, 70 the earlier 70 comes second.
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::score);
    const int count = std::min<int>(CharSlot(), std::ssize(candidates));
    for (int i = 0; i < count; ++i) {
        // Passing true keeps a hero already placed; false would release it. Placed heroes count
        // against the slots, so a full team stays as it is.
        SetCharacterSlot(candidates[i].hero, true);
    }
}

void DelegateInfo::OnDestroy() {
    moveTweener.Kill();
}

}  // namespace asteron

/*
 * Draws one column of a pass, made of a paid cell, a goal and a free cell, and the toggle that
 * stands for a pass in the list. PassItemView::Apply hands each part the shared pass and its step,
 * and Refresh redraws from these, so a later change to the pass shows once Refresh is called. A
 * cell's lock state lives only in its lock node, from which the column reads it back. Taps go
 * through local checks and end in one callback that claims for the whole pass.
 */
#include "shop/pass_shop/pass_item_view.h"

#include "base/strings.h"
#include "core/rules/short_text.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "shop/pages/product_look.h"
#include "shop/passes/pass_kinds.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/node_extensions.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

using Kind = E::ItemType;

// Needs both the card row and its hero; if either is missing, the plain item name is used.
std::string CardName(const S::ItemStruct& item) {
    const auto card = FindRow<CharacterCardData>(item.item_value);
    const auto hero = card ? Shop::FindHero(card->controller_name) : nullptr;
    return hero ? Format("{0}\n{1} 버프카드", ToText(hero->name_text_id), card->grade)
                : ItemName(item.item_type, item.item_value);
}

}  // namespace

DESCRIBE(PassRewardCell) {
    FIELDS(itemIconImg, itemCountText, subCountText, notiObj, recvObj, lockObj, countObj);
    // The paid and the free cell share this class and differ only in this flag, which the class
    // never assigns itself.
    PROPERTIES(isPaidTrack);
}

void PassRewardCell::Apply(std::shared_ptr<BasePass> pass, std::shared_ptr<PassUnit> step) {
    info = std::move(pass);
    unit = std::move(step);
    Refresh();
}

void PassRewardCell::Refresh() {
    if (!info || !unit) {
        return;
    }
    // The free cell is locked until its step is reached, the paid cell also for as long as the
    // paid track is not bought. IsLocked reads this node, so its answer is only as fresh as the
    // last Refresh.
    lockObj->SetActive((isPaidTrack && !info->isPaid) || !unit->IsReached());
    recvObj->SetActive(unit->isRecv);
    notiObj->SetActive(unit->isCanRecv);

    const auto& rewards = isPaidTrack ? unit->data->paid_reward_json : unit->data->reward_json;
    // Only the first reward of a step is drawn; a step without one on this track gets an empty
    // sprite and empty texts.
    const bool hasReward = !rewards.empty();
    countObj->SetActive(hasReward && Contains(EnumName(rewards[0].item_type), "gacha"));
    Shop::ShowSprite(itemIconImg, hasReward ? OfferIcon(rewards[0].item_type, rewards[0].item_value) : Sprite());
    ExtensionContainer::SetAnchorX(itemIconImg->node, 0);
    itemIconImg->node->SetScale(1);
    subCountText->SetText(hasReward ? "x" + GetItemAmountString(rewards[0]) : "");
    itemCountText->SetText(hasReward ? NameLine(rewards[0]) : "");
}

std::string PassRewardCell::NameLine(const S::ItemStruct& item) const {
    const std::string name = ItemName(item.item_type, item.item_value);
    const std::string amount = GetItemAmountString(item);
    switch (item.item_type) {
        case Kind::gacha_chip:
        case Kind::gacha_equip:
        case Kind::gacha_relic:
        case Kind::gacha_coupon:
            return name;
        case Kind::card:
            return CardName(item) + " " + amount;
        case Kind::costume:
            return name + (isPaidTrack ? " 코스튬 " : " ") + amount;
        default:
            return name + " " + amount;
    }
}

std::string PassRewardCell::GetItemAmountString(const S::ItemStruct& item) {
    switch (item.item_type) {
        case Kind::currency:
            return CurrencyText(item.item_value, item.item_amount);
        case Kind::character_equip:
        case Kind::gacha_pet:
        case Kind::card:
        case Kind::pet:
        case Kind::ITEM_PASS_DROP:
        case Kind::jump_ticket:
            return {};
        default:
            // Depends on the declaration order of the enum: kinds after daily_item have no amount,
            // so a new kind placed there shows none. The others are grouped by thousands, 1500 as
            // 1,500.
            return item.item_type > Kind::daily_item ? "" : ToString(item.item_amount, "N0");
    }
}

DESCRIBE(PassConditionGroup) {
    FIELDS(conditionText, iconImg);
}

void PassConditionGroup::Apply(std::shared_ptr<BasePass> pass, Row<PassEventRewardData> data) {
    info = std::move(pass);
    realData = std::move(data);
    Refresh();
}

void PassConditionGroup::Refresh() {
    if (!info || !realData) {
        return;
    }
    // Looks up the table row with the same key for the goal that the player reads, while realData
    // keeps the goal that points are measured against.
    const auto viewData = GetRow<PassEventRewardData>(realData->key);
    const std::string goal = realData->goal_type == "STAGE_CLEAR"
                                 ? ToString(CommonUtil::StageNumber(realData->goal_value))
                                 : ExtensionContainer::ToShortString(viewData->goal_amount);
    conditionText->SetText(Format(ToText(realData->desc_text_id), goal));
    // The qualified call takes the base class's count even where a kind of pass overrides it.
    // IsGoal counts the same way, so the green text and the tap check agree.
    const bool isReached = realData->goal_amount <= info->BasePass::GetCurPassPoint(*realData);
    conditionText->SetColor(isReached ? ContentsColor::GREEN : ContentsColor::WHITE);
    ShowPointsIcon();
}

void PassConditionGroup::ShowPointsIcon() {
    if (const auto special = std::dynamic_pointer_cast<SPassInfo>(info); special && special->passInfoData) {
        Shop::ShowSprite(iconImg, CommonUtil::GetSprite(special->passInfoData->icon_name, E::AtlasType::ShopUI));
    } else if (std::dynamic_pointer_cast<CPassInfo>(info)) {
        Shop::ShowSprite(iconImg, CommonUtil::GetSprite(Ui::Sources().eventCoinIcon(), E::AtlasType::UI));
        UIUtil::SetNativeSize(iconImg);
    } else {
        iconImg->SetActive(false);
    }
}

DESCRIBE(PassItemView) {
    FIELDS(overPassItem, conditionGroup, freePassItem);
    HANDLERS(OnOverPassItemClick, OnFreePassItemClick);
}

void PassItemView::Apply(const std::shared_ptr<BasePass>& info, int index) {
    // The caller counts through realList, but the cells come from two other lists, so the index is
    // checked against both. On failure the column keeps its former content.
    if (!info || index < 0 || index >= std::ssize(info->freePassUnitList) ||
        index >= std::ssize(info->paidPassUnitList)) {
        return Log::Error("NULL ERROR !!");
    }
    passInfo = info;
    // The free step's row also serves the goal and the paid track's checks, so both lists must
    // hold the same step at the same index.
    passRewardData = info->freePassUnitList[index]->data;
    node->SetName(passRewardData->key);
    overPassItem->Apply(info, info->paidPassUnitList[index]);
    conditionGroup->Apply(info, passRewardData);
    freePassItem->Apply(info, info->freePassUnitList[index]);
}

void PassItemView::Refresh() {
    overPassItem->Refresh();
    conditionGroup->Refresh();
    freePassItem->Refresh();
}

bool PassItemView::IsGoal() const {
    return passInfo && passRewardData->goal_amount <= passInfo->BasePass::GetCurPassPoint(*passRewardData);
}

void PassItemView::OnOverPassItemClick() {
    // IsGoal has to come first: it is false without a pass, which keeps the later terms from
    // dereferencing null.
    if (IsGoal() && passInfo->isPaid && !IsRecv(/*isPaid=*/true) && onRecvRewardAllClick) {
        onRecvRewardAllClick();
    }
}

void PassItemView::OnFreePassItemClick() {
    if (IsGoal() && !IsRecv(/*isPaid=*/false) && onRecvRewardAllClick) {
        onRecvRewardAllClick();
    }
}

DESCRIBE(PassToggleInfo) {
    FIELDS(goNoti, goLine);
}

void PassToggleInfo::Enter() {
    SetActiveSelect(true);
    SetColorText(ContentsColor::PASS_YELLOW);
}

void PassToggleInfo::Exit() {
    SetActiveSelect(false);
    SetColorText(ContentsColor::PASS_BLUE);
    // The pass may have changed while it was selected, so its dot is worked out again on leaving.
    Refresh();
}

void PassToggleInfo::OnToggleInfoClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    ToggleInfo::OnToggleInfoClick();
}

}  // namespace asteron

/*
 * Fills one gacha card from its shop rows and passes its clicks on. Apply reads the kind from the
 * first row, sorts the rows, and sets colour, texts, picture, buttons and lock from the table in
 * KindOf. The draw buttons stand for the sorted rows by position, and a draw click offers the
 * whole sorted list to its callback, so the order matters beyond this class. Refresh repeats the
 * button step alone and depends on an earlier Apply.
 */
#include "shop/gacha/screen/gacha_item_view.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/format.h"
#include "core/rules/stage_number.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "shop/gacha/button_info.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

// A kind that leaves a field out gets these defaults: black, no text, no picture, no lock. The
// views point at string literals, so a Kind can be returned by value without anything dangling.
struct Kind {
    Color titleColor = Color::Bytes(0, 0, 0);
    std::string_view title = {};
    std::string_view desc = {};
    /// A kind without a picture has no draws either.
    std::string_view picture = {};
    /// The stage number that opens it; 0 for a kind without a lock.
    int unlockStage = 0;
};

Kind KindOf(E::GachaType type) {
    switch (type) {
        case E::GachaType::GACHA_CHAR_CHIP:
            return {Color::Bytes(217, 0, 255), "캐릭터 버프", "버프 카드, 캐릭터 칩 뽑기!", "gatcha_char_chip_img", 26};
        case E::GachaType::GACHA_EQUIP:
            return {Color::Bytes(250, 162, 0), "장비", "랜덤하게 나오는 장비 뽑기!", "gatcha_equip_img"};
        case E::GachaType::GACHA_RELIC:
            return {Color::Bytes(0, 250, 231), "유물", "랜덤하게 나오는 유물 뽑기!", "gatcha_relic_img", 36};
        case E::GachaType::GACHA_PET:
            return {Color::Bytes(255, 100, 0), "펫", "랜덤하게 나오는 펫 뽑기!", "gatcha_pet_img", 300};
        case E::GachaType::GACHA_DAILY:
            return {Color::Bytes(238, 250, 0)};
        default:
            return {};
    }
}

}  // namespace

DESCRIBE(GachaItemView) {
    FIELDS(gachaTypeText, gachaDescText, gachaItemIcon, buttonInfoList, lockObj, lockText);
    HANDLERS(OnGachaNotiClick, OnGacha10Click, OnGacha50Click, OnGacha100Click, OnLockButtonClick);
}

void GachaItemView::Apply(Gacha::ShopRows rows) {
    if (rows.empty()) {
        return;
    }
    // This must come before the move below, which takes the contents of rows away.
    _gachaType = ParseEnum<E::GachaType>(rows.front()->category);
    shopDatas = std::move(rows);
    // Rows of equal priority keep the order in which they came.
    std::ranges::stable_sort(shopDatas, {}, [](const auto& row) { return row->sub_category_priority; });
    SetColorTypeText(GetColorTypeText(_gachaType));
    SetTextGachaType(GetTextGachaType(_gachaType));
    SetTextGachDesc(GetTextGachaDesc(_gachaType));
    SetSpriteItemIcon(GetSpriteItemIcon(_gachaType));
    SetButtonInfos(_gachaType);
    SetLock(_gachaType);
}

void GachaItemView::SetButtonInfos(E::GachaType type) {
    // GACHA_DAILY and kinds that KindOf does not list stop here, so their buttons are left
    // untouched.
    if (KindOf(type).picture.empty()) {
        return;
    }
    for (size_t i = 0; i < std::min(buttonInfoList.size(), shopDatas.size()); ++i) {
        buttonInfoList[i]->Apply(shopDatas[i], /*isCoupon=*/false);
    }
}

void GachaItemView::SetLock(E::GachaType type) {
    // A kind without a lock leaves lockObj as it is. With an unlock stage of 26, the lock shows at
    // stage 25 and is gone at 26.
    if (const int stage = KindOf(type).unlockStage; stage > 0) {
        lockObj->SetActive(CommonUtil::StageNumber(PlayerInfo()->playable_stage) < stage);
        lockText->SetText(Format("{0} 스테이지", stage));
        lockNotiText = Format("잠금 해제 조건 : {0} 스테이지 도달", stage);
    }
}

Color GachaItemView::GetColorTypeText(E::GachaType type) {
    return KindOf(type).titleColor;
}

std::string GachaItemView::GetTextGachaType(E::GachaType type) {
    return std::string(KindOf(type).title);
}

std::string GachaItemView::GetTextGachaDesc(E::GachaType type) {
    return std::string(KindOf(type).desc);
}

Sprite GachaItemView::GetSpriteItemIcon(E::GachaType type) {
    const std::string_view picture = KindOf(type).picture;
    // Without a picture the atlas is not asked, and the icon gets an empty sprite.
    return picture.empty() ? Sprite() : AtlasContainer::GetSprite(E::AtlasType::ShopUI, picture);
}

void GachaItemView::SetColorTypeText(Color color) {
    gachaTypeText->SetColor(color);
}

void GachaItemView::SetTextGachaType(const std::string& text) {
    gachaTypeText->SetText(text);
}

void GachaItemView::SetTextGachDesc(const std::string& text) {
    gachaDescText->SetText(text);
}

void GachaItemView::SetSpriteItemIcon(Sprite sprite) {
    gachaItemIcon->SetSprite(sprite);
}

void GachaItemView::OnGachaNotiClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // The first row stands for the whole card; GachaPopup uses just its reward value to find the
    // odds to show.
    if (onGachaNoti && !shopDatas.empty()) {
        onGachaNoti(shopDatas.front());
    }
}

void GachaItemView::OnGacha10Click() {
    // The index is both the button's place and the row's place in the sorted list. A layout with
    // fewer buttons makes at() throw.
    buttonInfoList.at(0)->DrawIfAffordable(onGacha10Click, shopDatas);
}

void GachaItemView::OnGacha50Click() {
    buttonInfoList.at(1)->DrawIfAffordable(onGacha50Click, shopDatas);
}

void GachaItemView::OnGacha100Click() {
    buttonInfoList.at(2)->DrawIfAffordable(onGacha100Click, shopDatas);
}

void GachaItemView::OnLockButtonClick() {
    // SetLock fills this text in, and it stays empty for a kind without a lock.
    SimpleNoti::Show(lockNotiText);
}

}  // namespace asteron

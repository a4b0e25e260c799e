/*
 * Draws the small equipment cells and the part buttons. A tap travels from EquipUnit through its
 * EquipGroupView to callbacks set by the owner, so these views report choices and change no
 * equipment themselves. Cells are refilled for other pieces, which is why Apply resets whatever
 * the previous piece left running.
 */
#include "items/equipment/equip_grid.h"

#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "items/notices/equip_notices.h"
#include "items/popup/equip_look.h"
#include "ui/notices/notice_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr float kDoubleTapSeconds = 0.3f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kMarkerHeight = 96;
constexpr float kMarkerSeconds = 0.5f;

}  // namespace

/// A marker that bobs over the chosen hero.
class EquipCharSelectInfo : public Component {
    COMPONENT(EquipCharSelectInfo, Component);

    void OnEnable() override {
        // The tween repeats without end, so OnDisable has to kill it, and each enable starts a new
        // one.
        Tween::LocalMoveY(selectObj, kMarkerHeight, kMarkerSeconds)
            .SetEase(Ease::InOutCubic)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    }

    void OnDisable() override { Tween::KillAll(selectObj); }

    Ref<Node> selectObj;
};

DESCRIBE(EquipCharSelectInfo) {
    FIELDS(selectObj);
}

/// The parts of a hero's cell in a list.
class EquipCharView : public Component {
    COMPONENT(EquipCharView, Component);

    Ref<Node> selectObj;
    Ref<Node> equipBgObj;
    Ref<Node> baseBgObj;
    Ref<Node> teamObj;
    Ref<Node> notiObj;
    Ref<Node> lockObj;
    Ref<Text> equipText;
    Ref<Image> charIconImg;
};

DESCRIBE(EquipCharView) {
    FIELDS(selectObj, equipBgObj, baseBgObj, teamObj, notiObj, lockObj, equipText, charIconImg);
}

DESCRIBE(EquipUnit) {
    FIELDS(euqipItemIcon, lockObj, clickObj, notiObj, l_NotiObj, equipObj);
    HANDLERS(OnEquipUnitClick);
}

// Without a piece the cell keeps its former look. SetNoti dereferences equipInfo, so it may run
// only after a real piece was applied.
void EquipUnit::Apply(const Row<EquipInfo>& item) {
    equipInfo = item;
    if (!item) {
        return;
    }
    node->SetName("Unit" + item->Grade());
    lockObj->SetActive(!item->IsHaving());
    equipObj->SetActive(item->IsEquip());
    for (const Ref<Image>& icon : euqipItemIcon) {
        icon->SetSprite(item->Icon());
        icon->SetColor(Equip::IconColor(item->IsHaving()));
    }
    // Ends the blinking of the piece shown before, which would otherwise go on under the new one.
    StopRoutine("CoBlink");
    l_NotiObj->SetActive(false);
    if (item->CanDraw() && node->IsActive()) {
        StartRoutine("CoBlink", CoBlink());
    }
    SetNoti();
}

// A cell hidden between two taps or in mid-flash comes back with no tap counted and no flash
// showing.
void EquipUnit::OnDisable() {
    click = 0;
    clickObj->SetActive(false);
}

void EquipUnit::SetNoti() {
    notiObj->SetActive(EquipNotice::IsNew(*equipInfo));
}

// The first tap starts the timer, and a second within 0.3 seconds calls onEquip and resets the
// count, so a third counts as a first again. onEquipUnitClick is called on both taps, after
// onEquip on the second.
void EquipUnit::OnEquipUnitClick() {
    if (click++ == 0) {
        RestartRoutine("CoForgetTaps", CoForgetTaps());
    } else {
        click = 0;
        if (onEquip) {
            onEquip(equipInfo);
        }
    }
    // Restarted so that a quick second tap gets its full flash and is not cut short by the first
    // one's end.
    RestartRoutine("CoFlash", CoFlash());
    if (onEquipUnitClick) {
        onEquipUnitClick(equipInfo);
    }
}

Routine EquipUnit::CoForgetTaps() {
    // Counts real time, so the double-tap window does not change with the game's time scale.
    co_await RealSeconds(kDoubleTapSeconds);
    click = 0;
}

Routine EquipUnit::CoFlash() {
    clickObj->SetActive(true);
    co_await Seconds(kFlashSeconds);
    clickObj->SetActive(false);
}

// Has no end of its own: half a second on, half a second off, until Apply stops it.
Routine EquipUnit::CoBlink() {
    for (bool isShown = true;; isShown = !isShown) {
        l_NotiObj->SetActive(isShown);
        co_await Seconds(kBlinkSeconds);
    }
}

DESCRIBE(EquipGroupView) {
    FIELDS(equipUnitList);
}

// The row has a fixed set of units. With three units and two pieces the third is hidden; pieces
// beyond the units are not shown. An empty group leaves the row as it was.
void EquipGroupView::Apply(const std::vector<Row<EquipInfo>>& items) {
    if (items.empty()) {
        return;
    }
    for (size_t i = 0; i < equipUnitList.size(); ++i) {
        EquipUnit& unit = *equipUnitList[i];
        // Comes before Apply, which starts the blinking only on an active node.
        unit.SetActive(i < items.size());
        if (i < items.size()) {
            unit.onEquip = WhileAlive(&EquipGroupView::OnEquip);
            unit.onEquipUnitClick = WhileAlive(&EquipGroupView::OnEquipUnitClick);
            unit.Apply(items[i]);
        }
    }
}

void EquipGroupView::OnEquip(const Row<EquipInfo>& item) {
    if (onEquip) {
        onEquip(item);
    }
}

void EquipGroupView::OnEquipUnitClick(const Row<EquipInfo>& item) {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    if (onEquipUnitClick) {
        onEquipUnitClick(item);
    }
}

DESCRIBE(EquipFilterInfo) {
    FIELDS(filterInfoText, selectObj, notiObj);
    HANDLERS(OnFilterInfoClick);
}

void EquipFilterInfo::Apply(Equip::PartsType part, bool isSelected) {
    filterType = part;
    node->SetName(EnumName(part));
    filterInfoText->SetText(CommonUtil::GetTextEquipName(part));
    Refresh(isSelected);
}

void EquipFilterInfo::Refresh(bool isSelected) {
    isFilter = isSelected;
    filterInfoText->SetColor(Equip::LabelColor(isFilter));
    selectObj->SetActive(isFilter);
    SetNoti();
}

void EquipFilterInfo::OnFilterInfoClick() {
    if (onFilterInfoClick) {
        onFilterInfoClick(filterType);
    }
}

// Runs when the player leaves the part, so its dot stays lit while the part is being looked at.
// The group's notice is refreshed last, after the part's own has been checked.
void EquipFilterInfo::Exit() {
    if (const auto notice = EquipNotice::OfPart(EnumName(filterType))) {
        notice->Check();
        SetNoti();
        NoticeManager::Refresh(NType::CommonEquipGroup_);
    }
}

void EquipFilterInfo::SetNoti() {
    const auto notice = EquipNotice::OfPart(EnumName(filterType));
    // A part without a notice shows no dot.
    notiObj->SetActive(notice && notice->IsValid());
}

}  // namespace asteron

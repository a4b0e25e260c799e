// The small controls around the common tab's list.
#pragma once

#include <functional>
#include <vector>

#include "core/rules/display_texts.h"
#include "items/model/equip_info.h"
#include "ui/states/state_manager.h"

namespace asteron {

class Image;
class Text;

/// One icon of the grade overview. Every tap is reported; a second one in quick succession also equips.
class EquipUnit : public Component {
    COMPONENT(EquipUnit, Component);

public:
    void Apply(const Row<EquipInfo>& item);

    std::function<void(const Row<EquipInfo>&)> onEquipUnitClick;
    std::function<void(const Row<EquipInfo>&)> onEquip;

private:
    void OnDisable() override;
    void SetNoti();
    void OnEquipUnitClick();
    Routine CoForgetTaps();
    Routine CoFlash();
    Routine CoBlink();

    std::vector<Ref<Image>> euqipItemIcon;
    Ref<Node> lockObj;
    Ref<Node> clickObj;
    Ref<Node> notiObj;
    /// Blinks over a stack that buys a draw.
    Ref<Node> l_NotiObj;
    Ref<Node> equipObj;

    Row<EquipInfo> equipInfo;
    /// The taps within the double-tap window.
    int click = 0;
};

/// One row of the grade overview: the grades of one letter.
class EquipGroupView : public Component {
    COMPONENT(EquipGroupView, Component);

public:
    void Apply(const std::vector<Row<EquipInfo>>& items);

    std::function<void(const Row<EquipInfo>&)> onEquipUnitClick;
    std::function<void(const Row<EquipInfo>&)> onEquip;

private:
    void OnEquip(const Row<EquipInfo>& item);
    void OnEquipUnitClick(const Row<EquipInfo>& item);

    std::vector<Ref<EquipUnit>> equipUnitList;
};

/// The button of one part, with its dot.
class EquipFilterInfo : public Component, public IState {
    COMPONENT(EquipFilterInfo, Component);

public:
    void Apply(Equip::PartsType part, bool isSelected);
    void Refresh(bool isSelected);
    void OnFilterInfoClick();

    void Enter() override {}
    void Execute() override {}
    /// The player has seen the part's new pieces.
    void Exit() override;

    Equip::PartsType filterType = Equip::PartsType::glove;
    std::function<void(Equip::PartsType)> onFilterInfoClick;

private:
    void SetNoti();

    Ref<Text> filterInfoText;
    Ref<Node> selectObj;
    Ref<Node> notiObj;
    bool isFilter = false;
};

}  // namespace asteron

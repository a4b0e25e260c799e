#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/layout/prefab.h"
#include "ui/popups/side_base_popup.h"
#include "ui/states/state_manager.h"
#include "ui/widgets/toggle_info.h"

namespace asteron {

class CommonCurrencyGroup;
class UpgradeAmpleLabTabView;
class UpgradeBuffCardTabView;
class UpgradeCharTabView;
class UpgradeLabTabView;
class UpgradeToggleInfo;

/// The side popup in which the heroes grow, with a page for each way of growing. A page fills 1280 × 800.
class UpgradePopup : public SideBasePopup {
    COMPONENT(UpgradePopup, SideBasePopup);

public:
    enum class ToggleType { Character, Laboratory, BuffCard, AmpleLab, END };

    /// Each toggle shows the page of its own name.
    using TabType = ToggleType;

    /// Opens on the hero page.
    static Ref<UpgradePopup> Open();

    /// None when no toggle has that type.
    Ref<UpgradeToggleInfo> GetToggleInfo(ToggleType tType) const;

    /// Changes the page as a tap on its toggle does.
    void OnToggleInfoClick(ToggleType toggleType) { toggleMgr.ChangeState(toggleType); }
    void OnToolTipClick();
    void Close() override;

    static inline bool isOpen = false;

    Ref<UpgradeCharTabView> characterTabView;
    Ref<UpgradeLabTabView> laboratoryTabView;
    Ref<UpgradeBuffCardTabView> buffCardTabView;
    Ref<UpgradeAmpleLabTabView> ampleLabTabView;

private:
    using SideBasePopup::Init;
    void Init();
    Ref<UpgradeToggleInfo> AddToggleInfo(ToggleType toggleType, const std::string& text);
    void OnEnterToggleInfo(ToggleType toggleType);

    /// After the slide-out: the quests and the fight take account of what was bought.
    static void Clear();

    std::vector<Ref<UpgradeToggleInfo>> toggleInfoList;
    Ref<Node> goToolTip;

    /// The popup covers the gold on the HUD.
    Ref<CommonCurrencyGroup> wallet;
    StateManager<ToggleType> toggleMgr;
    StateManager<TabType> tabPageMgr;
};

/// One tab of the upgrade popup.
class UpgradeToggleInfo : public ToggleInfo<UpgradePopup::ToggleType> {
    COMPONENT(UpgradeToggleInfo, ToggleView);

public:
    void Enter() override;
    void Exit() override;
    void OnToggleInfoClick() override;
    void RefreshNotice();

    std::function<void(UpgradePopup::ToggleType)> onEnterToggleInfo;

private:
    void Awake() override { ShowSelected(false); }
    void ShowSelected(bool isSelected);

    Color enableColor;
    Color disEnableColor;
    Ref<Node> notiObj;
};

}  // namespace asteron

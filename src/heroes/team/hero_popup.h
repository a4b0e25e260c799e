#pragma once

#include <functional>
#include <vector>

#include "ui/popups/base_popup.h"

namespace asteron {

class CommonCurrencyGroup;
class DestinyTabView;
class HeroToggleInfo;
class TeamSettingPopup;
class Text;

/// The team screen, with a page for the formation and one for the destiny buffs.
class HeroPopup : public BasePopup {
    COMPONENT(HeroPopup, BasePopup);

public:
    enum class TabType { TeamSetting, Destiny, END };

    /// Opens on the team page.
    static Ref<HeroPopup> Open();

    void OnToggleInfoClick(TabType tapType);

    /// The quests and the fight take account of the team.
    void Close() override;

private:
    void Apply();
    void SetToggleInfo();
    void RefreshTabGroup();
    void DOTweenHighLight(TabType tapType);

    Ref<CommonCurrencyGroup> wallet;

    /// In the order of `TabType`.
    std::vector<Ref<HeroToggleInfo>> toggleInfoList;
    Ref<TeamSettingPopup> teamTabView;
    Ref<DestinyTabView> destinyTabView;
    Ref<Node> tabHighlightRt;
    TabType curTabType = TabType::TeamSetting;
};

/// One tab of the hero popup.
class HeroToggleInfo : public Component {
    COMPONENT(HeroToggleInfo, Component);

public:
    void Apply(HeroPopup::TabType type, bool isToggle);
    void OnToggleInfoClick();

    std::function<void(HeroPopup::TabType)> onToggleInfoClick;

private:
    Ref<Text> toggleInfoText;
    HeroPopup::TabType tabType{};
};

}  // namespace asteron

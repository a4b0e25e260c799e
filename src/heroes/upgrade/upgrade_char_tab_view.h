#pragma once

#include <string>

#include "base/format.h"
#include "base/log.h"
#include "core/store/row.h"
#include "engine/component.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/states/state_manager.h"

namespace asteron {

class CommonCharToggleGroup;
class Image;
class Text;

/// The hero page of the upgrade popup: the list of families, and the selected hero's upgrades or, for a family that is
/// not owned, its preview.
class UpgradeCharTabView : public Component, public IState {
    COMPONENT(UpgradeCharTabView, Component);

public:
    class CharInfoGroup;
    class CharUpgradeGroup;

    /// Always starts on the main hero.
    void Enter() override;
    void Execute() override {}
    void Exit() override;

    /// Draws the selected hero again; `Refresh` also sorts the list anew.
    void Adjust();
    void Refresh();

    /// Sorting the list anew enters the selected hero again, which redraws its power.
    void RefreshForFinalPower() { RefreshTogglInfo(); }
    void RefreshTogglInfo();
    void UpdateToggleNoti();

    /// Selects a hero that has just become owned, and counts it.
    void RefreshByUnLockPacket(const std::string& dataID);

    void OnToolTipPowerClick();
    void OnHeroInfoBtnClick();

    /// Exactly one of the two is set while the page is shown.
    Row<PlayerCharacterData> curSelectCharData;
    Row<CharacterData> curSelectUnLockCharData;

private:
    void OnDisable() override { SetActiveUnLockGroup(false); }
    void OnEnterToggleInfo(Upgrade::CharacterType type);
    void SetActiveUnLockGroup(bool isActive);
    void SetUnLockGroupInfo(const Row<CharacterData>& row);

    Ref<CommonCharToggleGroup> toggleGroup;
    Ref<CharInfoGroup> charInfoGroup;
    Ref<CharUpgradeGroup> charUpgradeGroup;
    Ref<Node> unLockHeadCharImg;
    Ref<Node> goTeam;

    /// Placed for each family; the figure stands in `figureRoot` below it.
    Ref<Node> spineParentTr;
    Ref<Node> figureRoot;
};

namespace Upgrade::Log {

/// One tagged line of the debug log, from a "{0}" format.
template <class... Args>
void Output(std::string_view msg, const Args&... args) {
    asteron::Log::Info("{} {}", "<color=blue>[Upgrade]</color> ", Format(msg, args...));
}

}  // namespace Upgrade::Log

}  // namespace asteron

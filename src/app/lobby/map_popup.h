/*
 * Keeps the selected dispatch, the panels and the strip of heroes for the map's views, which find
 * the popup among their parents and call back into it after a tap.
 */
#pragma once

#include <map>
#include <vector>

#include "app/lobby/map_views.h"
#include "ui/popups/base_popup.h"

namespace asteron {

/// The lobby's map, on which the player sets the party and enters the main battle. At most one panel is shown.
class MapPopup : public BasePopup {
    COMPONENT(MapPopup, BasePopup);

public:
    using BasePopup::Init;
    void Init(int id) override;
    void Close() override;

    void SelectDispatch(int dispatchId);
    void RefreshUI();

    int SelectedDispatchId() const { return selectDispatchId; }
    bool IsPartyShown() const { return mapBattleParentInfo->IsShown(); }

private:
    static constexpr int kNoDispatch = -1;

    void OnBattleTargetClick();
    void OnDetailCloseClick();
    void OnBattleGoClick();
    void OnDispatchGoClick() {}
    Routine CoOnBattleGoClick();
    void HideParty();
    void HideDispatch();
    void RefreshBottomChaInfo();
    void RefreshWealth();

    Ref<Text> goldText;
    Ref<Text> gemText;
    // Stands for the first owned hero and is copied for the others.
    Ref<MapBottomCharacterInfo> defaultBottomChaInfo;
    Ref<MapBattleTargetInfo> mapBattleTargetInfo;
    Ref<MapBattleParentInfo> mapBattleParentInfo;
    Ref<MapDispatchInfo> defaultDispatchInfo;
    Ref<MapDispatchParentInfo> mapDispatchParentInfo;
    std::vector<Ref<MapBottomCharacterInfo>> bottomChaInfoList;
    // Has to hold each id that SelectDispatch may be given, since HideDispatch looks it up with
    // at, which throws for an unknown one.
    std::map<int, Ref<MapDispatchInfo>> dispatchInfoDic;
    int selectDispatchId = kNoDispatch;
};

}  // namespace asteron

#pragma once

#include <functional>
#include <vector>

#include "engine/layout/prefab.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/states/state_manager.h"

namespace asteron {

class CharToggleInfo;
class ScrollView;

/// The scrolling list of hero families, in the standard order, of which one is selected.
class CommonCharToggleGroup : public Component {
    COMPONENT(CommonCharToggleGroup, Component);

public:
    /// Builds the toggles and selects the main hero.
    void Init();
    /// Sorts them anew and enters the selected one again.
    void Refresh();
    void Clear();

    /// While the rush tower's popup is open, only an owned hero can be chosen.
    void OnToggleInfoClick(Upgrade::CharacterType toggleType);
    void OnEnterToggleInfo(Upgrade::CharacterType toggleType);

    Ref<ScrollView> scroll;
    Prefab togglePrefab;
    Ref<Node> goRoot;
    std::function<void(Upgrade::CharacterType)> onEnterToggleInfo;
    /// Whether a tap on a toggle plays the button sound, for a screen whose heroes click as they are chosen.
    bool isTapSounded = false;
    /// Whether a hero shows its red dot; set it before `Init`.
    std::function<bool(const Row<CharacterData>&)> onRefreshNoti;
    std::vector<Ref<CharToggleInfo>> infos;
    StateManager<Upgrade::CharacterType> toggleMgr;

private:
    void OnToggleTap(Upgrade::CharacterType toggleType);
    void BindToggles(Upgrade::CharacterType selected);
};

}  // namespace asteron

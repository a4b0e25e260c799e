#pragma once

#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "base/json.h"
#include "engine/layout/prefab.h"
#include "items/model/equip_info.h"
#include "ui/states/state_manager.h"

namespace asteron {

class CurrencyView;
class RecyclingList;
class RelicFilterInfo;
class Text;

/// The relic tab: the relics of one attribute at a time, and the stones that raise them.
class RelicTabView : public Component, public IState {
    COMPONENT(RelicTabView, Component);

public:
    /// Each name is the attribute of its relics.
    enum class FilterType { water, fire, nature, all, END };
    BOOST_DESCRIBE_NESTED_ENUM(FilterType, water, fire, nature, all, END)

    void Init();
    /// Makes the stone counters and the filter buttons; once, after `Init`.
    void Apply();

    /// Always starts on water.
    void Enter() override;
    void Execute() override {}
    void Exit() override { SetActive(false); }

private:
    void Refresh();
    /// Redraws after a level-up, keeping the filter, the scroll position and the chosen stones.
    void Adjust();
    void ShowFilter(FilterType filter);
    void RefreshFilters();
    void RefreshStones();
    void SetActiveDesc();
    void SetTextStatic();
    void OnFilterInfoClick(FilterType filter);
    void OnLevelBtnClick(const Row<RelicInfo>& relicInfo, const std::string& stoneType);
    Routine CoLevelUp(Row<RelicInfo> relicInfo, Json costs);

    Prefab filterInfoPrefab;
    Ref<Node> filterInfoRoot;
    Prefab currencyViewPrefab;
    Ref<Node> currencyViewRoot;
    Ref<RecyclingList> relicList;
    Ref<Node> relicNormalDesc;
    Ref<Node> relicAllDesc;
    Ref<Text> relicNormalDescText;
    Ref<Text> relicAllDescText;

    std::vector<Ref<RelicFilterInfo>> relicFilterInfo;
    std::vector<Ref<CurrencyView>> currencyViewList;
    FilterType curFilterType = FilterType::water;
};

}  // namespace asteron

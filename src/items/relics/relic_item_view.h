#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/relics/relic_tab_view.h"

namespace asteron {

class Image;
class RelicStoneButtonInfo;

/// The card of one relic.
class RelicItemView : public Component {
    COMPONENT(RelicItemView, Component);

public:
    /// Takes on a relic, whose chosen stone goes back to water.
    void Apply(const Row<RelicInfo>& relic, RelicTabView::FilterType filter);
    /// Redraws it with the stone that is chosen.
    void Adjust();

    /// With the kind of the chosen stone.
    std::function<void(const Row<RelicInfo>&, const std::string&)> onLevelBtnClick;

private:
    std::string CurSelStoneType() const;
    bool IsCanLevelUp() const { return relicInfo->CanLevelUp(CurSelStoneType()); }

    void DrawIcon();
    void DrawStats();
    void DrawAttribute();
    void DrawCount();
    void DrawLevelUpButton();
    void DrawStoneButtons();
    void SetSpriteLevelBtn();
    void SetTextLevel();

    void OnStoneBtnClick(const std::string& kind);
    void OnLevelBtnClick();
    void OnScaleDown();
    void OnScaleUp();

    Ref<Text> relicLevel;
    Ref<Node> lockObj;
    Ref<Text> itemNameText;
    Ref<Image> itemIconImage;

    Ref<Image> relicTypeImg;
    Ref<Text> relicCharText;
    Ref<Text> relicDescText;
    Ref<Text> relicNextDescText;
    Ref<Node> goCheck;
    Ref<Node> goComplete;

    Ref<Node> relicCountObj;
    Ref<Node> relicEffectObj;
    Ref<Text> relicCountText;

    Ref<Node> levelUpObj;
    Ref<Node> levelUpBtnObj;
    Ref<Node> levelInActiveObj;
    Ref<Text> levelCostText;
    Ref<Image> stoneImg;
    std::vector<Ref<RelicStoneButtonInfo>> stoneBtnInfoList;

    Row<RelicInfo> relicInfo;
    RelicTabView::FilterType curFilterType = RelicTabView::FilterType::END;
};

}  // namespace asteron

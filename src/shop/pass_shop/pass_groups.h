// The two halves of a pass page: the list of passes, and the chosen pass.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/layout/prefab.h"
#include "engine/tween/tween.h"
#include "shop/pass_shop/pass_item_view.h"

namespace asteron {

class OptimizePool;
class ScrollView;

using Passes = std::vector<std::shared_ptr<BasePass>>;

class PassToggleGroup : public Component {
    COMPONENT(PassToggleGroup, Component);

public:
    /// Builds a toggle for each pass and selects the first; `goParent` carries the pool.
    void Init(const Ref<Node>& goParent, const Passes& passes, Color labelColor);
    void ChangeState(const std::string& toggleType) { toggleMgr.ChangeState(toggleType); }
    /// Redraws the red dots.
    void Refresh();

    /// The id of the selected pass.
    const std::string& currentState() const { return toggleMgr.currentState; }

    std::function<void(std::string)> onToggleInfoClick;

private:
    Ref<Node> goRoot;
    Prefab goPrefab;
    Ref<OptimizePool> goPool;
    StateManagerEx<std::string> toggleMgr;
    std::vector<Ref<PassToggleInfo>> passToggleInfo;
};

/// The header and the strip of columns of one pass.
class PassGroup : public Component {
    COMPONENT(PassGroup, Component);

public:
    /// Draws a pass, scrolled to its last reached column; `goParent` carries the pool.
    void Apply(const Ref<Node>& goParent, std::shared_ptr<BasePass> pass);
    /// Redraws the columns and the buttons.
    void Refresh();
    /// Redraws the progress.
    void RefreshUI();

    bool HasReachedColumn() const;

    Action onRecvRewardAllClick;
    std::shared_ptr<BasePass> curPass;

protected:
    /// Points as the player sees them, without the shift of the server's goals.
    struct Progress {
        BigInteger cur;
        BigInteger last;
        /// The first goal above `cur`, unless there is none.
        std::optional<BigInteger> next;
        bool isByStage = false;
    };

    virtual void ShowHeader() {}
    virtual void ShowProgress(const Progress&) {}
    /// What the kind of pass adds after its columns are drawn.
    virtual void ShowExtras() {}

    Ref<Text> passTitleText;
    Ref<Text> passProgressText;
    Ref<Text> passDescText;

private:
    void ShowOffer();
    void SetItems();
    int GetCurIndex() const;
    void ScrollToColumn(int index);

    Ref<Text> overPassCostText;
    Ref<Text> overPassEfficiencyText;
    Ref<Image> overPassEfficiencySprite;
    Ref<Node> goRoot;
    Prefab goPrefab;
    Ref<Node> goBuyPassBtn;
    Ref<ScrollView> scroll;
    Ref<OptimizePool> goPool;
    std::vector<Ref<PassItemView>> passItemViewList;
    Tween tweener;
};

}  // namespace asteron

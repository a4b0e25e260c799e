#pragma once

#include "engine/layout/prefab.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class OptimizePool;

/// Which sum of a costume's badges gives which bonus.
class CostumeBadgeBonusPopup : public BasePopup {
    COMPONENT(CostumeBadgeBonusPopup, BasePopup);

public:
    static Ref<CostumeBadgeBonusPopup> Open();

private:
    void SetItems();
    void OnTutorialClick();

    Ref<Node> goRoot;
    Prefab goPrefab;
    Ref<OptimizePool> goPool;
};

}  // namespace asteron

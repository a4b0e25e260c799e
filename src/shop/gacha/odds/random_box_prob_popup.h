#pragma once

#include <string>

#include "base/color.h"
#include "core/store/row.h"
#include "engine/layout/prefab.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class OptimizePool;
class ProbLineInfo;
class Text;
struct CollectEventDungeonInfoData;

/// The random boxes of an event dungeon, side by side. They share one column of chances, which is the first box's.
class RandomBoxProbPopup : public BasePopup {
    COMPONENT(RandomBoxProbPopup, BasePopup);

public:
    static Ref<RandomBoxProbPopup> Open(const Row<CollectEventDungeonInfoData>& data);

    using BasePopup::Init;
    void Init(const Row<CollectEventDungeonInfoData>& data);

private:
    Ref<ProbLineInfo> AddBlock(const std::string& title, Color color);

    Ref<Text> label_Grade;
    Prefab blockPrefab;
    Ref<Node> blockRoot;
    Ref<OptimizePool> pool;
};

}  // namespace asteron

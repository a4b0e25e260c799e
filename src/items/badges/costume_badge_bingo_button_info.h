#pragma once

#include "core/rules/bingo.h"
#include "engine/component.h"

namespace asteron {

class CostumeBadgeBingoLockInfo;
class Text;

/// The button that rolls a row or a column, with that line's bingo mark and lock.
class CostumeBadgeBingoButtonInfo : public Component {
    COMPONENT(CostumeBadgeBingoButtonInfo, Component);

public:
    Bingo::Line Line() const { return {bingoType, buttonId}; }
    void Refresh();
    /// As the button last drew it, which may be behind the board while dice tumble.
    int RemainRollCount() const { return remainRollCount; }

    Action onRoll;

private:
    void OnRollButtonClick() { onRoll(); }

    int buttonId = 0;
    BingoType bingoType = BingoType::Row;
    int remainRollCount = 0;
    Ref<Text> remainRollCountText;
    Ref<Node> bingoLineObj;
    Ref<CostumeBadgeBingoLockInfo> bingoLockInfo;
};

}  // namespace asteron

#pragma once

#include <string>

#include "base/color.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class OptimizePool;
class Text;

/// One cell of a table of odds.
class ProbItemInfo : public Component {
    COMPONENT(ProbItemInfo, Component);

public:
    void SetText(const std::string& text);
    void SetColor(Color color);

private:
    Ref<Text> label_Text;
};

/// A title and a run of cells; its layout decides whether that is a row or a column.
class ProbLineInfo : public Component {
    COMPONENT(ProbLineInfo, Component);

public:
    /// Empties it; call this before adding cells.
    void Init();
    void SetTitle(const std::string& text, Color color);
    void AddText(const std::string& text, Color color);
    /// The width that the layout gives a cell.
    float GetItemWidth() const;

private:
    Ref<Text> label_Title;
    Prefab itemPrefab;
    Ref<Node> itemRoot;
    Ref<OptimizePool> pool;
};

}  // namespace asteron

/*
 * Fills one line of an odds table with a title and pooled cells. Init has to run before AddText,
 * since it makes the pool that the cells come from.
 */
#include "ui/odds/prob_line_info.h"

#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/pools/optimize_pool.h"

namespace asteron {

DESCRIBE(ProbItemInfo) {
    FIELDS(label_Text);
}

void ProbItemInfo::SetText(const std::string& text) {
    label_Text->SetText(text);
}

void ProbItemInfo::SetColor(Color color) {
    label_Text->SetColor(color);
}

DESCRIBE(ProbLineInfo) {
    FIELDS(label_Title, itemPrefab, itemRoot);
}

void ProbLineInfo::Init() {
    if (!pool) {
        pool = OptimizePool::MakeOptimizePool(node, itemPrefab);
    }
    // Cells from an earlier filling go back to the pool for the next AddText calls.
    pool->Remove(itemRoot);
}

void ProbLineInfo::SetTitle(const std::string& text, Color color) {
    label_Title->SetText(text);
    label_Title->SetColor(color);
}

void ProbLineInfo::AddText(const std::string& text, Color color) {
    // Null when the pool has no template or the cell lacks a ProbItemInfo; the text is then
    // skipped.
    if (const auto item = pool->AddChild<ProbItemInfo>(itemRoot)) {
        item->SetText(text);
        item->SetColor(color);
    }
}

float ProbLineInfo::GetItemWidth() const {
    // Measures a throwaway copy, so the width is known even while the line has no cells.
    const Ref<Node> sample = itemPrefab.InstantiateInactive();
    const float width = sample->SizeDelta().x;
    sample->DestroyImmediate();
    return width;
}

}  // namespace asteron

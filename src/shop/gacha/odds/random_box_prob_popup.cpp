/*
 * Lays out the random boxes of an event dungeon as columns: one block of chances, then one block
 * for each box that has contents. `Init` collects the odds of the boxes first, because the shared
 * chances come from the first of them, and then builds the blocks through `AddBlock`.
 */
#include "shop/gacha/odds/random_box_prob_popup.h"

#include "base/format.h"
#include "base/ordered_map.h"
#include "core/schema/rows/collect_event.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "shop/gacha/odds/odds_lines.h"
#include "ui/contents_color.h"
#include "ui/item_icons.h"
#include "ui/odds/prob_line_info.h"
#include "ui/pools/optimize_pool.h"
#include "ui/popups/popup_container.h"

namespace asteron {

DESCRIBE(RandomBoxProbPopup) {
    FIELDS(label_Grade, blockPrefab, blockRoot);
}

Ref<RandomBoxProbPopup> RandomBoxProbPopup::Open(const Row<CollectEventDungeonInfoData>& data) {
    const auto popup = PopupContainer::CreatePopup<RandomBoxProbPopup>();
    popup->Init(data);
    return popup;
}

void RandomBoxProbPopup::Init(const Row<CollectEventDungeonInfoData>& data) {
    // A null row, or one without rewards, leaves the popup as it is.
    if (!data || data->reward_json.empty()) {
        return;
    }
    // The pool is made by the first `Init` and kept for later ones.
    if (!pool) {
        pool = OptimizePool::MakeOptimizePool(node, blockPrefab);
    }
    pool->Remove(blockRoot);
    label_Grade->SetText(Format(ToText("text_randombox_reward_desc"), data->priority));

    OrderedMap<std::string, std::vector<ProbStruct>> dicTotal;
    for (const S::ItemStruct& box : data->reward_json) {
        // A box without contents gets no column. A box listed twice gets one, since its key is the
        // same.
        if (const auto entries = Gacha::BoxOdds(box.item_value)) {
            dicTotal.emplace(box.item_value, *entries);
        }
    }
    const auto chances = AddBlock("확률", ContentsColor::WHITE);
    if (!dicTotal.empty()) {
        // Texts line up by position: the third text of each box stands beside the third chance.
        // The column is therefore right for the other boxes only if they have the same chances in
        // the same order.
        for (const ProbStruct& entry : dicTotal.begin()->second) {
            chances->AddText(Gacha::PercentText(entry.prob), ContentsColor::WHITE);
        }
    }
    for (const auto& [boxKey, entries] : dicTotal) {
        const auto block = AddBlock(ItemName(E::ItemType::randombox, boxKey), ContentsColor::YELLOW);
        for (const ProbStruct& entry : entries) {
            block->AddText(entry.show_text, ContentsColor::YELLOW);
        }
    }
}

Ref<ProbLineInfo> RandomBoxProbPopup::AddBlock(const std::string& title, Color color) {
    const auto block = pool->AddChild<ProbLineInfo>(blockRoot);
    block->Init();
    block->SetTitle(title, color);
    return block;
}

}  // namespace asteron

/*
 * Fills a popup with one row for each bonus tier. `Open` creates the popup and has it fill its
 * list before returning it, so the caller needs no second step. The rows come from a pool under
 * `goRoot`, and each takes its icon, threshold and stat from one `CostumeBadgeBonusData`.
 */
#include "items/badges/costume_badge_bonus_popup.h"

#include "app/guides/feature_guides.h"
#include "core/schema/rows/costumes.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/pools/optimize_pool.h"
#include "ui/ui_util.h"

namespace asteron {

/// One tier of the list.
class CostumeBadgeBonusItemUI : public Component {
    COMPONENT(CostumeBadgeBonusItemUI, Component);

public:
    void Apply(const CostumeBadgeBonusData& data) {
        sprite_Badge->SetSprite(AtlasContainer::GetSprite(E::AtlasType::BadgeUI, data.icon_name));
        // Only the lower bound is shown: a tier whose `dice_total_range_min` is 30 reads "뱃지 3개 합
        // 30 이상", a sum of at least 30 over three badges.
        label_Condition->SetText("뱃지 3개 합 " + ToString(data.dice_total_range_min, "N0") + " 이상");
        label_Stat->SetText(Format(ToText(data.stat_text), data.stat_value));
    }

private:
    Ref<Image> sprite_Badge;
    Ref<Text> label_Condition;
    Ref<Text> label_Stat;
};

DESCRIBE(CostumeBadgeBonusItemUI) {
    FIELDS(sprite_Badge, label_Condition, label_Stat);
}

DESCRIBE(CostumeBadgeBonusPopup) {
    FIELDS(goRoot, goPrefab);
    HANDLERS(OnTutorialClick);
}

Ref<CostumeBadgeBonusPopup> CostumeBadgeBonusPopup::Open() {
    const auto popup = PopupContainer::CreatePopup<CostumeBadgeBonusPopup>();
    popup->SetItems();
    return popup;
}

// The table goes from the highest tier down, and the list from the lowest up.
void CostumeBadgeBonusPopup::SetItems() {
    // The pool is made on the first fill and kept. Emptying `goRoot` before rows are added keeps a
    // repeated fill from listing the tiers twice.
    if (!goPool) {
        goPool = OptimizePool::MakeOptimizePool(node, goPrefab);
    }
    goPool->Remove(goRoot);
    const auto tiers = AllRows<CostumeBadgeBonusData>();
    for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
        goPool->AddChild<CostumeBadgeBonusItemUI>(goRoot)->Apply(**tier);
    }
}

void CostumeBadgeBonusPopup::OnTutorialClick() {
    Guide::BadgeGuideUI::Open(/*isOverlay=*/false);
}

}  // namespace asteron

// Common equipment and the heroes' own.

#include "core/schema/rows/equipment.h"

#include "base/strings.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

constexpr std::string_view kInvalidEquip = "ERROR_SYNC_INVALID_EQUIP";
constexpr int kCopiesPerComposition = 5;

/// The grades of one part have consecutive ids.
void TakeComposition(Context& context, const Params& event) {
    const auto used = Require(context.tables.Find<EquipData>(event.Text("equip_id")), kInvalidEquip);
    const auto made = context.tables.Find<EquipData>(std::to_string(ParseInt(used->id) + 1));
    Require(made && made->type == used->type, "ERROR_EQUIP_COMPOSE_MAX_RANK");
    const BigInteger count = event.Int("compose_count", 1);
    Pay(context, E::ItemType::equip, used->id, count * kCopiesPerComposition, "ERROR_EQUIP_COMPOSE_COUNT");
    Grant(context, E::ItemType::equip, made->id, count);
    AddGoal(context, E::GoalType::EQUIP_COMPOSE, "COUNT", count);
}

void TakeLevelUps(Context& context, const Params& event) {
    for (const Params& upgrade : event.Objects("equip")) {
        const auto owned =
            Require(context.rows.FindBy(&PlayerEquipData::equip_id, upgrade.Text("equip_id")), kInvalidEquip);
        const int level = upgrade.Int("level");
        Require(level <= context.tables.Get<EquipData>(owned->equip_id)->max_lv, "ERROR_SYNC_INVALID_LEVEL");
        RaiseLevel(context, owned->level, level, E::GoalType::EQUIP_LEVEL_UPGRADE);
    }
}

const Feature kEquipment = Feature()
                               .Rows<PlayerEquipData>()
                               .Rows<PlayerCharEquipData>()
                               .SyncEvent("EQUIP_COMPOSE", TakeComposition)
                               .SyncEvent("EQUIP_UPGRADE", TakeLevelUps);

}  // namespace
}  // namespace asteron::server

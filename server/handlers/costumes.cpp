// Costumes.

#include "core/schema/rows/costumes.h"

#include "core/rules/hero_family.h"
#include "core/schema/rows/heroes.h"
#include "server/feature.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

/// A hero comes with all its base costumes; the client keeps each locked until its grade.
Json GetCostumes(Context& context) {
    for (const auto& hero : context.rows.All<PlayerCharacterData>()) {
        const std::string look = context.tables.Get<CharacterData>(hero->data_id)->anim_controller_name;
        const auto isOwn = [&](const Costume& costume) {
            return costume.base_costume == 1 && IsOfFamily(look, costume.controller_name);
        };
        for (const auto& costume : context.tables.Where<Costume>(isOwn)) {
            Grant(context, E::ItemType::costume, costume->id);
        }
    }
    return context.rows.AllJson<PlayerCostumeData>();
}

const Feature kCostumes = Feature().Action("get_player_costume_info", GetCostumes);

}  // namespace
}  // namespace asteron::server

/*
 * Expands the few values that tell generated enemies apart into a full "Enemy" row, filling the
 * other columns with constants. The boss flag alone decides the portrait, the shadow's size and
 * the defence.
 */
#include "tools/table-gen/enemy_row.h"

#include <algorithm>
#include <cctype>

namespace asteron::tablegen {
namespace {

// An enemy given 1000 health gets 750 hp and 250 shield. Both use the same growth, so the split
// holds at higher levels.
constexpr double kShieldShare = 0.25;
constexpr int kBossDefence = 5;

std::string Lower(std::string_view name) {
    std::string lower(name);
    // The parameter is an unsigned char because std::tolower has undefined behaviour for negative
    // values other than EOF, which a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

}  // namespace

void AddEnemyRow(TableWriter& table, const EnemyRow& enemy) {
    table.Add({
        {"id", enemy.id},
        {"name_text_id", "name_enemy_" + Lower(enemy.species.name)},
        {"attribute", enemy.species.attribute},
        {"boss", enemy.isBoss ? 1 : 0},
        {"anim_controller_name", fmt::format(R"(["{}"])", enemy.species.name)},
        {"profile_sprite", enemy.isBoss ? "boss_profile_" + Lower(enemy.species.name) : "-1"},
        {"shadow_pos", "(0, 0)"},
        {"shadow_scale", enemy.isBoss ? "(1.6, 1.2, 1)" : "(1, 1, 1)"},
        {"exp", enemy.exp},
        {"exp_growth", 0},
        {"skill_a", -1},
        {"skill_b", -1},
        {"skill_c", -1},
        {"hp", BigAmount(enemy.health * (1 - kShieldShare))},
        {"hp_growth", enemy.healthGrowth},
        {"shield", BigAmount(enemy.health * kShieldShare)},
        {"shield_growth", enemy.healthGrowth},
        {"attack", BigAmount(enemy.attack)},
        {"attack_growth", enemy.attackGrowth},
        {"speed", 1},
        {"speed_growth", 0},
        {"def", enemy.isBoss ? kBossDefence : 0},
        {"def_growth", 0},
        {"critical_chance", 5},
        {"critical_chance_growth", 0},
        {"critical_damage", 50},
        {"critical_damage_growth", 0},
    });
}

}  // namespace asteron::tablegen

/*
 * Gathers the inputs of the delegation formulas from the player's rows, the settings and the relic
 * and pet bonuses, and hands them to the calculations in Delegation. Nothing is kept between
 * calls, so a result follows the rows and settings as they are at that moment.
 */
#include "modes/delegation/delegate_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/rules/item_bonuses.h"
#include "core/rules/pet_bonuses.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/store/net_data_util.h"
#include "core/store/rows.h"

namespace asteron::Delegate {

Row<PlayerCharacterData> OwnedRowOf(const CharacterData& hero) {
    return FindRowIf<PlayerCharacterData>([&](const PlayerCharacterData& owned) { return owned.data_id == hero.id; });
}

int HeroStrength(const CharacterData& hero, const EnemyData& boss) {
    const Row<PlayerCharacterData> owned = OwnedRowOf(hero);
    return owned ? Delegation::HeroStrength(owned->level, Delegation::HasAdvantage(hero.attribute, boss.attribute)) : 0;
}

// The rows are dereferenced unchecked, so leave empty slots out of the team. An empty team has
// strength 0.
int TeamStrength(const std::vector<Row<CharacterData>>& team, const EnemyData& boss) {
    int strength = 0;
    for (const Row<CharacterData>& hero : team) {
        strength += HeroStrength(*hero, boss);
    }
    return strength;
}

Delegation::TimeSettings ReadTimeSettings() {
    return {.minMinutes = NetDataUtil::GetGlobalSettingInt("delegate_min_minutes"),
            .maxMinutes = NetDataUtil::GetGlobalSettingInt("delegate_max_minutes"),
            .minutesByLevel = NetDataUtil::GetGlobalSettingInt("delegate_minutes_by_level")};
}

// The boss's row must exist, since it is dereferenced to compare attributes with the team.
int DelegateSeconds(const DelegateData& area, int wave, const std::vector<Row<CharacterData>>& team) {
    const Row<EnemyData> boss = GetRow<EnemyData>(std::to_string(area.boss_id));
    return Delegation::DelegateSeconds(Delegation::BossLevel(area, wave), TeamStrength(team, *boss), ReadTimeSettings(),
                                       CommonUtil::GetRelicStatBonus("delegate_time"));
}

Delegation::Rewards RewardPreview(const DelegateData& area, int wave) {
    return Delegation::RewardsAt(area, wave, NetDataUtil::GetGlobalSettingInt("delegate_gacha_coupon_div"),
                                 CommonUtil::GetRelicStatBonus("delegate_stone"));
}

// The pet value is cut to a whole number: 3.8 allowed with 1 used leaves 2. Without an account
// object the used count is the largest int, so 3 allowed gives -2147483644. The result can thus be
// negative, and callers test for more than 0. The subtraction runs in 64 bits and is held at the
// smallest int, so a negative allowance cannot wrap round.
int RemainDirectDelegateCount(const Json& payload) {
    const Json& account = payload["player_account_info"];
    const int used = account.IsObject() ? account["direct_delegate_count"].AsInt() : std::numeric_limits<int>::max();
    const auto allowed = static_cast<int64_t>(
        std::trunc(CommonUtil::GetPetParticipateValue("Delegate_Complete", E::PetPresetType::Delegate)));
    return static_cast<int>(std::max<int64_t>(allowed - used, std::numeric_limits<int>::min()));
}

}  // namespace asteron::Delegate

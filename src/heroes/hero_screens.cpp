/*
 * Shared helpers that tie heroes to families through `anim_controller_name`, word the hold effect,
 * and pass stat refreshes and goal counts on to their managers.
 */
#include "heroes/hero_screens.h"

#include "base/format.h"
#include "battle/team/character_manager.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "quests/achievements/achievement_manager.h"

namespace asteron {
namespace {

bool BelongsTo(const CharacterData& row, std::string_view family) {
    return IsSameFamilyKey(FamilyOf(row.anim_controller_name), family);
}

}  // namespace

std::string HoldEffectText(float bonus) {
    // "N0" prints no decimals, so 0.25 becomes "25%" and 0.004 becomes "0%".
    return Format("캐릭터 보유 효과: {0:N0}% 공격력 증가", bonus * 100);
}

Row<CharacterData> FirstRowOfFamily(std::string_view family) {
    return FindRowIf<CharacterData>([&](const CharacterData& row) { return BelongsTo(row, family); });
}

Row<PlayerCharacterData> OwnedHeroOfFamily(std::string_view family) {
    return FindRowIf<PlayerCharacterData>([&](const PlayerCharacterData& hero) {
        // An owned hero refers to its table row by `data_id`, and the family is read from that
        // row; a hero without a row is passed over.
        const Row<CharacterData> row = FindRow<CharacterData>(hero.data_id);
        return row && BelongsTo(*row, family);
    });
}

void RefreshFightingHero(const std::string& playerCharacterId) {
    if (CharacterManager::instance) {
        CharacterManager::instance->RefreshCharacterStat(playerCharacterId);
    }
}

void CountGoal(E::GoalType goal, int amount) {
    AchievementManager::Instance().AddTrackingDataValue(goal, "COUNT", amount);
}

}  // namespace asteron

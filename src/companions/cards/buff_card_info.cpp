/*
 * Answers what a card adds to a stat and which upgrades the player can take with it, by combining
 * the card's data row with the player's row. Levels and counts are read from the player's row on
 * each call, so changes to it show at once. An absent row reads as 0 for all three, on which the
 * conditions build. Collections look instead at counts in AchievementManager, for cards once
 * obtained and rewards claimed.
 */
#include "companions/cards/buff_card_info.h"

#include <algorithm>
#include <limits>

#include "base/prefs.h"
#include "core/rules/fixed_point.h"
#include "core/rules/growth.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "quests/achievements/achievement_manager.h"

namespace asteron {
namespace {

constexpr int kTenLevels = 10;
constexpr float kPercent = 0.01f;

// Only the bonus is rounded: 20 with a bonus of 0.1 gives 20 + Round4(2) = 22.
float WithBonus(float value, float bonus) {
    return value + CommonUtil::Round4(value * bonus);
}

// Turns the percent of the growth rule into a share, 10 becoming 0.1. Below level 1 there is no
// bonus, whatever the base value says.
float EnchantBonusAt(const S::StatStruct& stat, int enchantLevel) {
    if (enchantLevel < 1) {
        return 0;
    }
    return CommonUtil::GetGrowthValuePer(stat.base_enchant_stat_per, stat.base_enchant_stat_per_growth, enchantLevel,
                                         1) *
           kPercent;
}

bool HasCounted(E::GoalType goal, const std::string& id) {
    return AchievementManager::Instance().GetPlayerGoalValue(goal, id) > 0;
}

}  // namespace

BuffCardInfo::BuffCardInfo(const Row<CharacterCardData>& card)
    : charCardData(card),
      pCharCardData(FindRowIf<PlayerCharacterCardData>([&](const auto& owned) { return owned.card_id == card->id; })),
      buffCardStatStruct(FromJsonText<S::StatGroupStruct>(card->stat_json).stat_group) {
    // Goes straight into the field, as the setter would write a stored mark back to the settings.
    // NewCardKey reads the player's pid, so PlayerInfo must be loaded before a card is built.
    mIsExistNewBuffCard = Prefs::GetInt(NewCardKey()) != 0;
}

std::string BuffCardInfo::Name() const {
    return charCardData->name_text_id.empty() ? std::string() : ToText(charCardData->name_text_id);
}

const std::string& BuffCardInfo::HeroKey() const {
    return charCardData->controller_name;
}

void BuffCardInfo::SetPlayerCharacterCardData(const Row<PlayerCharacterCardData>& owned) {
    if (!pCharCardData) {
        pCharCardData = owned;
    }
}

int BuffCardInfo::Level() const {
    return IsOwned() ? pCharCardData->level : 0;
}

int BuffCardInfo::EnchantLevel() const {
    return IsOwned() ? pCharCardData->enchant_level : 0;
}

int BuffCardInfo::Count() const {
    return IsOwned() ? pCharCardData->count : 0;
}

Row<PlayerChipData> BuffCardInfo::ChipData() const {
    return FindRow<PlayerChipData>(charCardData->chip_id);
}

int BuffCardInfo::ChipCount() const {
    const Row<PlayerChipData> chips = ChipData();
    return chips ? chips->count : 0;
}

void BuffCardInfo::SetIsExistNewBuffCard(bool isNew) {
    if (isNew != mIsExistNewBuffCard) {
        Prefs::SetInt(NewCardKey(), isNew ? 1 : 0);
        mIsExistNewBuffCard = isNew;
    }
}

bool BuffCardInfo::IsActiveLevelUp() const {
    return IsOwned() && Level() < charCardData->max_level;
}

bool BuffCardInfo::IsEnableLevelUp() const {
    return IsActiveLevelUp() && ChipCount() >= GetNeedChipCount();
}

// Needs room for all ten levels: with a max_level of 100, level 90 passes and level 91 does not.
bool BuffCardInfo::IsEnableTenLevelUp() const {
    return IsOwned() && Level() + kTenLevels <= charCardData->max_level && ChipCount() >= GetNeedChipCountByTenLevel();
}

// One copy is the card itself, so enchanting starts at a count of 2. It stops at
// max_enchant_level, where IsActiveCombine begins, so the two are never enabled together.
bool BuffCardInfo::IsEnableEnchant() const {
    return Count() > 1 && EnchantLevel() < charCardData->max_enchant_level;
}

bool BuffCardInfo::IsActiveCombine() const {
    return IsOwned() && EnchantLevel() >= charCardData->max_enchant_level && !charCardData->target_upgrade.empty();
}

bool BuffCardInfo::IsEnableCombine() const {
    // Five copies are spent and the card itself remains, so it takes 6.
    return IsActiveCombine() && Count() > kCombineCopies;
}

int BuffCardInfo::GetNeedChipCountByTenLevel() const {
    return NeedChipCount(kTenLevels);
}

int BuffCardInfo::NeedChipCount(int levels) const {
    return IsOwned() ? charCardData->LevelUpPrice(Level(), levels).ToInt() : std::numeric_limits<int>::max();
}

float BuffCardInfo::GetTotalStatPer(const S::StatStruct& stat) const {
    return WithBonus(GetStatPer(stat, Level()), GetEnchantStatPerBonus(stat));
}

float BuffCardInfo::GetTotalStatPerByNextLevel(E::StatType type) const {
    const S::StatStruct stat = StatOf(type);
    // The preview raises the level alone; the bonus stays that of the present enchant level. A
    // card that is not owned is computed at level 0.
    return WithBonus(GetStatPer(stat, IsOwned() ? Level() + 1 : 0), GetEnchantStatPerBonus(stat));
}

float BuffCardInfo::GetTotalStatPerByNextEnchantLevel(E::StatType type) const {
    const S::StatStruct stat = StatOf(type);
    return WithBonus(GetStatPer(stat, Level()), GetEnchantStatPerBonusByNextEnchantLevel(stat));
}

float BuffCardInfo::GetStatPer(const S::StatStruct& stat, int level) {
    return CommonUtil::GetGrowthValuePer(stat.base_stat_per, stat.base_stat_per_growth, level);
}

float BuffCardInfo::GetEnchantStatPerBonus(const S::StatStruct& stat) const {
    return EnchantBonusAt(stat, EnchantLevel());
}

float BuffCardInfo::GetEnchantStatPerBonusByNextEnchantLevel(const S::StatStruct& stat) const {
    return EnchantBonusAt(stat, EnchantLevel() + 1);
}

S::StatStruct BuffCardInfo::StatOf(E::StatType type) const {
    const auto found = std::ranges::find(buffCardStatStruct, type, &S::StatStruct::stat_type);
    return found != buffCardStatStruct.end() ? *found : S::StatStruct();
}

std::string BuffCardInfo::NewCardKey() const {
    // The pid keeps the marks of several players on one device apart.
    return PlayerInfo()->pid + "_BuffCard_" + charCardData->id;
}

bool BuffCardCollectionInfo::IsGetReward() const {
    return HasCounted(E::GoalType::CARD_COLLECTION, collectionData->id);
}

bool BuffCardCollectionInfo::IsEnableGetReward() const {
    const auto wasObtained = [](const std::string& cardId) { return HasCounted(E::GoalType::CARD, cardId); };
    // One card without a count is enough to close the reward, and a claimed one stays closed
    // whatever the cards.
    return std::ranges::all_of(collectionData->card_ids, wasObtained) && !IsGetReward();
}

}  // namespace asteron

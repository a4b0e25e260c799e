/*
 * Tests a team of heroes against the three conditions of a buff group and works out the gold for
 * the resulting percentage. `Match` takes the conditions in order, fills one cell for each and
 * notes the index of every hero that meets one; comparing the number of notes with the number of
 * conditions decides the group. The key helpers turn a group's key into the name and the setting
 * under which it is looked up.
 */
#include "core/rules/gold_land_buffs.h"

#include <algorithm>

#include "base/strings.h"
#include "core/rules/fixed_point.h"
#include "core/rules/hero_family.h"
#include "core/schema/records/progress.h"
#include "core/schema/rows/heroes.h"
#include "core/store/data_store.h"

namespace asteron::GoldLand {
namespace {

constexpr std::string_view kAttributeConditions[] = {"water", "fire", "nature", "all"};
constexpr std::string_view kPercentSettingPrefix = "gold_land_gold_per_";
constexpr float kPercent = 100;

std::array<std::string, CONDITION_COUNT> ConditionsOf(const S::PlayerGoldLandStruct& group) {
    return {group.condition_0, group.condition_1, group.condition_2};
}

/// The first hero row of the family, by id as a number.
Row<CharacterData> ModelOf(std::string_view family, const DataStore& tables) {
    Row<CharacterData> model;
    for (const Row<CharacterData>& hero : tables.All<CharacterData>()) {
        // Ids are compared as numbers, so "9" comes before "10", and the result does not depend on
        // the order of the table.
        if (IsOfFamily(hero->anim_controller_name, family) && (!model || ParseInt(hero->id) < ParseInt(model->id))) {
            model = hero;
        }
    }
    return model;
}

}  // namespace

S::PlayerGoldLandStruct BaseGroup() {
    return {.Id = 0, .Key = "base_group", .index = 0};
}

std::string GroupName(std::string_view key) {
    // "base_group" gives "base". Without a "_" `find` returns `npos`, and `substr` then takes the
    // whole key.
    return std::string(key.substr(0, key.find('_')));
}

std::string PercentSettingId(std::string_view key) {
    return std::string(kPercentSettingPrefix) + std::string(key);
}

bool IsChar(std::string_view condition) {
    // Only an exact match is an attribute, so an empty condition would pass for a hero; `Match`
    // tests for empty conditions first.
    return std::ranges::find(kAttributeConditions, condition) == std::end(kAttributeConditions);
}

GroupMatch Match(const S::PlayerGoldLandStruct& group, const std::vector<Row<CharacterData>>& team,
                 const DataStore& tables) {
    const std::array<std::string, CONDITION_COUNT> conditions = ConditionsOf(group);
    // Counts the conditions that are filled in, whether or not a hero can be found for them. This
    // is the number that `counted` has to reach.
    const auto conditionCount = std::ranges::count_if(conditions, [](const auto& c) { return !c.empty(); });
    std::vector<std::string> attributesLeft;
    std::ranges::copy_if(conditions, std::back_inserter(attributesLeft),
                         [](const auto& c) { return !c.empty() && !IsChar(c); });

    // A hero counts once for each condition that it meets; an attribute looks only at heroes not counted yet.
    std::vector<size_t> counted;
    const auto isCounted = [&](size_t hero) { return std::ranges::find(counted, hero) != counted.end(); };
    GroupMatch match;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const std::string& condition = conditions[i];
        ConditionCell& cell = match.cells[i];
        cell.condition = condition;
        if (condition.empty()) {
            continue;
        }
        if (IsChar(condition)) {
            cell.model = ModelOf(condition, tables);
            // A family without a hero row leaves the cell `Empty`, yet it stays in
            // `conditionCount`, so the group cannot be met.
            if (!cell.model) {
                continue;
            }
            cell.kind = ConditionCell::Kind::Hero;
            for (size_t hero = 0; hero < team.size(); ++hero) {
                // The hero's name is cut to its family and given back one "_", so a condition
                // matches with or without its own: "RiZuru_2" becomes "RiZuru_", which contains
                // both "RiZuru" and "RiZuru_".
                if (IsOfFamily(FamilyOf(team[hero]->anim_controller_name) + "_", condition)) {
                    counted.push_back(hero);
                    cell.isMet = true;
                    // Stops at the first hero of the family. Each condition may add one entry at
                    // most, or the final comparison of counts would no longer mean that all are
                    // met.
                    break;
                }
            }
            continue;
        }
        cell.kind = ConditionCell::Kind::Attribute;
        for (size_t hero = 0; hero < team.size() && !attributesLeft.empty(); ++hero) {
            const std::string& attribute = team[hero]->attribute;
            // Skipping counted heroes keeps one hero from meeting two attributes: a group of
            // "water" and "water" needs two water heroes.
            if (isCounted(hero) || !Contains(attribute, condition)) {
                continue;
            }
            counted.push_back(hero);
            const auto left =
                std::ranges::find_if(attributesLeft, [&](const auto& c) { return Contains(c, attribute); });
            if (left != attributesLeft.end()) {
                attributesLeft.erase(left);
            }
            cell.metBy = team[hero];
            cell.isMet = true;
            break;
        }
    }
    // With no conditions both sides are 0, so the group is met even by an empty team.
    match.isMet = std::ssize(counted) == conditionCount;
    return match;
}

BigInteger Reward(const BigInteger& baseGold, int percent) {
    // A percentage of 150 becomes the factor 1.5, so 1000 gold pays 1500.
    return CommonUtil::Multiply(baseGold, static_cast<float>(percent) / kPercent);
}

}  // namespace asteron::GoldLand

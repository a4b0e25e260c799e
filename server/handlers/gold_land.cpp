// The gold land: a ticket a fight against one enemy, which pays gold, more of it for a team that matches a group of
// the day.

#include <algorithm>

#include "base/strings.h"
#include "core/rules/fixed_point.h"
#include "core/rules/gold_land_buffs.h"
#include "core/rules/stage_number.h"
#include "core/schema/records/progress.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/schema/rows/pets.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"
#include "server/shared/tickets.h"

namespace asteron::server {
namespace {

constexpr const char* kTicket = "dungeon_ticket";
constexpr ModeTickets kTickets{.mode = "gold_land", .ticket = kTicket, .held = &PlayerInfoData::dungeon_ticket,
                               .charged = &PlayerInfoData::dungeon_charge_count,
                               .fullError = "ERROR_GOLD_DUNGEON_MAX_TICKET",
                               .limitError = "ERROR_GOLD_DUNGEON_MAX_CHARGE_COUNT"};
constexpr int kTeamPreset = 2;
constexpr int kTeamSize = 3;
constexpr std::string_view kPenguin = "pet_penguin";
constexpr float kPercent = 100;

/// The groups that the days take turns with. Each key has its percentage in the settings.
struct GroupRecipe {
    const char* key;
    const char* conditions[GoldLand::CONDITION_COUNT];
};

/// Every four in a row hold a group that a team of one attribute each, or of two water heroes, can match.
constexpr GroupRecipe kGroups[] = {
    {"rainbow_1", {"water", "fire", "nature"}},   {"fire_1", {"fire", "fire", ""}},
    {"forest_1", {"nature", "nature", "nature"}}, {"water_1", {"water", "water", ""}},
    {"jane_1", {"JaneSonata", "fire", ""}},       {"flame_1", {"fire", "fire", "fire"}},
    {"rizuru_1", {"RiZuru", "water", ""}},        {"nature_1", {"nature", "nature", ""}},
    {"tide_1", {"water", "water", "water"}},      {"duder_1", {"DuderUzadu", "nature", ""}},
};
constexpr int kGroupsADay = 4;

/// A new group set each day; the richest group comes first, because the first one that a team matches holds.
std::vector<S::PlayerGoldLandStruct> TodayGroups(const Context& context) {
    const int day = (context.now.Date() - DateTime()).Days();
    std::vector<S::PlayerGoldLandStruct> groups;
    for (int index = 0; index < kGroupsADay; ++index) {
        const GroupRecipe& recipe = kGroups[static_cast<size_t>(day + index) % std::size(kGroups)];
        groups.push_back({.Id = index + 1,
                          .Key = recipe.key,
                          .index = index,
                          .condition_0 = recipe.conditions[0],
                          .condition_1 = recipe.conditions[1],
                          .condition_2 = recipe.conditions[2]});
    }
    std::ranges::stable_sort(groups, std::greater(), [&](const S::PlayerGoldLandStruct& group) {
        return context.SettingInt(GoldLand::PercentSettingId(group.Key));
    });
    for (int index = 0; index < std::ssize(groups); ++index) {
        groups[static_cast<size_t>(index)].index = index;
    }
    return groups;
}

Json AccountInfo(Context& context) {
    return context.AccountInfo().Set("dungeon_reset_datetime", context.now.Date().AddDays(1).ToString());
}

Json GetGoldLand(Context& context) {
    return Json::Object({{"player_account_info", AccountInfo(context)}, {"today_group", ToJson(TodayGroups(context))}});
}

Json ChargeTicket(Context& context) {
    const Drops rewards = BuyTicket(context, kTickets);
    return Json::Object({{"rewards", ToJson(rewards)}, {"player_account_info", AccountInfo(context)}});
}

/// The heroes of the gold land's team, in slot order.
std::vector<Row<CharacterData>> Team(Context& context) {
    std::vector<Row<CharacterData>> team;
    const auto preset = context.rows.FindBy(&PlayerPresetData::num, kTeamPreset);
    for (int slot = 1; preset && slot <= kTeamSize; ++slot) {
        if (const auto hero = context.rows.Find<PlayerCharacterData>(preset->Char(slot))) {
            team.push_back(context.tables.Get<CharacterData>(hero->data_id));
        }
    }
    return team;
}

/// The base group, or the day's group of that name, which the team must match.
S::PlayerGoldLandStruct ClaimedGroup(Context& context, const std::string& name) {
    const S::PlayerGoldLandStruct base = GoldLand::BaseGroup();
    if (name == GoldLand::GroupName(base.Key)) {
        return base;
    }
    const std::vector<S::PlayerGoldLandStruct> today = TodayGroups(context);
    const auto group = std::ranges::find(today, name, [](const auto& group) { return GoldLand::GroupName(group.Key); });
    Require(group != today.end() && GoldLand::Match(*group, Team(context), context.tables).isMet,
            "ERROR_GOLD_DUNGEON_INVALID_GROUP");
    return *group;
}

/// The penguin in the gold land's pet preset brings more gold, by its grade.
float PenguinPercent(Context& context) {
    const auto preset = context.rows.FindBy(&PlayerPetPresetData::num, static_cast<int>(E::PetPresetType::GoldLand));
    const auto pet = preset ? context.rows.FindBy(&PlayerPetData::id, preset->pet_id) : nullptr;
    if (!pet || !Contains(pet->pet_id, kPenguin)) {
        return 0;
    }
    const auto data = context.tables.Get<PetData>(pet->pet_id);
    return data->participate_base + data->participate_growth * static_cast<float>(pet->grade);
}

Json ClearLevel(Context& context, const Params& prms) {
    const auto level = context.tables.Find<GoldLandInfoData>(prms.Text("stage_id"));
    prms.Int("is_clear", 1, 1);  // a lost fight costs nothing and is not reported
    Require(
        level && CommonUtil::StageNumber(context.Info().playable_stage) >= CommonUtil::StageNumber(level->unlock_stage),
        "ERROR_GOLD_DUNGEON_INVALID_STAGE");
    const S::PlayerGoldLandStruct group = ClaimedGroup(context, prms.Text("group"));
    Pay(context, E::ItemType::currency, kTicket, 1);

    BigInteger gold =
        GoldLand::Reward(level->base_reward_gold, context.SettingInt(GoldLand::PercentSettingId(group.Key)));
    if (const float penguin = PenguinPercent(context); penguin > 0) {
        gold = CommonUtil::Multiply(gold, 1 + penguin / kPercent);
    }
    const Drops rewards = Grant(context, "gold", gold);
    AddGoal(context, E::GoalType::DUNGEON_CLEAR, "GOLD_LAND");
    return Json::Object({{"rewards", ToJson(rewards)}, {"player_account_info", AccountInfo(context)}});
}

const Feature kGoldLand =
    Feature()
        .Action("get_player_gold_dungeon_info", GetGoldLand)
        .GuardedBy(Unlocked(UnLockType::Stage100049_GoldLand, "ERROR_GOLD_DUNGEON_INVALID_STAGE"))
        .Action("charge_gold_dungeon_ticket", ChargeTicket)
        .Action("clear_gold_dungeon", ClearLevel)
        .On(Hooks::newDay, [](Context& context) { RefillTickets(context, kTickets); });

}  // namespace
}  // namespace asteron::server

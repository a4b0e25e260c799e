// Heroes and their growth.

#include "base/strings.h"
#include "core/rules/hero_formulas.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

// Applies the hero growth that clients report in sync events, and handles grade ups and the jump
// tickets that enter into their price. Reported levels are targets, checked against the hero's
// table row before RaiseLevel applies them. Stat caps follow the hero's level, so a level has to
// rise before the stats it makes room for. Once level and stats are full, GradeUp moves the hero
// to the next row, and the same checks then use that row's limits.
constexpr std::string_view kInvalidLevel = "ERROR_SYNC_INVALID_LEVEL";
constexpr int kGradeUpExp = 100;
constexpr int kSampleChipsPerStage = 10;

// Names the hero's field that holds a stat's level, so that one piece of code can check and raise
// any of them.
struct Stat {
    int PlayerCharacterData::* level;
    bool isSuperCritical = false;
};

const std::map<std::string, Stat> kStats = {
    {"hp", {&PlayerCharacterData::hp_level}},
    {"attack", {&PlayerCharacterData::attack_level}},
    {"critical_chance", {&PlayerCharacterData::critchance_level}},
    {"critical_damage", {&PlayerCharacterData::critdamage_level}},
    {"super_critical_chance", {&PlayerCharacterData::super_critchance_level, true}},
    {"super_critical_damage", {&PlayerCharacterData::super_critdamage_level, true}},
};

/// Upgrades name a hero by its table id, which a grade up may have changed since.
Row<PlayerCharacterData> UpgradedHero(Context& context, const Params& upgrade) {
    const auto named =
        Require(context.tables.Find<CharacterData>(upgrade.Text("character_id")), "ERROR_INVALID_CHARACTER");
    return Require(FindHeroOfFamily(context, *named), "ERROR_NO_CHARACTER");
}

void TakeLevelUps(Context& context, const Params& event) {
    for (const Params& upgrade : event.Objects("characters")) {
        const auto hero = UpgradedHero(context, upgrade);
        const int level = upgrade.Int("level");
        // The limit comes from the row the hero has now, not from the reported id, which may
        // belong to an earlier grade.
        Require(level <= context.tables.Get<CharacterData>(hero->data_id)->max_lv, kInvalidLevel);
        RaiseLevel(context, hero->level, level, E::GoalType::CHAR_UPGRADE);
    }
}

void TakeStatUpgrades(Context& context, const Params& event) {
    for (const Params& upgrade : event.Objects("stat")) {
        const auto hero = UpgradedHero(context, upgrade);
        const auto stat = kStats.find(upgrade.Text("stat_type"));
        Require(stat != kStats.end());
        // At level 50 with a max_status_lv of 10, a stat may reach 500. For super critical stats
        // the start level comes off: if that were 300, the cap would be 200. While the result is 0
        // or less, no upgrade of them passes.
        const int cap = hero->level * context.tables.Get<CharacterData>(hero->data_id)->max_status_lv -
                        (stat->second.isSuperCritical ? CommonUtil::kSuperCriticalStartLevel : 0);
        const int level = upgrade.Int("level");
        Require(level <= cap, kInvalidLevel);
        // The dereference of hero binds first, then .* picks the field that kStats names.
        RaiseLevel(context, *hero.*stat->second.level, level, E::GoalType::STAT_UPGRADE);
    }
}

/// Whether every stat that grows in this grade has reached the cap of the grade's last level.
bool HasFullStats(const PlayerCharacterData& hero, const CharacterData& row) {
    const int cap = row.max_lv * row.max_status_lv;
    // Critical stats fill up to the start level and super critical ones take the rest. For a start
    // level of 300, a cap of 500 splits into 300 and 200, and a cap of 250 into 250 and 0, so that
    // super critical stats are not asked for yet.
    const int criticalCap = std::min(cap, CommonUtil::kSuperCriticalStartLevel);
    // A critical stat with neither a base value nor growth in this row is not required, so it
    // cannot hold the hero back.
    const bool hasChance = row.critical_chance > 0 || row.critical_chance_growth > 0;
    const bool hasDamage = row.critical_damage > 0 || row.critical_damage_growth > 0;
    return std::min(hero.hp_level, hero.attack_level) >= cap && (!hasChance || hero.critchance_level >= criticalCap) &&
           (!hasDamage || hero.critdamage_level >= criticalCap) &&
           std::min(hero.super_critchance_level, hero.super_critdamage_level) >= cap - criticalCap;
}

/// The hero starts the new grade at its first level, whose stats are still to be bought.
Json GradeUp(Context& context, const Params& prms) {
    const auto hero = Require(context.rows.Find<PlayerCharacterData>(prms.Text("char_id")), "ERROR_NO_CHARACTER");
    const auto row = context.tables.Get<CharacterData>(hero->data_id);
    Require(row->synth_able == 1, "ERROR_CHARACTER_IMPOSSIBLE_UPGRADE");
    Require(hero->level >= row->max_lv, "ERROR_CHARACTER_NOT_MAX_LEVEL");
    Require(HasFullStats(*hero, *row), "ERROR_CHARACTER_NOT_MAX_STAT_LEVEL");

    const auto jumps = context.rows.Find<PlayerJumpTicketData>(context.pid);
    // The price has to be worked out while the hero still has the old row and the ticket is still
    // listed, as both change below.
    Pay(context, "dia", CommonUtil::GetNeedDiaCount(context.tables, *hero, jumps));
    if (jumps) {
        std::erase(jumps->jump_chars, row->id);
    }
    // The next grade must have the id that follows, as 101 leads to 102. The row fetched above
    // still describes the old grade, which sets the exp: grade 3 gives 300.
    hero->data_id = context.tables.Get<CharacterData>(std::to_string(ParseInt(row->id) + 1))->id;
    // Levels run on across grades: a hero that was full at 100 goes on at 101.
    ++hero->level;

    const int exp = kGradeUpExp * row->grade;
    AddExp(context, exp);
    AddGoal(context, E::GoalType::CHAR_SYNTH_UPGRADE);
    return Json::Object(
        {{"player_account_info", context.AccountInfo()}, {"get_exp", exp}, {"char_info", ToJson(hero)}});
}

Json GetJumpInfo(Context& context) {
    const auto jumps = context.rows.Find<PlayerJumpTicketData>(context.pid);
    // A player without a stored row gets a fresh one made for the reply, and nothing is saved.
    return ToJson(jumps ? *jumps : PlayerJumpTicketData{context.pid});
}

/// `dataId` is the hero's row in the grade that the ticket completes.
Drops GrantJumpTicket(Context& context, const std::string& dataId, const BigInteger&) {
    const auto held = context.rows.Find<PlayerJumpTicketData>(context.pid);
    auto& tickets = (held ? held : context.rows.Put(PlayerJumpTicketData{context.pid}))->jump_chars;
    // A row id is listed once, so a second ticket for the same hero and grade changes nothing.
    // GradeUp removes it by the same id.
    if (std::ranges::count(tickets, dataId) == 0) {
        tickets.push_back(dataId);
    }
    return {};
}

void StockSample(Context& context, const Sample& sample) {
    if (sample.kind == Sample::Kind::Rival) {
        return;
    }
    for (const auto& chip : context.tables.All<ChipData>()) {
        Grant(context, E::ItemType::chip, chip->id, kSampleChipsPerStage * sample.stage);
    }
    if (sample.kind == Sample::Kind::Mid) {
        // The ticket is for the last hero among the rows, so the sample account must own one
        // before this hook runs.
        Grant(context, E::ItemType::jump_ticket, context.rows.All<PlayerCharacterData>().back()->data_id);
    }
}

const Feature kHeroes = Feature()
                            .Rows<PlayerCharacterData>()
                            .Rows<PlayerChipData>()
                            .Action("get_player_jump_info", GetJumpInfo)
                            .Action("char_grade_up", GradeUp)
                            .Grants(E::ItemType::jump_ticket, GrantJumpTicket)
                            .SyncEvent("CHAR_LEVEL_UPGRADE", TakeLevelUps)
                            .SyncEvent("STAT_UPGRADE", TakeStatUpgrades)
                            .On(Hooks::sampleAccount, StockSample);

}  // namespace
}  // namespace asteron::server

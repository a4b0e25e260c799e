// The stage ranking and the profiles that its rows open.

#include <algorithm>

#include "base/strings.h"
#include "core/rules/hero_family.h"
#include "core/rules/hero_formulas.h"
#include "core/schema/records/progress.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

constexpr int kListLength = 100;
constexpr int kTeamSize = 5;
// A stage outweighs any wave as long as wave numbers stay under 1000: stage 12, wave 7 scores
// 12007, and stage 13, wave 1 scores 13001.
constexpr int kScorePerStage = 1000;

/// Of two players on one wave, the older account leads.
std::vector<S::StageRankingStruct> Standings(Context& context) {
    std::vector<S::StageRankingStruct> standings;
    for (Context* player : context.Everyone()) {
        const PlayerInfoData& info = player->Info();
        const int score = ParseInt(info.playable_stage) * kScorePerStage + info.playable_wave;
        standings.push_back(
            {.pid = info.pid, .score = score, .mascot_id = info.mascot_id, .name = info.name, .exp = info.exp});
    }
    // Highest score first. The sort must be stable: equal scores then keep the order in which
    // Everyone() yields the players, on which the tie rule above rests.
    std::ranges::stable_sort(standings, std::greater(), &S::StageRankingStruct::score);
    for (int rank = 0; S::StageRankingStruct & entry : standings) {
        entry.rank = ++rank;
        // How far down the ranking this place lies, in percent, so smaller is better: rank 2 of 8
        // gives 25, and the last place gives 100. The size cannot be zero here, since the loop has
        // an entry.
        entry.per = 100.0f * static_cast<float>(rank) / static_cast<float>(standings.size());
    }
    return standings;
}

Json GetRanking(Context& context) {
    auto standings = Standings(context);
    // Taken before the cut below, so that a player at rank 250 still gets their own row. It counts
    // on Everyone() including the caller.
    const Json own = ToJson(*std::ranges::find(standings, context.pid, &S::StageRankingStruct::pid));
    // Without the minimum, a shorter list would grow to 100 with blank rows.
    standings.resize(std::min<std::size_t>(standings.size(), kListLength));
    return Json::Object({{"ranking_list", ToJson(standings)}, {"my_rank", own}});
}

/// What the game publishes of its team, and which every viewer of the ranking gets: lists of ids and numbers, an
/// entry for each hero or each worn piece.
struct ProfileList {
    std::string_view key;
    // Inclusive; shorter and empty lists pass as well.
    std::size_t longest;
};
constexpr std::size_t kWornPieces = 4;
// The only members that SetProfile accepts: any other name refuses the whole record. Together
// these lists hold at most 7 * 5 + 2 * 4 = 43 entries, which with kLongestEntry bounds what they
// can store.
constexpr ProfileList kProfileLists[] = {
    {"char_levels", kTeamSize},       {"char_powers", kTeamSize},    {"char_data_ids", kTeamSize},
    {"char_costume_ids", kTeamSize},  {"char_equip_ids", kTeamSize}, {"char_equip_grades", kTeamSize},
    {"char_equip_levels", kTeamSize}, {"equip_ids", kWornPieces},    {"equip_levels", kWornPieces},
};
/// Far more than an id takes, and room for the power of a hero at the end of the road.
constexpr std::size_t kLongestEntry = 512;

// Numbers are measured by their text. Nested lists and objects fail, so an entry cannot carry a
// larger structure.
bool IsProfileEntry(const Json& entry) {
    return entry.IsNull() || ((entry.IsString() || entry.IsNumber()) && entry.AsString().size() <= kLongestEntry);
}

bool IsProfileMember(const Json::Member& member) {
    const auto& [key, list] = member;
    const auto known = std::ranges::find(kProfileLists, key, &ProfileList::key);
    return known != std::end(kProfileLists) && list.IsArray() && list.Size() <= known->longest &&
           std::ranges::all_of(list.Items(), IsProfileEntry);
}

Json SetProfile(Context& context, const Params& prms) {
    const auto info = prms.Get<Json>("info");
    Require(info.IsObject() && std::ranges::all_of(info.Members(), IsProfileMember));
    // Replaces the earlier record whole: lists left out of the new one are gone, not merged.
    context.State<Json>("simple_info") = info;
    return Json::Object();
}

// Adds at most one piece for the hero, to three lists that grow in step; a hero without a match
// adds nothing to them.
void AddExclusiveEquipment(Context& player, const PlayerCharacterData& hero, Json& record) {
    const std::string look = player.tables.Get<CharacterData>(hero.data_id)->anim_controller_name;
    const auto isOfHero = [&](const CharacterEquipData& row) { return IsOfFamily(look, row.controller_name); };
    for (const auto& row : player.tables.Where<CharacterEquipData>(isOfHero)) {
        const auto owned = player.rows.FindBy(&PlayerCharEquipData::data_id, row->key);
        // The owned piece is found by key alone, so the grade decides whether this row describes
        // it; if not, the search goes on to the next row.
        if (owned && owned->grade == row->grade) {
            record["char_equip_ids"].Add(row->sequence);
            record["char_equip_grades"].Add(owned->grade);
            record["char_equip_levels"].Add(owned->level);
            return;
        }
    }
}

void AddHero(Context& player, const PlayerCharacterData& hero, Json& record) {
    const auto big = [&](E::StatType stat) { return CommonUtil::GetBaseStatBigInteger(player.tables, hero, stat); };
    const auto percent = [&](E::StatType stat) { return CommonUtil::GetBaseStat(player.tables, hero, stat); };
    record["char_levels"].Add(hero.level);
    record["char_powers"].Add(CommonUtil::GetFinalPower(player.tables, big(E::StatType::attack), big(E::StatType::hp),
                                                        percent(E::StatType::critical_chance),
                                                        percent(E::StatType::critical_damage)));
    record["char_data_ids"].Add(hero.data_id);
    AddExclusiveEquipment(player, hero, record);
}

/// For a player who has published no team, as the sample rivals never do: the current one, at its base power.
Json ProfileFromRows(Context& player) {
    Json record;
    for (const char* list : {"char_levels", "char_powers", "char_data_ids", "equip_ids", "equip_levels",
                             "char_equip_ids", "char_equip_grades", "char_equip_levels"}) {
        // Made up front, so that a player without a team or gear still answers with empty lists.
        record[list] = Json::Array();
    }
    const PlayerInfoData& info = player.Info();
    const auto team = player.rows.FindBy(&PlayerPresetData::num, info.preset_num);
    for (int slot = 1; team && slot <= kTeamSize; ++slot) {
        // Empty slots are skipped, not padded: heroes in slots 1 and 3 become entries 0 and 1.
        if (const auto hero = player.rows.Find<PlayerCharacterData>(team->Char(slot))) {
            AddHero(player, *hero, record);
        }
    }
    for (const std::string& wornId : {info.glove, info.eyewear, info.in_ear, info.body_armor}) {
        if (const auto worn = player.rows.Find<PlayerEquipData>(wornId)) {
            record["equip_ids"].Add(worn->equip_id);
            record["equip_levels"].Add(worn->level);
        }
    }
    return record;
}

Json GetProfile(Context& context, const Params& prms) {
    Context& player = context.Other(prms.Text("player_id"));
    const Json& published = player.State<Json>("simple_info");
    // A copy: what is set on the record below leaves the published one as it was.
    Json record = published.IsObject() ? published : ProfileFromRows(player);
    // Set at each viewing, so the guild name is current even if the team was published long ago. A
    // client cannot publish these two keys itself, as kProfileLists lacks them.
    record.Set("guild_name", player.Info().guild_name).Set("guild_badge", "");
    Hooks::profile(player, record);
    return Json::Object({{"player_simple_info", record}});
}

const Feature kStageRanking = Feature()
                                  .Action("get_stage_ranking", GetRanking)
                                  .Action("set_player_simple_info", SetProfile)
                                  .Action("get_player_simple_info", GetProfile);

}  // namespace
}  // namespace asteron::server

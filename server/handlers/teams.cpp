// Team presets and team slots.

#include <algorithm>

#include "base/enum_names.h"
#include "base/strings.h"
#include "core/schema/rows/heroes.h"
#include "server/feature.h"
#include "server/shared/arena_teams.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

constexpr int kFirstSoldSlot = 4;
constexpr int kLastPreset = 6;
constexpr int kFirstExtraStageTeam = 4;
constexpr std::string_view kTooManyHeroes = "ERROR_PRESET_OVER_CHARACTER_COUNT";

/// The presets 1 to 3 are those of the modes, which have slots of their own.
bool IsStageTeam(int num) {
    // Of the numbers 0 to 6, this accepts 0, 4, 5 and 6.
    return num == 0 || num >= kFirstExtraStageTeam;
}

/// A slot of an arena team aims by one of the fight's rules, or by the default while it names none.
bool IsTargeting(const std::string& name) {
    const auto isNamed = [&](const auto& entry) { return entry.second == name; };
    return name.empty() || std::ranges::any_of(EnumEntries<E::PvPTargetingType>(), isNamed);
}

/// Every viewer of the team gets these, one for each arena slot.
std::vector<std::string> Targeting(const Params& wanted) {
    std::vector<std::string> targeting;
    if (wanted.Has("pvp_attack_type")) {
        targeting = wanted.Texts("pvp_attack_type", kArenaTeamSize);
    }
    Require(std::ranges::all_of(targeting, IsTargeting));
    // Pads with empty names, which stand for the default, so that SetParty can index the list by
    // any arena slot even when none was sent.
    targeting.resize(kArenaTeamSize);
    return targeting;
}

Json SetParty(Context& context, const Params& prms) {
    const int num = prms.Int("preset_num", 0, kLastPreset);
    const Params wanted = prms.Object("preset");
    const auto party = wanted.Texts("party", PlayerPresetData::kSlots);
    const std::vector<std::string> targeting = Targeting(wanted);
    // A stage team needs a hero in its first slot, while the team of a mode may be emptied.
    Require(!IsStageTeam(num) || (!party.empty() && !party.front().empty()), "ERROR_NO_CHARACTER");

    const auto stored = context.rows.FindBy(&PlayerPresetData::num, num);
    // Reuses the stored id, so that the preset keeps its identity. The slots start blank rather
    // than from the stored ones, so a slot that is not sent ends up empty.
    PlayerPresetData preset{.id = stored ? stored->id : context.NewId(), .num = num};
    const int openSlots = IsStageTeam(num) ? context.Info().max_battle_character_count : PlayerPresetData::kSlots;
    for (int slot = 1; slot <= std::ssize(party); ++slot) {
        const std::string& heroId = party[slot - 1];
        // Skipped before the checks, or two empty slots would count as the same hero twice.
        if (heroId.empty()) {
            continue;
        }
        Require(context.rows.Find<PlayerCharacterData>(heroId), "ERROR_NO_CHARACTER");
        Require(std::ranges::count(party, heroId) == 1, "ERROR_PRESET_OVERLAP_CHARACTER");
        // Only a filled slot is held to the limit: with 3 open, a list of 4 passes if its last
        // entry is empty.
        Require(slot <= openSlots, kTooManyHeroes);
        preset.Char(slot) = heroId;
        if (slot <= kArenaTeamSize) {
            preset.PvPAttackType(slot) = targeting[slot - 1];
        }
    }
    // Stored only here, after each slot has passed, so that a refused team does not replace the
    // old one.
    return ToJson(WithArenaStats(context, *context.rows.Put(std::move(preset))));
}

Json GetParties(Context& context) {
    Json presets = Json::Array();
    for (const auto& preset : context.rows.All<PlayerPresetData>()) {
        presets.Add(ToJson(WithArenaStats(context, *preset)));
    }
    return presets;
}

Json SelectPreset(Context& context, const Params& prms) {
    const int num = prms.Int("preset_num");
    // The preset must be stored already, so that the number selected here has a row behind it when
    // a team is looked up by it.
    Require(IsStageTeam(num) && context.rows.FindBy(&PlayerPresetData::num, num));
    context.Info().preset_num = num;
    return Json::Object();
}

/// The next slot is free once its stage is cleared.
Json OpenSlot(Context& context) {
    const int slot = ++context.Info().max_battle_character_count;
    Require(slot <= PlayerPresetData::kSlots, kTooManyHeroes);
    const int freeStage = context.SettingInt(fmt::format("free_open_team_character_slot_{}", slot));
    // playable_stage is the stage still to be cleared, so equality does not count as cleared: with
    // a free stage of 20, a player at 20 pays and one at 21 does not.
    if (ParseInt(context.Info().playable_stage) <= freeStage) {
        // Prices count from the first sold slot: slot 4 reads the setting that ends in 1, slot 5
        // the one that ends in 2.
        Pay(context, "dia",
            context.SettingInt(fmt::format("expand_world_battle_index_need_dia_{}", slot - kFirstSoldSlot + 1)));
    }
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

const Feature kTeams = Feature()
                           .Action(PlayerPresetData::kDataName, GetParties)
                           .Action("set_player_party", SetParty)
                           .Action("set_player_preset_num", SelectPreset)
                           .Action("buy_add_party", OpenSlot);

}  // namespace
}  // namespace asteron::server

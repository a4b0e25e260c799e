/*
 * Checks guild names and finds the level row or the level for a guild's experience.
 */
#include "core/rules/guild_rules.h"

#include "base/strings.h"
#include "core/schema/rows/guild.h"

namespace asteron::Guild {

bool IsValidName(std::string_view name) {
    // Counts UTF-16 units rather than bytes, so a Korean syllable counts as 1.
    const int length = Utf16Length(name);
    return length >= Define::MIN_LIMIT_GUILD_NAME && length <= Define::MAX_LIMIT_GUILD_NAME && !Contains(name, ":");
}

Row<GuildLevelEffectData> Utility::GetLevelRow(int level, const DataStore& store) {
    return store.FindIf<GuildLevelEffectData>(
        [level](const GuildLevelEffectData& row) { return row.Level() == level; });
}

int Utility::GetLevel(int exp, const DataStore& store) {
    const auto reached =
        store.Where<GuildLevelEffectData>([exp](const GuildLevelEffectData& row) { return row.exp <= exp; });
    // Takes the last match, not the highest level, so the rows must come in rising order.
    return reached.empty() ? 1 : reached.back()->Level();
}

}  // namespace asteron::Guild

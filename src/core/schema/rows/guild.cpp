/*
 * Turns a guild level's text key into a number.
 */
#include "core/schema/rows/guild.h"

#include "base/strings.h"

namespace asteron {

int GuildLevelEffectData::Level() const {
    // Parsed on each call; Key has to hold a number.
    return ParseInt(Key);
}

}  // namespace asteron

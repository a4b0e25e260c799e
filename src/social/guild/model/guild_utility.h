#pragma once

#include <string>
#include <string_view>

#include "engine/sprite.h"
#include "social/guild/model/guild_records.h"

namespace asteron {

struct GuildEmblemData;

namespace Guild::Utility {

/// Both are 1 for a level that the table lacks.
int GetCapacity(const Object& guild);
int GetMaxWithrowCount(const Object& guild);

/// The one product that the guild's screen buys and uses: the table's first, or none.
Row<GuildBuffShopData> GetBuffProduct();

/// Empty for an ordinary member.
std::string GetStringMemberGrade(MemberGrade memberGrade);
/// How long ago that was, by the server's clock.
std::string GetStringLastLogin(DateTime last_api_datetime);

/// An unknown emblem looks like the table's first.
Sprite GetSpriteEmblem(std::string_view emblemTID);
Sprite GetSpriteEmblem(Row<GuildEmblemData> data);
Sprite GetSpritePortrait(const Member& member);
Sprite GetSpritePortrait(std::string_view mascot_id);

/// The server has found the storage empty: says so, and empties it on the guild's screen too.
void OnErrorGuildBuff(std::string_view status);

}  // namespace Guild::Utility
}  // namespace asteron

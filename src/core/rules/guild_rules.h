// What the client and the server both know of guilds.
#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

#include "core/store/rows.h"

namespace asteron {

struct GuildLevelEffectData;

namespace Guild {

/// Travels as its number.
BOOST_DEFINE_ENUM_CLASS(MemberGrade, None, Master, SubMaster, Normal, END)

/// Travels as its number. `None` is a form on which nothing is chosen yet.
enum class JoinType { None = -1, Free, Admission, END };
BOOST_DESCRIBE_ENUM(JoinType, None, Free, Admission, END)

/// Text lengths, in UTF-16 units. Nothing enforces the minimum of the introduction and the notice.
namespace Define {
constexpr int MIN_LIMIT_GUILD_NAME = 2;
constexpr int MAX_LIMIT_GUILD_NAME = 8;
constexpr int MIN_LIMIT_GUILD_INTRO = 2;
constexpr int MAX_LIMIT_GUILD_INTRO = 20;
constexpr int MIN_LIMIT_GUILD_NOTICE = 2;
constexpr int MAX_LIMIT_GUILD_NOTICE = 100;
}  // namespace Define

/// The master and the sub-master decide on applications and stock the storage.
constexpr bool IsOfficer(MemberGrade grade) {
    return grade == MemberGrade::Master || grade == MemberGrade::SubMaster;
}

/// A name is a field of the chat's message header, so it may not hold the colon that ends one.
bool IsValidName(std::string_view name);

namespace Utility {

/// None for a level that the table lacks.
Row<GuildLevelEffectData> GetLevelRow(int level, const DataStore& store = ClientStore());
/// The level of the last row that `exp` reaches, or 1.
int GetLevel(int exp, const DataStore& store = ClientStore());

}  // namespace Utility
}  // namespace Guild
}  // namespace asteron

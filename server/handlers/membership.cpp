// The nickname, and the deletion of an account with its grace period.

#include <algorithm>

#include "base/strings.h"
#include "core/rules/nickname.h"
#include "server/feature.h"
#include "server/shared/escape.h"
#include "server/shared/goals.h"
#include "server/shared/guilds.h"

namespace asteron::server {
namespace {

// Lets an account choose its nickname once, and handles a request for deletion that can be
// withdrawn for seven days. StartEscape stores the deadline in the Escape state, ReturnFromEscape
// clears it, and the login hook reports it. No timer runs: RequireNotDeleted compares the deadline
// with the clock whenever it is called, and it sits outside the unnamed namespace so that other
// files can use it too.
constexpr TimeSpan kGracePeriod = TimeSpan::FromDays(7);
/// Nobody may pass for the staff.
constexpr std::string_view kBannedWords[] = {"운영자", "관리자", "admin"};

Json SetPlayerName(Context& context, const Params& prms) {
    const std::string name = prms.Text("playername");
    const NicknameVerdict verdict = JudgeNickname(name);
    // Only the name is lowered, so a banned word has to be listed in lower case to match. "Admin1"
    // becomes "admin1" and is caught by "admin".
    const auto isInName = [&](std::string_view word) { return Contains(ToLower(name), word); };
    // The account itself is skipped by address, and other names are compared without regard to
    // case.
    const auto isNamesake = [&](Context* other) {
        return other != &context && EqualsIgnoreCase(other->Info().name, name);
    };
    Require(!context.Info().is_set_nick, "ERROR_NAME_ALREADY_CHANGED");
    Require(verdict != NicknameVerdict::WrongLength, "ERROR_NAME_WORD_OVER_LENGTH");
    // The wrong length has its own error above, so whatever other verdict is not Fine is reported
    // as a banned word.
    Require(verdict == NicknameVerdict::Fine && std::ranges::none_of(kBannedWords, isInName), "ERROR_NAME_IN_BAN_WORD");
    Require(std::ranges::none_of(context.Everyone(), isNamesake), "ERROR_LOGIN_ALREADY_EXIST_NAME");

    context.Info().name = name;
    // Nothing here sets this back, so the first check above refuses a second change.
    context.Info().is_set_nick = true;
    AddGoal(context, E::GoalType::SET_NICK);
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

Json StartEscape(Context& context) {
    // The player has to be out of any guild and have no application open before the grace period
    // can begin.
    Require(context.Info().guild_id.empty(), "ERROR_ESCAPE_EXIST_GUILD");
    Require(context.State<GuildLife>().appliedGuildId.empty(), "ERROR_ESCAPE_EXIST_GUILD_REQUST");
    context.State<Escape>() = {.isRequested = true, .deadline = context.now + kGracePeriod};
    return Json::Object();
}

Json ReturnFromEscape(Context& context) {
    // Has to run before the state is cleared: past the deadline the request is refused and the
    // stored deadline stays.
    RequireNotDeleted(context);
    context.State<Escape>() = {};
    return Json::Object();
}

void ReportEscape(Context& context, Json& payload) {
    RequireNotDeleted(context);
    // Without a pending request the payload is left as it was, so the client sees neither field.
    if (const Escape& escape = context.State<Escape>(); escape.isRequested) {
        payload["player_account_info"].Set("is_escape", true).Set("escape_datetime", escape.deadline);
    }
}

const Feature kMembership = Feature()
                                .Action("set_playername", SetPlayerName)
                                .Action("escape", StartEscape)
                                .Action("return_escape", ReturnFromEscape)
                                .On(Hooks::login, ReportEscape);

}  // namespace

void RequireNotDeleted(Context& context) {
    const Escape& escape = context.State<Escape>();
    // At the very moment of the deadline the account already counts as deleted. The code passed
    // here is the refusal, although it begins with SUCCESS.
    Require(!escape.isRequested || context.now < escape.deadline, "SUCCESS_PLAYER_DELETE");
}
}  // namespace asteron::server

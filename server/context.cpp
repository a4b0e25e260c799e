/*
 * Holds the working set of one action. A world opens accounts on demand and owns them, together
 * with the documents that all accounts share. An account reads the tables, the moment and the
 * random source of its world, and reaches other accounts through it, so two handlers that open the
 * same pid work on the same object. Saving the world writes the shared documents first and then
 * each account opened so far.
 */
#include "server/context.h"

#include "base/clock.h"
#include "base/strings.h"
#include "core/schema/rows/general.h"

namespace asteron::server {
namespace {

/// No account has the empty pid.
constexpr const char* kSharedOwner = "";
constexpr std::string_view kAccountsKey = "accounts";
constexpr std::string_view kLastIdKey = "last_id";
/// Every ranking, guild and arena team shows the ids of its players. The platform's member ids are far shorter.
constexpr int kLongestPid = 64;

/// Stored moments have whole seconds, and must compare equal to the `now` that they were made from.
DateTime WholeSeconds(DateTime moment) {
    return DateTime::FromTicks(moment.Ticks() - moment.Ticks() % TimeSpan::kTicksPerSecond);
}

}  // namespace

World::World(Database& database, const DataStore& tables, RandomSource& random)
    : database(database),
      tables(tables),
      random(random),
      now(WholeSeconds(Clock::Now())),
      shared(database, kSharedOwner) {}

// Destroying the owned accounts needs the full `Context` type, which the header defines only after
// `World`.
World::~World() = default;

Context& World::Open(const std::string& pid) {
    // The subscript adds an empty slot for a new pid, and the test below fills it.
    std::unique_ptr<Context>& account = accounts[pid];
    if (!account) {
        account = std::make_unique<Context>(*this, pid);
    }
    return *account;
}

void World::Save() {
    shared.Save();
    for (const auto& [pid, account] : accounts) {
        account->rows.Save();
        account->states.Save();
    }
}

// Within these initialisers `world` is the parameter, so members declared ahead of the field
// `world` can read from it.
Context::Context(World& world, const std::string& pid)
    : pid(pid),
      tables(world.tables),
      rows(world.database, pid),
      now(world.now),
      random(world.random),
      world(world),
      states(world.database, pid) {}

PlayerInfoData& Context::Info() {
    return *Require(rows.Find<PlayerInfoData>(pid), "ERROR_NO_PLAYER");
}

bool Context::Exists() {
    return static_cast<bool>(rows.Find<PlayerInfoData>(pid));
}

Context& Context::Other(const std::string& otherPid) {
    Context& other = world.Open(otherPid);
    Require(other.Exists(), "ERROR_NO_PLAYER");
    return other;
}

std::vector<Context*> Context::Everyone() {
    std::vector<Context*> everyone;
    for (const std::string& each : Shared<std::vector<std::string>>(kAccountsKey)) {
        everyone.push_back(&world.Open(each));
    }
    return everyone;
}

Context& Context::Register(const std::string& newPid) {
    Require(Utf16Length(newPid) <= kLongestPid);
    Context& account = world.Open(newPid);
    // The account must be opened before it can be asked whether it exists. A refusal here leaves
    // the world unsaved.
    Require(!newPid.empty() && !account.Exists(), "ERROR_LOGIN_ALREADY_EXIST_ID");
    Shared<std::vector<std::string>>(kAccountsKey).push_back(newPid);
    account.rows.Put(PlayerInfoData{.pid = newPid});
    return account;
}

std::string Context::NewId() {
    // The count starts at zero and is raised first, so the first id is "1".
    return std::to_string(++Shared<std::int64_t>(kLastIdKey));
}

int Context::SettingInt(std::string_view id) const {
    return ParseInt(tables.Get<GlobalSettingData>(id)->value);
}

float Context::SettingFloat(std::string_view id) const {
    return ParseFloat(tables.Get<GlobalSettingData>(id)->value);
}

Json Context::AccountInfo() {
    return ToJson(Info());
}

}  // namespace asteron::server

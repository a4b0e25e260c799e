#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include <boost/describe/enum.hpp>

#include "base/date_time.h"

namespace asteron::server {

/// A new player; one on stage 60; one past stage 300 with everything unlocked. `ParseOption` reads `--account`.
BOOST_DEFINE_ENUM_CLASS(AccountKind, Fresh, Mid, Late)

struct ServerOptions {
    /// Where the save file is kept, usually `ServerFolder()`. With an empty path nothing outlives the server.
    std::filesystem::path folder;
    /// What the first login of an unknown platform user gets.
    AccountKind newAccounts = AccountKind::Fresh;
    /// Makes every draw repeatable.
    std::optional<std::uint64_t> seed;
    /// A session that is silent for longer has expired: the player logs in again and gets the offline reward.
    TimeSpan sessionLifetime = TimeSpan::FromHours(3);
    /// Lets the accounts "bot_..." of the load test play without a login.
    bool admitsBots = false;
};

/// The server's place in the data folder, where the client's default settings expect the certificate.
std::filesystem::path ServerFolder();

}  // namespace asteron::server

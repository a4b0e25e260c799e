// The platform's stand-in keeps the device's members in a file of the data folder, and a damaged one loses nobody.
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/engine.h"
#include "platform/login/member_book.h"
#include "tests/support/log_capture.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron {
namespace {

/// Logs in as a guest in a run of its own, and gives the account that the game then shows.
PlayerInfoData LogInOnce() {
    play::Player player({.account = "mid", .dataDir = Paths::Data()});
    play::Step::Run(player, play::Line::Parse("login"));
    const PlayerInfoData account = *PlayerInfo();
    player.Finish();
    return account;
}

TEST(MemberFile, AfterItIsDamagedTheGameStartsWithTheAccountAsItWas) {
    const PlayerInfoData before = LogInOnce();
    const auto file = Paths::Data() / "platform" / "members.json";
    for (const std::string damage : {"", "{\"secret\":", "[1, 2]", "{\"members\": {}}"}) {
        Files::Write(file, damage);
        const LogCapture log;
        const PlayerInfoData after = LogInOnce();
        EXPECT_EQ(after.pid, before.pid) << damage;
        EXPECT_EQ(after.playable_stage, before.playable_stage) << damage;
        EXPECT_EQ(log.Count("members.json: damaged"), 1) << damage;
        EXPECT_EQ(Files::Read(Paths::Data() / "platform" / "members.damaged.json"), damage);
    }

    // A folder in the book's place, or a book that cannot be read, is set aside the same way, even over an earlier
    // damaged book.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "inside");
    {
        const LogCapture log;
        const PlayerInfoData after = LogInOnce();
        EXPECT_EQ(after.pid, before.pid);
        EXPECT_EQ(log.Count("members.json: damaged"), 1);
        EXPECT_TRUE(std::filesystem::is_directory(Paths::Data() / "platform" / "members.damaged.json"));
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
    }

    // A book damaged before it ever changed here has no copy: the device starts again without members.
    std::filesystem::remove(Paths::Data() / "platform" / "members.copy.json");
    Files::Write(file, "{");
    const LogCapture log;
    EXPECT_EQ(MemberBook().LastLoginType(), LoginType::None);
    EXPECT_EQ(log.Count("members.json: damaged, and without a copy"), 1);
}

}  // namespace
}  // namespace asteron

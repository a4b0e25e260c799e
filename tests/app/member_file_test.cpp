// The platform's stand-in keeps the device's members in a file of the data folder, and a damaged one loses nobody.
#include <atomic>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "net/net_connection.h"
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

    // A book that is gone beside its copy, as when the disk was full as the copy was to take the place of a damaged
    // one, is its copy again.
    std::filesystem::remove(file);
    {
        const LogCapture log;
        EXPECT_EQ(LogInOnce().pid, before.pid);
        EXPECT_EQ(log.Count("members.json: missing; its copy of the last change applies"), 1);
    }

    // A folder in the book's place is set aside the same way, even over an earlier damaged book. A book that does not
    // open at all is no damage: the start refuses it (tests/app/check-command-line).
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

// A book, or a copy, that does not open at all is no damage: the book refuses it by name and keeps the files, also
// when no start checked them before. A link that leads back to itself opens as little as a file of another user, for
// root too.
TEST(MemberFile, ABookThatDoesNotOpenIsRefusedAndKept) {
    const PlayerInfoData before = LogInOnce();
    const auto folder = Paths::Data() / "platform";
    for (const auto* name : {"members.json", "members.copy.json"}) {
        const auto kept = folder / "kept.json";
        std::filesystem::rename(folder / name, kept);
        std::filesystem::create_symlink(name, folder / name);
        EXPECT_THAT([] { MemberBook(); }, testing::ThrowsMessage<FileError>(testing::HasSubstr(fmt::format(
                                              "{}: cannot read: Too many levels of symbolic links", name))));
        EXPECT_TRUE(std::filesystem::is_symlink(folder / name));
        EXPECT_FALSE(std::filesystem::exists(folder / "members.damaged.json"));
        std::filesystem::remove(folder / name);
        std::filesystem::rename(kept, folder / name);
    }
    EXPECT_EQ(LogInOnce().pid, before.pid);
}

/// A file in the place of the book's folder, and then the folder again. Root may write where the folder's rights forbid it, so a file
/// takes the folder's place.
class BlockedBook {
public:
    void Block() {
        if (std::filesystem::exists(folder)) {
            std::filesystem::rename(folder, aside);
        }
        Files::Write(folder, "");
    }
    void Free() {
        std::filesystem::remove(folder);
        if (std::filesystem::exists(aside)) {
            std::filesystem::rename(aside, folder);
        }
    }

private:
    std::filesystem::path folder = Paths::Data() / "platform";
    std::filesystem::path aside = Paths::Data() / "platform.aside";
};

constexpr std::string_view kUnsaved = "기기에 로그인 정보를 저장하지 못했습니다";

/// A play on the title, which counts the warnings that name the book.
class TitleOverBlockedBook {
public:
    explicit TitleOverBlockedBook(std::string account) : player({.account = account, .dataDir = Paths::Data()}) {}

    void Play(std::string_view script) {
        for (const std::string& line : Split(script, '\n', SplitOptions::RemoveEmpty)) {
            play::Step::Run(player, play::Line::Parse(line));
        }
    }

    /// The toast says what failed, and no spinner is left turning.
    void ExpectTold(std::string_view toast) {
        Play(fmt::format("wait-for \"{}{}\" 10", toast, kUnsaved));
        EXPECT_FALSE(NetConnection::IsLoadingShown()) << toast;
        // Its 3.7 s pass before the next one is looked for.
        Play("wait 4");
    }

    play::Player player;
    BlockedBook book;
    std::atomic<int> warnings = 0;

private:
    Subscription watch = Log::Listen([this](Log::Level level, std::string_view line) {
        warnings += level == Log::Level::Warning && Contains(line, "members.json: cannot write");
    });
};

// A disk that fills, or a folder taken away, while the title is up: each change of the member that cannot be saved
// is told, the spinner goes and the buttons stay, and once the book can be saved the player goes on as the same member.
TEST(MemberFile, AChangeThatCannotBeSavedIsToldAndCanBeTriedAgain) {
    const PlayerInfoData before = LogInOnce();
    TitleOverBlockedBook title("mid");
    title.Play("start\nwait 1");
    title.book.Block();
    title.ExpectTold("Login Failed - ");
    title.Play("expect-not startButtonObj\ntap GuestLogin");
    title.ExpectTold("Login Failed - ");
    title.Play("expect-not startButtonObj");
    title.book.Free();
    title.Play("tap GuestLogin\nwait-for startButtonObj");

    title.book.Block();
    title.Play("tap \"계정\"\ntap googleLinkButtonObj\ntap \"계속\"");
    title.ExpectTold("계정 연동 실패 : ");
    title.Play("tap \"로그아웃\"");
    title.ExpectTold("로그아웃 실패:");
    EXPECT_EQ(title.warnings, 4);
    title.book.Free();
    title.Play("key escape\ntap startButtonObj");
    EXPECT_TRUE(title.player.RunUntil([] { return Scenes::Current() == "Game"; }, 20));
    EXPECT_EQ(PlayerInfo()->pid, before.pid);
    title.player.Finish();
}

// A new device's agreement to the terms is saved too, and is told the same way.
TEST(MemberFile, TermsThatCannotBeSavedAreToldAndCanBeAgreedAgain) {
    TitleOverBlockedBook title("fresh");
    title.Play("start\nwait-for GuestLogin");
    title.book.Block();
    const std::string_view agree = "tap \"[필수] 이용약관\"\ntap \"[필수] 개인정보 처리 방침\"\ntap agreeButton";
    title.Play(fmt::format("tap GuestLogin\n{}", agree));
    title.ExpectTold("Login Failed - ");
    EXPECT_EQ(title.warnings, 1);
    title.book.Free();
    title.Play("tap GuestLogin\nwait-for startButtonObj");
    title.player.Finish();
}

}  // namespace
}  // namespace asteron

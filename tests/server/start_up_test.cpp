/*
 * Checks what a client needs from the server when it starts: the first reads of account data, the
 * offline reward, the table and bundle downloads, and the HTTPS listener. Most tests call the
 * server in process through TestPlayer or Handle; the last one goes through a real connection. The
 * download tests also work on real files. Those that provoke a failure take something away for one
 * request, such as free file descriptors or read permission, and restore it before they check the
 * answer.
 */
#include <httplib.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include "base/files.h"
#include "base/paths.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/general.h"
#include "core/tables/data_builder.h"
#include "core/tables/table_bundles.h"
#include "server/http/https_listener.h"
#include "server/shared/progress.h"
#include "tests/support/log_capture.h"
#include "tests/support/open_files.h"
#include "tests/support/test_player.h"

namespace asteron::server {
namespace {

// The test sends these names without parameters, so an action belongs here only if it can answer
// that way. Their answers together must hold the rows that the test then looks up.
constexpr const char* kStartUpReads[] = {
    "get_player_party",
    "get_player_account_info",
    "get_playerbuff",
    "get_playerchip",
    "get_player_quest_info",
    "get_static_value",
    "get_guild_setting",
    "get_player_delegate",
    "get_player_equip_info",
    "get_player_relic_info",
    "get_playerstone",
    "get_playercard",
    "get_player_character_equip_info",
    "get_player_costume_info",
    "get_player_pet",
    "get_player_pet_preset",
    "get_player_pet_piece",
    "get_player_pet_marble",
    "get_player_jump_info",
    "get_player_amplelist",
    "get_player_limit_product",
    "get_player_achievement",
    "get_player_record_list",
    "get_player_mission",
    "get_chat_black_player",
    "get_collecteventinfo",
    "get_collecteventdungeoninfo",
    "get_contentseventshop",
    "get_player_counting",
    "get_playerchar",
};

TEST(StartUp, ReadsFillAStoreWithATeamThatSuitsTheStage) {
    const struct {
        AccountKind kind;
        const char* stage;
        std::size_t heroes;
        const char* mainHero;
        int attackLevel;
    } cases[] = {
        {AccountKind::Fresh, "100001", 1, "100", 0},
        {AccountKind::Mid, "100060", 4, "101", 8500},
        {AccountKind::Late, "100305", 5, "106", 105200},
    };
    for (const auto& expected : cases) {
        TestPlayer player(expected.kind);
        // Each kind of account gets an empty store, since rows left by another one would change
        // the counts and could satisfy the lookups.
        DataStore store;
        for (const char* action : kStartUpReads) {
            const Json answer = player.Send(action);
            EXPECT_EQ(answer["result"].AsString(), "true") << answer;
            store.SetRows(answer);
        }
        const auto info = store.Get<PlayerInfoData>(player.pid);
        // The team in use is the preset whose num equals the account's preset_num. Its char_1 is
        // the key of a hero row, and data_id in that row names the hero in the tables.
        const auto team =
            store.FindIf<PlayerPresetData>([&](const auto& preset) { return preset.num == info->preset_num; });
        const auto mainHero = store.Get<PlayerCharacterData>(team->char_1);
        EXPECT_EQ(info->playing_stage, expected.stage);
        EXPECT_EQ(store.Count<PlayerCharacterData>(), expected.heroes);
        EXPECT_EQ(mainHero->data_id, expected.mainHero);
        EXPECT_EQ(mainHero->attack_level, expected.attackLevel);
        EXPECT_TRUE(store.Find<PlayerBuffData>("buff_speed"));
        EXPECT_TRUE(store.Find<PlayerJumpTicketData>(player.pid));
        EXPECT_TRUE(store.FindIf<PlayerCostumeData>([](const auto& row) { return row.costume_id == "RiZuru_1"; }));
        // The level is sent twice, in the record list and in the account, and the two must agree.
        EXPECT_EQ(player.Send("get_player_record_list")["player_record"]["PLAYER_STATUS"]["LEVEL"].AsInt(),
                  info->level);
    }
}

TEST(StartUp, OfflineRewardNeedsARealAbsenceAndStopsAtEightHours) {
    TestPlayer player;
    // A minute away is too short for a reward.
    Clock::Advance(60);
    EXPECT_FALSE(player.Login().Contains("off_reward"));

    Clock::Advance(30 * 3600);
    const Json answer = player.Login();
    // 30 hours away are cut to 8, so off_time is 28800 seconds.
    EXPECT_EQ(answer["off_time"].AsInt(), 8 * 3600);
    EXPECT_GT(player.Info().gold, 0);
    // The account held no gold before, so its whole balance must equal the reward that the answer
    // announces.
    EXPECT_EQ(answer["off_reward"][0]["reward_amount"].AsBigInteger(), player.Info().gold);
    // The login before has closed the absence, so logging in again at once pays nothing.
    EXPECT_FALSE(player.Login().Contains("off_reward"));
}

TEST(Content, EveryListedBundleOpensWithItsDigestAndNothingElseIsServed) {
    TestPlayer player;
    const auto get = [&](const std::string& path) { return player.server->Handle("GET", path, ""); };
    // The key is a static member, set ahead of the reads below from the server's own setting.
    DataBuilder::key = player.Read(&Context::SettingInt, "csv_key");

    const auto versions = TableBundles::ReadVersions(get("/Data/Version.bytes").body);
    // A row type with an empty table name has no table to download, so the list must be exactly as
    // long as the number of types that name one.
    EXPECT_EQ(std::ssize(versions),
              std::ranges::count_if(RowTypes(), [](const RowType& type) { return !type.table.empty(); }));
    for (const auto& listed : versions) {
        // IsCurrent judges the copy that Save has just stored, so a body that does not match its
        // listed entry fails here under its file name.
        TableBundles::Save(listed.file, get("/Data/" + listed.file + ".bytes").body);
        EXPECT_TRUE(TableBundles::IsCurrent(listed)) << listed.file;
    }
    EXPECT_EQ(get("/BuildVersion.txt").status, HttpAnswer::kOk);
    // In turn: a table that does not exist, a name without its ending, a path that climbs out of
    // the bundle folder, the folder itself, and the root.
    for (const char* path :
         {"/Data/None.bytes", "/Data/Stage", "/Bundle/Android/../config.json", "/Bundle/Android/", "/"}) {
        EXPECT_EQ(get(path).status, HttpAnswer::kNotFound) << path;
    }
}

/// Has this thread open files as an ordinary user would, so that the permissions of a file hold for it even when the
/// tests run as root. The filesystem user is the thread's own.
class OpenedAsAnotherUser {
public:
    // By Linux custom this is the id of the user nobody.
    static constexpr uid_t kNobody = 65534;

    // setfsuid returns the previous filesystem user whether or not the change succeeded, so its
    // result is the value to restore. Without the privilege to switch, the call changes nothing,
    // and a file without permissions is closed to an ordinary user anyway.
    OpenedAsAnotherUser() : saved(static_cast<uid_t>(setfsuid(kNobody))) {}
    ~OpenedAsAnotherUser() { setfsuid(saved); }
    // A copy would put the old user back as soon as the first of the two objects is destroyed,
    // while the other still counts on the change.
    OpenedAsAnotherUser(const OpenedAsAnotherUser&) = delete;
    OpenedAsAnotherUser& operator=(const OpenedAsAnotherUser&) = delete;

private:
    uid_t saved;
};

// A file that is there but cannot be opened now is a failure of the server that the game tries again, never a missing
// one: whether the folder cannot be listed, for want of files, or the file that the listing found cannot be opened.
TEST(Content, AFileThatCannotBeOpenedNowIsUnavailableNotMissing) {
    TestPlayer player;
    const auto get = [&](const std::string& path) { return player.server->Handle("GET", path, ""); };
    const LogCapture log;
    {
        // Uses up the file descriptors, so that the server fails while it lists the folder, before
        // it gets to the file.
        FilesTakenUp files;
        const HttpAnswer unavailable = get("/Bundle/Android/Pet.json");
        // Given back before the first check, so that what follows, a failure report included, can
        // open files again.
        files.GiveBack();
        EXPECT_EQ(unavailable.status, HttpAnswer::kUnavailable);
        EXPECT_EQ(log.Count("cannot list: Too many open files; the download is answered 503"), 1);
    }
    {
        // Named for this process, as other test programs may read the same folder meanwhile.
        const std::string name = fmt::format("Unopened{}.json", getpid());
        const std::filesystem::path folder = Paths::Generated() / "labels";
        // Noted before Files::Write, so that the cleanup takes away the folder only if this test
        // brought it into being.
        const bool isNewFolder = !std::filesystem::exists(folder);
        Files::Write(folder / name, "{}");
        std::filesystem::permissions(folder / name, std::filesystem::perms::none);
        HttpAnswer unavailable;
        {
            // The scope covers the request alone. The cleanup below needs the original user's
            // rights on the folder, and unavailable is declared outside so that the answer
            // outlives the scope.
            const OpenedAsAnotherUser nobody;
            unavailable = get("/Bundle/Android/" + name);
        }
        // Deleting needs rights on the folder, not on the file, so the missing permissions do not
        // hinder it. It comes before the checks so that no unreadable file stays behind.
        std::filesystem::remove(folder / name);
        if (isNewFolder) {
            // Another process may have put a file into the folder by now. Removing a folder that
            // is not empty then sets this error code instead of throwing.
            std::error_code inUse;
            std::filesystem::remove(folder, inUse);
        }
        EXPECT_EQ(unavailable.status, HttpAnswer::kUnavailable);
        EXPECT_EQ(log.Count("cannot read: Permission denied; the download is answered 503"), 1);
    }

    // The same path that was unavailable above now succeeds, so the failure was not remembered as
    // an answer.
    const HttpAnswer file = get("/Bundle/Android/Pet.json");
    EXPECT_EQ(file.status, HttpAnswer::kOk);
    EXPECT_EQ(file.body, Files::Read(Paths::Content() / "labels/Pet.json"));
}

TEST(Https, CarriesALargeSyncUnderACertificateThatLasts) {
    TestPlayer player;
    // This first listener is a temporary and is gone after the line. The second one uses the same
    // folder and must present the same certificate rather than make a new one, or a client that
    // trusts the first would refuse it.
    const std::string certificate = Files::Read(HttpsListener(*player.server, ServerFolder()).CertificateFile());
    const HttpsListener listener(*player.server, ServerFolder());
    EXPECT_EQ(Files::Read(listener.CertificateFile()), certificate);
    httplib::Client client(listener.Origin());
    // The client accepts this certificate authority file and no public one, so a successful
    // request also shows that the certificate suits the listener's address.
    client.set_ca_cert_path(listener.CertificateFile().c_str());

    std::vector<Json> events;
    // 300 events make the form larger than 8192 bytes, the default limit of cpp-httplib for a
    // URL-encoded body. A smaller form would pass even if the listener kept that default.
    for (int id = 1; id <= 300; ++id) {
        events.push_back(Json::Object({{"event_type", "USE_POTION"}, {"event_id", id}}));
    }
    const std::string form = player.Form({player.SyncRequest(events)});
    ASSERT_GT(form.size(), 8192u);
    const auto result = client.Post(std::string(LocalServer::kGamePath), form, "application/x-www-form-urlencoded");

    ASSERT_TRUE(result) << result.error();
    // The answer to the single request names the last event, so the list was handled to its end.
    EXPECT_EQ(TestPlayer::Decode(result->body)[0]["sync_play_status"]["event_id"].AsInt(), 300);
    EXPECT_EQ(client.Get("/Data/Version.bytes")->status, HttpAnswer::kOk);
    // The port is the text after the last colon of the origin. The first listener still holds it,
    // so a second one on the same port must throw.
    EXPECT_THROW(HttpsListener(*player.server, ServerFolder(), ParseInt(Split(listener.Origin(), ':').back())),
                 std::runtime_error);
}

}  // namespace
}  // namespace asteron::server

// The game start against a content server and a disk that misbehave, and the handling of the server's error codes.
#include "app/game/game_manager.h"
#include "app/title/title_manager.h"
#include "base/config.h"
#include "base/files.h"
#include "core/store/net_data_util.h"
#include "core/tables/data_builder.h"
#include "core/tables/table_bundles.h"
#include "engine/scenes.h"
#include "net/sync/ingame_net_manager.h"
#include "server/hooks.h"
#include "server/refusal.h"
#include "tests/support/played_game.h"
#include "tools/play/backend.h"

namespace asteron {
namespace {

/// While set, the server turns every login down with a code that stops no batch.
bool isLoginRefused = false;
int loginCount = 0;

/// The server's hooks last for the process, so the gate is added once and serves every test.
void GateLogins() {
    static const bool isAdded = [] {
        server::Hooks::login.Add([](server::Context&, Json&) {
            ++loginCount;
            if (isLoginRefused) {
                server::Refuse("ERROR_LOGIN_CLOSED");
            }
        });
        return true;
    }();
    (void)isAdded;
}

/// Notes the whole address of each request, which the server in this process never sees.
class NotedTransport final : public WebTransport {
public:
    explicit NotedTransport(std::shared_ptr<WebTransport> carrier) : carrier(std::move(carrier)) {}

    void Start(const WebCall& call, std::weak_ptr<WebResult> result) override {
        addresses.push_back(call.url);
        carrier->Start(call, std::move(result));
    }
    void Poll(float realSeconds) override { carrier->Poll(realSeconds); }

    std::vector<std::string> addresses;

private:
    std::shared_ptr<WebTransport> carrier;
};

class GameStart : public PlayedGame {
protected:
    GameStart() {
        transport = std::make_shared<NotedTransport>(
            std::make_shared<DirectTransport>([this](const std::string& path, const auto& form) {
                fetched.push_back(path);
                if (files.contains(path)) {
                    return WebAnswer{.body = files.at(path)};
                }
                const auto answer = player.GetBackend().Server().Handle(form ? "POST" : "GET", path, form.value_or(""));
                return WebAnswer{answer.status, answer.body};
            }));
        Web::SetTransport(transport);
    }

    /// From now on the content server answers these paths with other bytes.
    void Serve(std::map<std::string, std::string> replaced) { files = std::move(replaced); }

    /// Plays into the fight, then has the server refuse every login from now on, as after a restart by itself.
    void RefuseLoginsAfterAnAutomaticRestart() {
        GateLogins();
        Play("login");
        isLoginRefused = true;
        loginCount = 0;
        TitleManager::isAutoLogin = true;
    }

    void PressStartAgain() { Play("start\nwait-for GuestLogin\ntap GuestLogin\ntap startButtonObj"); }

    static std::string Listing(TableBundles::Version listed) {
        return TableBundles::PackVersions({&listed, 1}, DataBuilder::key);
    }

    std::shared_ptr<NotedTransport> transport;
    std::map<std::string, std::string> files;
    std::vector<std::string> fetched;
};

TEST_F(GameStart, OnlyADamagedBundleIsFetchedAgain) {
    Play("login");
    fetched.clear();
    Files::Write(TableBundles::LocalPath("Language"), "damaged");
    Play("login");
    std::erase_if(fetched, [](const std::string& path) { return !path.ends_with(".bytes"); });
    EXPECT_THAT(fetched, testing::ElementsAre("/Data/Version.bytes", "/Data/Language.bytes"));
    EXPECT_EQ(ToText("text_restart"), "재시작");
}

TEST_F(GameStart, AListThatDisagreesWithItsBundlesCostsADownloadButNeverTheStart) {
    Play("login");
    const std::string saved = Files::Read(TableBundles::LocalPath("Language"));
    const std::string digest = TableBundles::Digest(DataBuilder::Deserialize(saved).table.Find("Language")->bytes);
    for (const std::string& listed : {ToUpper(digest), TableBundles::Digest("an older text")}) {
        Serve({{"/Data/Version.bytes", Listing({"Language", listed})}});
        fetched.clear();
        PressStartAgain();
        EXPECT_TRUE(player.RunUntil([] { return Scenes::Current() == "Game"; }, 20)) << listed;
        EXPECT_THAT(fetched, testing::Contains("/Data/Language.bytes")) << listed;
        EXPECT_EQ(Files::Read(TableBundles::LocalPath("Language")), saved);
    }
}

TEST_F(GameStart, AListOrBundleThatCannotBeUsedChangesNoFileAndThePlayerCanStartAgain) {
    Play("login");
    const std::string saved = Files::Read(TableBundles::LocalPath("Language"));
    const std::string forged = TableBundles::Pack("Language", "forged", DataBuilder::key);
    const std::string withoutTheTable = TableBundles::Pack("Other", "forged", DataBuilder::key);
    const std::pair<std::string, std::string> served[] = {
        {Listing({"Language", TableBundles::Digest("promised")}), "damaged"},
        {Listing({"Language", TableBundles::Digest("promised")}), withoutTheTable},
        {Listing({"../Language", TableBundles::Digest("forged")}), forged},
        {"no bundle", forged},
    };
    PressStartAgain();
    for (const auto& [listing, bundle] : served) {
        Serve({{"/Data/Version.bytes", listing}, {"/Data/Language.bytes", bundle}});
        Play("wait-for \"게임 데이터를 받지 못했습니다\"\nwait 4\ntap startButtonObj");
        EXPECT_EQ(Files::Read(TableBundles::LocalPath("Language")), saved);
    }
    Serve({});
    Play("login");
}

TEST_F(GameStart, ARefusedLoginIsToldAndThePlayerCanStartAgain) {
    GateLogins();
    Play("login");
    isLoginRefused = true;
    PressStartAgain();
    Play("wait-for \"사용자 정보를 받지 못했습니다\"\nexpect-not processSlider\nexpect startText");
    EXPECT_EQ(Scenes::Current(), "Title");
    isLoginRefused = false;
    Play("wait 4\ntap startButtonObj");
    EXPECT_TRUE(player.RunUntil([] { return Scenes::Current() == "Game"; }, 20));
}

// The start cannot go on without the account, the player's belongings, the key of the tables or the fight's enemies:
// an answer that lacks any is met as a refused one, with nothing logged as broken.
TEST_F(GameStart, AStartWhoseAnswerLacksItsObjectIsToldAndThePlayerCanStartAgain) {
    const std::pair<std::string, std::string> told[] = {
        {"get_player_account_info", "사용자 정보를 받지 못했습니다"},
        {"get_playerchip", "사용자 정보를 받지 못했습니다"},
        {"get_player_equip_info", "사용자 정보를 받지 못했습니다"},
        {"get_player_relic_info", "사용자 정보를 받지 못했습니다"},
        {"get_playerstone", "사용자 정보를 받지 못했습니다"},
        {"get_playercard", "사용자 정보를 받지 못했습니다"},
        {"get_player_character_equip_info", "사용자 정보를 받지 못했습니다"},
        {"get_player_costume_info", "사용자 정보를 받지 못했습니다"},
        {"get_static_value", "게임 데이터를 받지 못했습니다"},
        {"start_battle", "전투를 시작하지 못했습니다"}};
    Play("login");
    for (const auto& [action, text] : told) {
        Play("bare-answer " + action);
        PressStartAgain();
        Play("wait-for \"" + text + "\"\nexpect-not processSlider\nexpect startText");
        EXPECT_EQ(Scenes::Current(), "Title") << action;
        Play("bare-answer off\nwait 4\ntap startButtonObj");
        EXPECT_TRUE(player.RunUntil([] { return Scenes::Current() == "Game"; }, 20)) << action;
    }
}

// After a restart by itself the title logs in and presses start without the player, and asks a failing platform again
// every 4 s; a login that the game server refuses may never be let in, so it waits for the player.
TEST_F(GameStart, AfterAnAutomaticRestartARefusedLoginWaitsForThePlayer) {
    RefuseLoginsAfterAnAutomaticRestart();
    Play("config platform_status failing\nstart\nwait-for \"Login Failed - \"\nconfig platform_status ok");
    Play("wait-for \"사용자 정보를 받지 못했습니다\" 10\nwait 30\nexpect startText\nexpect-not processSlider");
    EXPECT_EQ(loginCount, 1);
    EXPECT_EQ(Scenes::Current(), "Title");
    isLoginRefused = false;
    Play("tap startButtonObj");
    EXPECT_TRUE(player.RunUntil([] { return Scenes::Current() == "Game"; }, 20));
    EXPECT_FALSE(TitleManager::isAutoLogin);
}

// Content that did not come is asked for again by itself; once the player has pressed start, what the game server
// answers that start is the player's to act on.
TEST_F(GameStart, AfterAnAutomaticRestartAStartOfThePlayerEndsTheUnattendedRetry) {
    RefuseLoginsAfterAnAutomaticRestart();
    Serve({{"/Bundle/Android/Preload.json", "not a catalogue"}});
    Play("start\nwait-for \"게임 리소스를 받지 못했습니다\" 10");
    Serve({});
    Play("wait 2\ntap startButtonObj\nwait-for \"사용자 정보를 받지 못했습니다\"\nwait 30\nexpect startText");
    EXPECT_EQ(loginCount, 1);
    isLoginRefused = false;
}

TEST_F(GameStart, NewContentIsOfferedFirstAndMayBeDeclined) {
    Play("login");
    Serve({{"/Bundle/Android/Preload.json", R"({"sprites": ["Theme/star"]})"}});
    PressStartAgain();
    Play("wait-for \"0.00 MB\"\nkey escape\nwait 0.2\nexpect startText\nexpect-not processSlider\nlogin");
    PressStartAgain();
    EXPECT_TRUE(player.RunUntil([] { return Scenes::Current() == "Game"; }, 20));
}

TEST_F(GameStart, AContentDownloadThatFailsStartsWithTheInstalledContent) {
    Play("login");
    Serve({{"/Bundle/Android/Preload.json", R"({"sprites": ["Theme/star"]})"}});
    PressStartAgain();
    Play("wait-for \"0.00 MB\"");
    Serve({{"/Bundle/Android/Preload.json", "not a catalogue"}});
    Play("tap \"다운로드\"");
    EXPECT_TRUE(player.RunUntil([] { return Scenes::Current() == "Game"; }, 20));
}

// The store tells of a purchase the server that holds the account the game plays, or the game could never collect it.
TEST_F(GameStart, TheVersionUnderReviewTalksToTheReviewServer) {
    Serve({{"/BuildVersion.txt", Config::Get("app_version")}});
    Play("login");
    const std::string review = Config::Get("review_server_url");
    EXPECT_THAT(NetConnection::Endpoint(), testing::StartsWith(review));

    transport->addresses.clear();
    Play("tap ShopButton\nwait-for FREE_DIA/Buy\ntap DIA_1/Buy\ntap ShopIAPPurchasePopup/Buy\nwait-for \"구매 성공!\"");
    EXPECT_THAT(transport->addresses, testing::Contains(review + "/store/notice"));
    EXPECT_THAT(transport->addresses, testing::Each(testing::StartsWith(review)));
}

using ServerErrors = PlayedGame;

TEST_F(ServerErrors, ARefusalIsAToastAndFreesTheLine) {
    Play("login");
    const std::pair<const char*, const char*> cases[] = {
        {"ERROR_NOT_ENOUGH_RESOURCE", "재화가 부족합니다"},
        {"ERROR_NAME_IN_BAN_WORD", "사용할 수 없는 단어"},
        {"ERROR_INVALID_PLAYING_SESSION", "요청이 만료되었습니다"},
        {"ERROR_ESCAPE_EXIST_GUILD", "길드를 탈퇴한 뒤에"},
        {"ERROR_DEALRANK_PLAY_NOT_ENOUGH_CONDITION", "지금은 딜랭킹에 기록할 수 없습니다"},
    };
    for (const auto& [code, toast] : cases) {
        NetConnection::Increase();
        IngameNetManager::instance->isSyncing = true;
        NetConnection::OnError(code);
        EXPECT_FALSE(IngameNetManager::instance->isSyncing || NetConnection::IsLoadingShown()) << code;
        EXPECT_FALSE(NetConnection::isNeedRestart) << code;
        Play(fmt::format("wait-for \"{}\" 1", toast));
    }
}

TEST_F(ServerErrors, AnUnknownCodeWaitsForThePlayer) {
    Play("login");
    NetConnection::OnError("ERROR_SERVER");
    Play("wait 15\nkey escape\nexpect \"ERROR_SERVER\"\ntap \"재시작\"\nwait 15\nexpect GuestLogin");
}

TEST_F(ServerErrors, AWalletOutOfStepWakesPausesAndRestartsByItself) {
    Play("login\ntap MenuButton\ntap SleepButton");
    NetConnection::OnError("ERROR_SYNC_INVALID_WALLET");
    EXPECT_FALSE(GameManager::isSleepMode);
    EXPECT_TRUE(GameManager::instance->isBattlePause);
    Play("wait-for Logo 12\nwait-for MenuButton 20");
    EXPECT_FALSE(TitleManager::isAutoLogin);
}

TEST_F(ServerErrors, AfterAnotherDeviceLoggedInNothingRestartsByItself) {
    Play("login");
    NetConnection::sessionKey = "an older session";
    IngameNetManager::Sync();
    Play("wait-for \"다른 기기에서 로그인했습니다\"");
    NetConnection::OnError("REQUEST_TIMEOUT");
    Play("wait 15\ntap \"재시작\"\nwait 15\nexpect GuestLogin");
}

}  // namespace
}  // namespace asteron

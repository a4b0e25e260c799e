// From the start button to the first battle.
#include "app/game/game_manager.h"
#include "app/offline/off_line_reward_manager.h"
#include "app/title/account_rows.h"
#include "app/title/start_failure.h"
#include "app/title/title_manager.h"
#include "base/config.h"
#include "battle/damage/damage_calculator.h"
#include "core/rules/unlocks.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/store/net_data_service.h"
#include "core/store/net_data_util.h"
#include "core/tables/data_builder.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/text.h"
#include "net/net_connection.h"
#include "platform/attribution/attribution.h"
#include "quests/achievements/achievement_manager.h"
#include "social/chat/chat_manager.h"
#include "stage/start_battle_request.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

// The progress routine has a name so that AbortStart can stop it too, from outside the routine
// that started it.
constexpr std::string_view kProgressRoutine = "CoNetConnectionProcess";

// Sends the platform its own current settings back; the outcome is only logged, and the start does
// not wait for it.
void RewritePushSettings() {
    GamePlatform& platform = GamePlatform::Instance();
    platform.SetPushSettings(platform.GetPushSettings(), [](bool isSucceed, const PlatformError& error) {
        Log::Info("Push settings: {}", isSucceed ? "written" : error.message);
    });
}

void KeepOfflineReward(const Json& answer) {
    // An answer without rewards leaves the manager untouched, the time included.
    if (answer["off_reward"].Items().empty()) {
        return;
    }
    OffLineRewardManager& manager = OffLineRewardManager::Instance();
    manager.SetRewards(FromJson<std::vector<S::DropStruct>>(answer["off_reward"]));
    manager.SetTime(answer["off_time"].AsDouble());
}

/// The features that need both the player's rows and the tables.
void PrepareFeatures() {
    AchievementManager::Instance().InitData();
    DamageCalculator::Init();
    // Chat connects during the start only if the highest playable stage has unlocked it.
    if (!Unlocks::IsLocked(UnLockType::Stage100008_Chat, PlayerInfo()->playable_stage)) {
        ChatManager::Connect(NetConnection::playerId);
    }
}

}  // namespace

void TitleManager::OnGameStartClick() {
    // A second press during a start is ignored, and the later steps read userInfo without checking
    // it again.
    if (isLoading || !UserData::userInfo) {
        return;
    }
    isLoading = true;
    startText->SetActive(false);
    ShowProcess(true);
    SetProcess("", 0);
    processPerText->SetText("");
    SoundManager::PlaySFX(SFXType::ef_btn_go);
    if (isAndroid) {
        BundleCheck();
    } else {
        StartRoutine(CoGameStart());
    }
}

// Any exception from the steps ends in AbortStart. A StartFailure brings its own message and stops
// here; anything else shows the general one and is thrown on, so that it is not swallowed.
Routine TitleManager::CoGameStart() {
    try {
        co_await CoRunStartSteps();
    } catch (const StartFailure& failure) {
        AbortStart(failure.what());
    } catch (const std::exception&) {
        AbortStart(kGameDataFailed);
        throw;
    }
}

// The order is fixed by what each step needs: the login gives the session, the rows give the key,
// the key opens the tables, and the features need both rows and tables.
Routine TitleManager::CoRunStartSteps() {
    NetDataService::Instance().RefreshDataDic();
    NetConnection::playerId = UserData::userInfo->memberId;
    if (isFirstInit) {
        co_await CoFirstInit();
    }

    SetProcess("로그인 중...", 0);
    // Shared with the callback, which fills it. If the callback never ran, value() throws, and the
    // start is aborted as for any other error.
    const auto answer = std::make_shared<std::optional<Response>>();
    co_await NetConnection::NewRequest("login", [answer](const Response& response) { answer->emplace(response); })
        .SetParams({{"token", UserData::userInfo->token}, {"version", Config::Get("app_version")}, {"os", "aos"}})
        .CoCall();
    // A refused login is no error here: AcceptLogin has already begun the deletion or the recovery
    // dialog, and either takes over the screen.
    if (!AcceptLogin(answer->value())) {
        co_return;
    }

    StartRoutine(kProgressRoutine, CoNetConnectionProcess());
    co_await CoFetchAccountRows();
    // CoFetchAccountRows has already made sure that this row exists.
    DataBuilder::key = NetDataUtil::GetGlobalSettingInt("csv_key");
    StopRoutine(kProgressRoutine);

    co_await CoUpdateBundles();
    co_await CoLoadTables();
    PrepareFeatures();
    co_await CoAwaitBundleDownload();
    co_await CoLoadFigures();

    editorProcessText->SetText("완료");
    ShowProcess(false);
    // This only sends the request, so the attribution calls below do not wait for the battle to be
    // granted.
    BattlePlay();
    Attribution::Instance().SetUser(NetConnection::playerId, {});
    Attribution::Instance().SendSignIn();
}

Routine TitleManager::CoFirstInit() {
    co_await DownloadBuildVersionFile();
    // Cleared only after the download, so a failed one is repeated at the next start; cleared
    // before the handler is added, so that it is added once.
    isFirstInit = false;
    NetConnection::OnError.Add(OnServerError);
    RewritePushSettings();
}

// Returns true to go on and false when another flow has taken over, and throws when the login
// failed outright.
bool TitleManager::AcceptLogin(const Response& answer) {
    if (answer.IsFail()) {
        editorProcessText->SetText("Init Error");
        // This code comes as a failed answer but means that the account is already deleted, so the
        // platform's member is removed as well.
        if (answer.errorCode != "SUCCESS_PLAYER_DELETE") {
            throw StartFailure(kAccountFailed);
        }
        DeleteMember();
        return false;
    }
    // An account that is being deleted needs the session too, to be taken back.
    const Json& session = answer.json["res_data"];
    NetConnection::sessionKey = session["sessionid"].AsString();
    if (const Json& account = answer.Payload()["player_account_info"]; account["is_escape"].AsBool()) {
        CheckAccountDeleteState(account["escape_datetime"].AsDateTime());
        return false;
    }
    SetProcess("로그인 성공", 1);
    // When the field is missing, the flag keeps its present value.
    GameManager::isExistIapItem = session["exist_iap_item"].AsBool(GameManager::isExistIapItem);
    KeepOfflineReward(answer.json);
    return true;
}

// It never ends by itself; the caller stops it by name once the rows are in, and AbortStart does
// so after a failure.
Routine TitleManager::CoNetConnectionProcess() {
    SetProcess("사용자 정보 받아오는 중...", 0);
    while (true) {
        co_await NextFrame();
        SetProcess(NetConnection::Progress());
    }
}

void TitleManager::BattlePlay() {
    NewResumeStageRequest()
        .SetOnSucceed(WhileAlive([this] {
            isAutoLogin = false;
            isIgnoreAutoLogin = false;
            SceneChange("Game");
        }))
        .SetOnFault(WhileAlive([this] { AbortStart("전투를 시작하지 못했습니다. 다시 시도해주세요"); }))
        .Call();
}

void TitleManager::AbortStart(const std::string& message) {
    StopRoutine(kProgressRoutine);
    ResetGameStartUI();
    SimpleNoti::Show(message);
}

}  // namespace asteron

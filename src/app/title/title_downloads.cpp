// What the game start fetches from the content server: the preloaded content, the data bundles and the figures.
#include "app/title/start_failure.h"
#include "app/title/title_manager.h"
#include "base/config.h"
#include "base/format.h"
#include "base/strings.h"
#include "battle/assets/character_prefab_container.h"
#include "battle/assets/pet_asset_container.h"
#include "core/store/rows.h"
#include "core/tables/table_bundles.h"
#include "engine/assets/content_loader.h"
#include "engine/graphics/text.h"
#include "engine/web/web_request.h"
#include "net/net_connection.h"
#include "ui/dialogs/download_check_popup.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr const char* kPreloadLabel = "Preload";
constexpr float kDownloadRetrySeconds = 5;
constexpr double kMegabytesPerByte = 0.000001;
constexpr float kUnattendedRetrySeconds = 10;
constexpr std::string_view kUnattendedRetryRoutine = "CoRestartUnattended";

/// Tries until it has the file. `body` belongs to the routine that awaits this one.
Routine Download(std::string url, std::string* body) {
    while (true) {
        const WebRequest request = WebRequest::Get(url);
        co_await Until([request] { return request.IsDone(); });
        if (request.IsSucceed()) {
            *body = request.Body();
            co_return;
        }
        Log::Warning("{}: {}", url, request.Error());
        co_await Seconds(kDownloadRetrySeconds);
    }
}

/// Runs a step on what the server sent or the disk holds; whatever is wrong with that ends the start.
template <class Step>
auto WithGameData(Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        Log::Error("The game data is unusable: {}", error.what());
        throw StartFailure(kGameDataFailed);
    }
}

Routine CoLoadCache(void (*init)(), bool (*isInitialized)(), bool (*hasFailed)()) {
    init();
    co_await Until([=] { return isInitialized() || hasFailed(); });
    if (!isInitialized()) {
        throw StartFailure(kResourcesFailed);
    }
}

/// Answers none when the loader or the server fails.
void AskPreloadSize(const std::function<void(std::optional<int64_t>)>& onDone) {
    ContentLoader::Initialize([onDone](bool isSucceed) {
        if (isSucceed) {
            ContentLoader::GetDownloadSize(kPreloadLabel, onDone);
        } else {
            onDone(std::nullopt);
        }
    });
}

float Share(size_t done, size_t total) {
    return static_cast<float>(done) / static_cast<float>(total);
}

}  // namespace

void TitleManager::BundleCheck() {
    // This start, the player's or the retry's own, takes the place of a retry still waiting.
    StopRoutine(kUnattendedRetryRoutine);
    processText->SetText("리소스 버전 확인중...");
    AskPreloadSize(WhileAlive([this](std::optional<int64_t> bytes) {
        if (!bytes) {
            AbortStart(kResourcesFailed);
            if (isAutoLogin) {
                RestartRoutine(kUnattendedRetryRoutine, CoRestartUnattended());
            }
        } else if (*bytes > 0) {
            OfferDownload(*bytes);
        } else {
            StartRoutine(CoGameStart());
        }
    }));
}

/// After a restart by itself nobody may be there to press the button. A content server that does not answer comes
/// back with the network, so its check is tried again; a refusal of the game server is left to the player.
Routine TitleManager::CoRestartUnattended() {
    co_await RealSeconds(kUnattendedRetrySeconds);
    OnGameStartClick();
}

void TitleManager::OfferDownload(int64_t bytes) {
    const auto popup = PopupContainer::CreatePopup<DownloadCheckPopup>();
    popup->SetTextSize(Format("{0:N2} MB", static_cast<double>(bytes) * kMegabytesPerByte))
        .SetOnClickClose(WhileAlive(&TitleManager::ResetGameStartUI))
        .SetOnClickDownload([this, popup] {
            StartRoutine(CoDownloadBundle(kPreloadLabel));
            popup->SetOnClickClose({}).Close();
        });
}

void TitleManager::IOSBundleDownload() {
    isCompleteBundleDownload = false;
    AskPreloadSize(WhileAlive([this](std::optional<int64_t> bytes) {
        if (bytes > 0) {
            StartRoutine(CoDownloadBundle(kPreloadLabel));
        } else {
            DownloadComplete(bytes.has_value());
        }
    }));
}

Routine TitleManager::CoDownloadBundle(std::string key) {
    isCompleteBundleDownload = false;
    if (isAndroid) {
        processText->SetText("게임 리소스 다운로드 중...");
    }
    const auto download = ContentLoader::DownloadLabel(key, WhileAlive(&TitleManager::DownloadComplete));
    while (!download->isDone) {
        if (isAndroid || isWaitingBundleDownloadComplete) {
            SetProcess(download->progress);
        }
        co_await NextFrame();
    }
}

// A content download that fails keeps the installed content, which the game starts with; the tables come with the
// data bundles, and figures that are missing still stop the start when they are loaded.
void TitleManager::DownloadComplete(bool isSucceed) {
    isCompleteBundleDownload = true;
    if (!isSucceed) {
        Log::Warning("The content {} was not downloaded; the installed content is used", kPreloadLabel);
    }
    if (isAndroid) {
        SetProcess(1);
        StartRoutine(CoGameStart());
    }
}

Routine TitleManager::CoAwaitBundleDownload() {
    isWaitingBundleDownloadComplete = true;
    co_await Until([this] { return isCompleteBundleDownload; });
    isWaitingBundleDownloadComplete = false;
}

Routine TitleManager::DownloadBuildVersionFile() {
    std::string versionUnderReview;
    co_await Download(ContentServerUrl("BuildVersion.txt"), &versionUnderReview);
    if (versionUnderReview == Config::Get("app_version")) {
        NetConnection::serverUrl = Config::Get("review_server_url");
    }
}

Routine TitleManager::DownloadFile(std::string fileName, std::string* body) {
    return Download(serverURL + UrlEncode(fileName) + std::string(TableBundles::kExtension), body);
}

Routine TitleManager::CoUpdateBundles() {
    SetProcess("데이터 업데이트 확인중...", 0);
    std::string bundle;
    co_await DownloadFile(std::string(TableBundles::kVersionBundle), &bundle);
    const auto serverVersionArray = WithGameData([&] { return TableBundles::ReadVersions(bundle); });
    size_t checked = 0;
    for (const TableBundles::Version& listed : serverVersionArray) {
        SetProcess("게임 데이터 받아오는 중...", Share(++checked, serverVersionArray.size()));
        if (!WithGameData([&] { return TableBundles::IsCurrent(listed); })) {
            co_await DownloadFile(listed.file, &bundle);
            WithGameData([&] { TableBundles::SaveDownloaded(listed, bundle); });
        }
        co_await NextFrame();
    }
}

Routine TitleManager::CoLoadTables() {
    std::vector<RowType> tables;
    std::ranges::copy_if(RowTypes(), std::back_inserter(tables),
                         [](const RowType& type) { return !type.table.empty(); });
    size_t ready = 0;
    for (const RowType& type : tables) {
        SetProcess("게임 데이터 준비중...", Share(++ready, tables.size()));
        co_await NextFrame();
        for (const std::string& problem : WithGameData([&] { return TableBundles::Load(ClientStore(), type); })) {
            Confirm({.title = "Exception", .desc = problem, .no = "", .yes = "OK"}, {});
        }
    }
}

Routine TitleManager::CoLoadFigures() {
    co_await CoLoadCache(CharacterPrefabContainer::Init, CharacterPrefabContainer::IsInitialized,
                         CharacterPrefabContainer::HasFailed);
    co_await CoLoadCache(PetAssetContainer::Init, PetAssetContainer::IsInitialized, PetAssetContainer::HasFailed);
}

}  // namespace asteron

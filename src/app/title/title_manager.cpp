/*
 * Opens the title scene and switches its widgets between logged out, logged in and loading. Awake
 * brings the widgets to their first state and prepares the platform and the data address; Start
 * then runs CoOpen, which waits for the splash and either repeats the last login or shows the
 * login buttons. The login code comes back through ShowLoggedIn and ShowLoggedOut, which change
 * UserData::userInfo together with the buttons, so the two stay in step. The download steps report
 * through SetProcess, which fills the progress widgets but does not make them visible.
 */
#include "app/title/title_manager.h"

#include "app/account/development_login.h"
#include "app/scenes/curtain.h"
#include "base/config.h"
#include "base/format.h"
#include "base/paths.h"
#include "base/runs.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/scenes.h"
#include "engine/tween/tween.h"
#include "engine/web/web_request.h"
#include "engine/window.h"
#include "net/net_connection.h"

namespace asteron {
namespace {

constexpr float kSplashSeconds = 2;
constexpr float kSplashFadeSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
// Counted from the end of the splash time, so the login is requested about 2.1 s after Start,
// while the splash is still fading until 2.5 s.
constexpr float kAutoLoginDelay = 0.1f;

TermsDialogInfo TermsDialog() {
    return {
        .theme = "MATERIAL_BLUE",
        .headerTitle = "약관 동의",
        .footerTitle = "게임 시작",
        .showsPush = true,
        .showsNightPush = true,
        .allMessage = "전체 동의",
        .termsMessage = "[필수] 이용약관",
        .privacyMessage = "[필수] 개인정보 처리 방침",
        .pushMessage = "[선택] 일반 푸시 수신 동의",
        .nightPushMessage = "[선택] 야간 푸시 수신 동의",
    };
}

}  // namespace

// Awake uses the references listed here without a check, so they have to be filled in before it
// runs.
DESCRIBE(TitleManager) {
    FIELDS(slashCanvasGroup, ElectricParticleObj, loginParentObj, appleLoginObj, customLoginObj, startButtonObj,
           createLinkingButtonObj, customIdInutField, curtainCanvasGroup, startText, editorProcessText, userIdText,
           processText, processPerText, processSlider, versionText);
    PROPERTIES(isLocalServer, isAndroid);
    HANDLERS(OnGameStartClick, OnAccountButtonClick, OnGoogleLoginButtonClick, OnAppleLoginButtonClick,
             OnGuestLoginButtonClick, OnCustomLoginButtonClick, OnCustomEditEnd);
}

void TitleManager::Awake() {
    instance = this;
    slashCanvasGroup->SetActive(true);
    // A static flag outlives the scene that set it; the restart it asked for is done once the
    // title is back.
    NetConnection::isNeedRestart = false;
    appleLoginObj->SetActive(!isAndroid);
    customIdInutField->SetText(DevelopmentLogin::RecentId());
    SetVersionText();
    SetCurtainOnOff(false, {});
    // Each half of the blink takes kBlinkSeconds, so a full one lasts a second.
    Tween::Fade(startText, 1, kBlinkSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);

    // CoOpen asks the platform for the last login type, so this has to be done before it.
    GamePlatform::Instance().Initialize();
    GamePlatform::Instance().SetAutoAgreeDialog(TermsDialog());
    serverURL =
        isLocalServer ? "file://" + Paths::Content().string() + "/Data/Real/EncryptData/" : ContentServerUrl("Data/");

    editorProcessText->SetActive(false);
    userIdText->SetActive(false);
    customLoginObj->SetActive(false);
    createLinkingButtonObj->SetActive(false);
    ShowProcess(false);
}

void TitleManager::Start() {
    StartRoutine(CoOpen());
}

Routine TitleManager::CoOpen() {
    co_await Seconds(kSplashSeconds);
    // Not awaited: the login below starts while the splash fades.
    Tween::Fade(slashCanvasGroup, 0, kSplashFadeSeconds).OnComplete([this] { slashCanvasGroup->SetActive(false); });
    ElectricParticleObj->SetActive(true);
    Window::KeepScreenAwake();

    lastLoginType = GamePlatform::Instance().LastLoginType();
    if (lastLoginType != LoginType::None) {
        AutoGamePotLogin(kAutoLoginDelay);
    } else {
        ShowLoginButtons();
    }
    // Runs whatever the login does, so the content may be complete by the time the player presses
    // start. Android checks it in BundleCheck instead.
    if (!isAndroid) {
        IOSBundleDownload();
    }
}

void TitleManager::SetVersionText() {
    versionText->SetColor(kWhite);
    versionText->SetText("v" + Config::Get("app_version"));
}

void TitleManager::SetCurtainOnOff(bool isOnOff, Action callback) {
    FadeCurtain(curtainCanvasGroup, isOnOff, std::move(callback));
}

// The scene is loaded from the curtain's callback, not right after the call, which would cut the
// fade short.
void TitleManager::SceneChange(const std::string& sceneName) {
    SetCurtainOnOff(true, [sceneName] { Scenes::Load(sceneName); });
}

void TitleManager::ShowLoginButtons() {
    loginParentObj->SetActive(true);
    startButtonObj->SetActive(false);
}

void TitleManager::ShowLoggedIn(const PlatformUser& user) {
    UserData::userInfo = user;
    startButtonObj->SetActive(true);
    createLinkingButtonObj->SetActive(true);
    loginParentObj->SetActive(false);
}

// Resetting lastLoginType matters as much as dropping the user: after a guest's logout, a provider
// button has to log in, not link.
void TitleManager::ShowLoggedOut() {
    UserData::userInfo.reset();
    lastLoginType = LoginType::None;
    ShowLoginButtons();
    createLinkingButtonObj->SetActive(false);
}

void TitleManager::ShowUserId(const std::string& memberId) {
    userIdText->SetText("USER ID : " + memberId);
}

void TitleManager::SetProcess(const std::string& processValue, float per) {
    processText->SetText(processValue);
    SetProcess(per);
}

// Takes a share, not a percentage: 2 of 8 files give 0.25, which sets the slider to 0.25 and the
// text to "25%".
void TitleManager::SetProcess(float per) {
    processSlider->SetValue(per);
    processPerText->SetText(Format("{0:N0}%", per * 100));
}

void TitleManager::ShowProcess(bool isShown) {
    processText->SetActive(isShown);
    processPerText->SetActive(isShown);
    processSlider->SetActive(isShown);
}

// The user stays logged in, so the start button returns and not the login buttons. Clearing
// isLoading also lets the account button work again.
void TitleManager::ResetGameStartUI() {
    isLoading = false;
    ShowProcess(false);
    loginParentObj->SetActive(false);
    startButtonObj->SetActive(true);
    startText->SetActive(true);
}

// The call counts here, not the value: it runs during static initialisation, when the flags still
// hold their first values of false, false and true. A new static flag that must not carry over
// into the next run belongs in this list.
const bool TitleManager::kForgottenAtRunEnd = Runs::Restores(isAutoLogin, isIgnoreAutoLogin, isFirstInit);

}  // namespace asteron

#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/component.h"
#include "platform/login/game_platform.h"

namespace asteron {

class CanvasGroup;
class InputField;
class Response;
class Slider;
class Text;

/// The controller of the "Title" scene, where the process starts and every restart returns. It logs the player in to
/// the platform (title_login.cpp), and on the start button fetches the content (title_downloads.cpp) and the account
/// (game_start.cpp).
class TitleManager : public Component {
    COMPONENT(TitleManager, Component);

public:
    static inline Ref<TitleManager> instance;

    /// Set by a restart alert: log in and press start without the player.
    static inline bool isAutoLogin = false;
    /// Set once another device has taken the session, so that the two do not take it from each other for ever.
    static inline bool isIgnoreAutoLogin = false;

    /// The one handler of the connection's errors, in every scene (server_errors.cpp).
    static void OnServerError(const std::string& status);

    void SetCurtainOnOff(bool isOnOff, Action callback);
    void SceneChange(const std::string& sceneName);

    /// Forgets the user and offers the login buttons again.
    void ShowLoggedOut();
    /// The line of the development login.
    void ShowUserId(const std::string& memberId);

    /// A game start is under way.
    bool isLoading = false;

private:
    void Awake() override;
    void Start() override;
    Routine CoOpen();
    void SetVersionText();
    void ShowLoginButtons();
    void ShowLoggedIn(const PlatformUser& user);
    /// `per` goes from 0 to 1.
    void SetProcess(const std::string& processValue, float per);
    void SetProcess(float per);
    void ShowProcess(bool isShown);
    void ResetGameStartUI();

    void AutoGamePotLogin(float delay);
    void OnAutoLoginAnswer(const LoginAnswer& answer);
    void OnGuestLoginButtonClick(float delay);
    void EnterAs(const PlatformUser& user);
    void OnGuestLoginAnswer(const LoginAnswer& answer);
    void OnGoogleLoginButtonClick() { LoginOrLink(LoginType::Google); }
    void OnAppleLoginButtonClick() { LoginOrLink(LoginType::Apple); }
    void LoginOrLink(LoginType provider);
    void OnProviderLoginAnswer(const LoginAnswer& answer);
    void OnLinkAnswer(LoginType provider, const LinkAnswer& answer);
    void CreateChangeLoginPopup(LoginType targetLogin);
    void OnAccountButtonClick();
    void OnCustomLoginButtonClick();
    void OnCustomEditEnd();

    void BundleCheck();
    Routine CoRestartUnattended();
    void OfferDownload(int64_t bytes);
    void IOSBundleDownload();
    Routine CoDownloadBundle(std::string key);
    void DownloadComplete(bool isSucceed);
    Routine CoAwaitBundleDownload();
    static Routine DownloadBuildVersionFile();
    Routine DownloadFile(std::string fileName, std::string* body);
    Routine CoUpdateBundles();
    Routine CoLoadTables();
    static Routine CoLoadFigures();

    void OnGameStartClick();
    Routine CoGameStart();
    Routine CoRunStartSteps();
    static Routine CoFirstInit();
    bool AcceptLogin(const Response& answer);
    Routine CoNetConnectionProcess();
    void BattlePlay();
    /// Says why, and lets the player start again. The progress that stopped is hidden and the start label shown again:
    /// "로그인 중..." left standing at 0 % would tell a player who was turned away that the login still goes on.
    void AbortStart(const std::string& message);

    void CheckAccountDeleteState(DateTime remainDateTime);
    Routine CoAccountRecovery();
    void DeleteMember();

    static inline bool isFirstInit = true;
    /// What they hold is the run's; the next starts from their first values.
    static const bool kForgottenAtRunEnd;

    Ref<CanvasGroup> slashCanvasGroup;
    Ref<Node> ElectricParticleObj;
    Ref<Node> loginParentObj;
    Ref<Node> appleLoginObj;
    Ref<Node> customLoginObj;
    Ref<Node> startButtonObj;
    Ref<Node> createLinkingButtonObj;
    Ref<InputField> customIdInutField;
    Ref<CanvasGroup> curtainCanvasGroup;
    Ref<Text> startText;
    Ref<Text> editorProcessText;
    Ref<Text> userIdText;
    Ref<Text> processText;
    Ref<Text> processPerText;
    Ref<Slider> processSlider;
    Ref<Text> versionText;

    /// The data bundles come from the installation instead of the content server.
    bool isLocalServer = false;
    /// Off, the Apple button shows and the content is downloaded in the background, without asking.
    bool isAndroid = true;

    std::string serverURL;
    bool isCompleteBundleDownload = true;
    bool isWaitingBundleDownloadComplete = false;
    LoginType lastLoginType = LoginType::None;
};

}  // namespace asteron

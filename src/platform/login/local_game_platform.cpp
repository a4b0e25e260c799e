// The stand-in for the game platform. The setting "platform_status" makes it play a service that is not "ok":
// "failing", "banned", "update" or "maintenance".
#include "base/config.h"
#include "base/enum_names.h"
#include "base/files.h"
#include "base/log.h"
#include "base/runs.h"
#include "platform/login/game_platform.h"
#include "platform/login/member_book.h"
#include "platform/login/terms_dialog.h"
#include "platform/platform_dialog.h"

namespace asteron {
namespace {

const PlatformError kUnreachable{1000, "서버에 연결할 수 없습니다"};
const PlatformError kNotLoggedIn{1001, "로그인이 필요합니다"};
// `IsBan` searches the message for "차단" and ignores the code, so this text must keep that word.
const PlatformError kBanned{1002, "이용이 차단된 계정입니다"};
// Carries the shared code 4000, by which a caller can tell a taken account from other failures.
const PlatformError kTaken{PlatformError::kAlreadyLinked, "다른 게임 계정에 연동되어 있습니다"};
const PlatformError kUnsaved{1003, "기기에 로그인 정보를 저장하지 못했습니다"};

/// Changes the book. One that cannot be saved, on a disk that filled or a folder taken away while the game runs, fails
/// the call as a service whose storage fails does: a caller waits for an answer, and must not wait for ever.
std::optional<PlatformError> Saved(const Action& change) {
    // Only a `FileError` becomes an answer; another exception passes through to whoever ran the
    // change.
    try {
        change();
        return std::nullopt;
    } catch (const FileError& error) {
        Log::Warning("{}", error.what());
        return kUnsaved;
    }
}

// Covers the two states that also stop a member who is already logged in. "update" and
// "maintenance" give none here: they turn away a new login, while a logout still goes through.
std::optional<PlatformError> Outage() {
    const std::string status = Config::Get("platform_status");
    if (status == "failing" || status == "banned") {
        return status == "banned" ? kBanned : kUnreachable;
    }
    return std::nullopt;
}

/// Why nobody can log in now, or none.
std::optional<LoginAnswer> LoginRefusal() {
    const std::string status = Config::Get("platform_status");
    if (status == "update") {
        // The keys "title" and "message" are the ones that `ShowAppStatusPopup` reads back.
        return LoginAnswer{
            .result = LoginResult::NeedUpdate,
            .appStatus = Json::Object(
                {{"title", "업데이트 안내"}, {"message", "새 버전이 나왔습니다.\n업데이트한 뒤 다시 접속해 주세요."}})};
    }
    if (status == "maintenance") {
        return LoginAnswer{
            .result = LoginResult::Maintenance,
            .appStatus = Json::Object(
                {{"title", "점검 안내"}, {"message", "서버를 점검하고 있습니다.\n잠시 후 다시 접속해 주세요."}})};
    }
    if (const auto error = Outage()) {
        // `result` keeps its default, `Failed`.
        return LoginAnswer{.error = *error};
    }
    return std::nullopt;
}

void AskProvider(LoginType provider, std::function<void(bool)> onAnswer) {
    ShowPlatformDialog({.title = fmt::format("{} 계정", EnumName(provider)),
                        .message = fmt::format("이 기기의 {} 계정으로 계속할까요?", EnumName(provider)),
                        .yes = "계속",
                        .no = "취소"},
                       std::move(onAnswer));
}

// A login passes four gates in order: the service's state, the terms, the provider's consent and
// the saving of the book. Logout, deletion and push changes share `ChangeMember`, which checks for
// an obstacle, saves and then answers.
class LocalGamePlatform final : public GamePlatform {
public:
    using OnLogin = std::function<void(const LoginAnswer&)>;

    void Initialize() override {
        // A second call keeps the loaded book and with it the current member, whom only the memory
        // holds; reading the file again would log the player out.
        if (!book) {
            book.emplace();
        }
    }

    void SetAutoAgreeDialog(TermsDialogInfo info) override { terms = std::move(info); }

    LoginType LastLoginType() const override { return book.value().LastLoginType(); }

    void Login(LoginType type, OnLogin onDone) override {
        // The copies matter: the caller's arguments may be gone when the routine runs.
        AnswerLater([=, this] {
            // Comes first, so that a player who cannot log in is not asked about terms or
            // accounts.
            if (const auto refusal = LoginRefusal()) {
                onDone(*refusal);
            } else if (terms && !book.value().HasAgreed()) {
                AgreeAndLogin(type, onDone);
            } else {
                Authorize(type, onDone);
            }
        });
    }

    void Logout(Completion onDone) override {
        // `book->` needs no check of its own, because `Obstacle` has gone through `book.value()`
        // before the change runs, and that throws without `Initialize`.
        ChangeMember([this] { book->SignOut(); }, std::move(onDone));
    }

    void DeleteMember(Completion onDone) override {
        ChangeMember([this] { book->DeleteCurrent(); }, std::move(onDone));
    }

    std::vector<LoginType> LinkedList() const override { return book.value().Links(); }

    void CreateLink(LoginType provider, std::function<void(const LinkAnswer&)> onDone) override {
        // Obstacles are looked for only after a yes, so a player who declines gets `Cancelled`
        // even during an outage.
        AskProvider(provider, [=, this](bool isYes) {
            onDone(isYes ? Link(provider) : LinkAnswer{.result = LinkResult::Cancelled});
        });
    }

    PushSettings GetPushSettings() const override { return book.value().Push(); }

    void SetPushSettings(PushSettings settings, Completion onDone) override {
        // Needs a logged-in member. The choices made with the terms come before the sign-in, so
        // `AgreeAndLogin` writes them to the book directly.
        ChangeMember([=, this] { book->SetPush(settings); }, std::move(onDone));
    }

    void ShowAppStatusPopup(const Json& appStatus) override {
        ShowPlatformDialog({.title = appStatus["title"].AsString(), .message = appStatus["message"].AsString()});
    }

    void ShowNotice() override {
        ShowPlatformDialog(
            {.title = "공지사항",
             .message = "아스테론에 오신 것을 환영합니다!\n매일 20시부터 22시까지는 핫타임이 열립니다."});
    }

    void ShowEvent(const std::string&) override {
        ShowPlatformDialog({.title = "이벤트", .message = "새 소식이 생기면 이곳에서 알려 드릴게요."});
    }

private:
    void AgreeAndLogin(LoginType type, const OnLogin& onDone) {
        ShowTermsDialog(*terms, [=, this](std::optional<PushSettings> push) {
            if (!push) {
                // The book stays without an agreement, so the next login shows the terms again.
                return onDone({.result = LoginResult::Cancelled});
            }
            // Saved before the provider is asked: a player who then declines the provider does not
            // meet the terms a second time.
            if (const auto error = Saved([&] { book->Agree(*push); })) {
                return onDone({.error = *error});
            }
            Authorize(type, onDone);
        });
    }

    /// A provider asks for consent, except the one that the device used last.
    void Authorize(LoginType type, const OnLogin& onDone) {
        // Captures by value because `AskProvider` keeps it until the dialog is answered, long
        // after this method has returned.
        const auto finish = [=, this](bool isYes) {
            if (!isYes) {
                return onDone({.result = LoginResult::Cancelled});
            }
            PlatformUser user;
            if (const auto error = Saved([&] { user = book->SignIn(type); })) {
                return onDone({.error = *error});
            }
            onDone({.result = LoginResult::Success, .user = user});
        };
        // After a Google login, Google goes straight through and Apple asks. `SignOut` removes the
        // last login, so after a logout both ask.
        if (type == LoginType::Guest || type == LastLoginType()) {
            finish(true);
        } else {
            AskProvider(type, finish);
        }
    }

    // A missing login outweighs an outage: with nobody logged in and the status "failing", the
    // error is 1001 and not 1000.
    std::optional<PlatformError> Obstacle() const { return book.value().Current() ? Outage() : kNotLoggedIn; }

    LinkAnswer Link(LoginType provider) {
        if (const auto error = Obstacle()) {
            return {.error = *error};
        }
        // Kept apart from the error of `Saved`: false means that the account has another member,
        // in which case the book was neither changed nor saved.
        bool isLinked = false;
        if (const auto error = Saved([&] { isLinked = book->Link(provider); })) {
            return {.error = *error};
        }
        if (!isLinked) {
            return {.error = kTaken};
        }
        // `Current` has a value here, since `Obstacle` found a member and linking leaves the
        // current id as it was.
        return {.result = LinkResult::Success, .user = *book->Current()};
    }

    void ChangeMember(Action change, Completion onDone) {
        AnswerLater([=, this] {
            // Checked when the routine runs, not at the call: if two logouts are waiting, the
            // second to run finds nobody logged in and gets 1001.
            auto error = Obstacle();
            if (!error) {
                error = Saved(change);
            }
            // On success the callback still gets an error object, with code 0 and no message.
            onDone(!error, error.value_or(PlatformError()));
        });
    }

    /// None until `Initialize`.
    std::optional<MemberBook> book;
    // While this is empty, `Login` skips the agreement even if the book has none.
    std::optional<TermsDialogInfo> terms;
};

}  // namespace

GamePlatform& GamePlatform::Instance() {
    static LocalGamePlatform platform;
    // A static, so the registration happens once, on the first call, however often the instance is
    // asked for.
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(platform);
    return platform;
}

}  // namespace asteron

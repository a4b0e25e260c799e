#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/login/game_platform.h"

namespace asteron {

/// What the stand-in of the game platform remembers, in the data folder. The device has one account with each
/// provider and one guest, and each of those belongs to at most one member. Every change is saved at once.
class MemberBook {
public:
    /// A damaged file is set aside and its copy read instead, rather than start a new account over the player's own;
    /// one that cannot be opened throws, as `CheckSave` does.
    MemberBook();

    /// Throws a `FileError` for a book that the game could not keep: its folder cannot be written, so that no login
    /// could be saved, or the book or its copy is there but cannot be opened. That is no damage, and the player keeps
    /// their members once the folder and the files are theirs again.
    static void CheckSave();

    /// The member behind a login type; a new one when it has none.
    PlatformUser SignIn(LoginType type);
    void SignOut();
    /// None until `SignIn`.
    std::optional<PlatformUser> Current() const;
    LoginType LastLoginType() const;

    /// For the current member, who stops being the guest. False when the provider's account has another member.
    bool Link(LoginType provider);
    std::vector<LoginType> Links() const;
    void DeleteCurrent();

    bool HasAgreed() const;
    void Agree(PushSettings push);
    PushSettings Push() const;
    void SetPush(PushSettings push);

private:
    std::string MemberOf(LoginType type) const;
    std::string NewMemberId();
    void Save() const;

    Json book;
    std::string currentId;
};

}  // namespace asteron

#include "platform/login/member_book.h"

#include <limits>

#include "base/crypto.h"
#include "base/enum_names.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/random.h"

namespace asteron {
namespace {

constexpr size_t kSecretBytes = 32;
constexpr LoginType kProviders[] = {LoginType::Google, LoginType::Apple};

std::filesystem::path BookFile() {
    return Paths::Data() / "platform" / "members.json";
}

Json NewBook() {
    return Json::Object({{"secret", Crypto::ToHex(Crypto::RandomBytes(kSecretBytes))}, {"members", Json::Object()}});
}

}  // namespace

MemberBook::MemberBook() : book(std::filesystem::exists(BookFile()) ? Files::ReadJson(BookFile()) : NewBook()) {}

PlatformUser MemberBook::SignIn(LoginType type) {
    currentId = MemberOf(type);
    if (currentId.empty()) {
        currentId = NewMemberId();
        book["members"].Set(EnumName(type), currentId);
    }
    book.Set("last_login", EnumName(type));
    Save();
    return *Current();
}

void MemberBook::SignOut() {
    currentId.clear();
    book.Remove("last_login");
    Save();
}

std::optional<PlatformUser> MemberBook::Current() const {
    if (currentId.empty()) {
        return std::nullopt;
    }
    // The game server binds an account to its first token, so a member's token must never change.
    const std::string token = Crypto::ToHex(Crypto::HmacSha256(book["secret"].AsString(), currentId));
    return PlatformUser{.userId = currentId, .memberId = currentId, .token = token};
}

LoginType MemberBook::LastLoginType() const {
    return TryParseEnum<LoginType>(book["last_login"].AsString()).value_or(LoginType::None);
}

bool MemberBook::Link(LoginType provider) {
    if (const std::string owner = MemberOf(provider); !owner.empty() && owner != currentId) {
        return false;
    }
    if (MemberOf(LoginType::Guest) == currentId) {
        book["members"].Remove(EnumName(LoginType::Guest));
    }
    book["members"].Set(EnumName(provider), currentId);
    SignIn(provider);
    return true;
}

std::vector<LoginType> MemberBook::Links() const {
    std::vector<LoginType> links;
    for (const LoginType provider : kProviders) {
        if (!currentId.empty() && MemberOf(provider) == currentId) {
            links.push_back(provider);
        }
    }
    return links;
}

void MemberBook::DeleteCurrent() {
    std::erase_if(book["members"].EditMembers(),
                  [this](const Json::Member& entry) { return entry.second.AsString() == currentId; });
    SignOut();
}

bool MemberBook::HasAgreed() const {
    return book["agreed"].AsBool();
}

void MemberBook::Agree(PushSettings push) {
    book.Set("agreed", true);
    SetPush(push);
}

PushSettings MemberBook::Push() const {
    const Json& push = book["push"];
    return {.general = push["general"].AsBool(), .night = push["night"].AsBool(), .ad = push["ad"].AsBool()};
}

void MemberBook::SetPush(PushSettings push) {
    book.Set("push", Json::Object({{"general", push.general}, {"night", push.night}, {"ad", push.ad}}));
    Save();
}

std::string MemberBook::MemberOf(LoginType type) const {
    return book["members"][EnumName(type)].AsString();
}

std::string MemberBook::NewMemberId() {
    // The count keeps ids apart when a seed repeats the random part.
    const int count = book["count"].AsInt() + 1;
    book.Set("count", count);
    return fmt::format("{:08x}-{:04}", Random::Range(0, std::numeric_limits<int>::max()), count);
}

void MemberBook::Save() const {
    Files::Write(BookFile(), book.DumpPretty());
}

}  // namespace asteron

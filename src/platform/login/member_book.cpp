#include "platform/login/member_book.h"

#include <limits>

#include "base/crypto.h"
#include "base/enum_names.h"
#include "base/files.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/random.h"

namespace asteron {
namespace {

constexpr size_t kSecretBytes = 32;
constexpr LoginType kProviders[] = {LoginType::Google, LoginType::Apple};

std::filesystem::path Folder() {
    return Paths::Data() / "platform";
}

std::filesystem::path BookFile() {
    return Folder() / "members.json";
}

/// The book as it was at its last change, for when the book itself is damaged.
std::filesystem::path CopyFile() {
    return Folder() / "members.copy.json";
}

std::filesystem::path DamagedFile() {
    return Folder() / "members.damaged.json";
}

Json NewBook() {
    return Json::Object({{"secret", Crypto::ToHex(Crypto::RandomBytes(kSecretBytes))}, {"members", Json::Object()}});
}

/// None unless the text is a book: without its secret no member's token could be given again.
std::optional<Json> ParseBook(const std::optional<std::string>& text) {
    auto book = text ? Json::TryParse(*text) : std::nullopt;
    if (!book || !book->IsObject() || (*book)["secret"].AsString().empty() || !(*book)["members"].IsObject()) {
        return std::nullopt;
    }
    return book;
}

/// A book or a copy that is there but does not open is no damage: it is refused, and nothing is set aside.
void RefuseUnopened() {
    Files::CheckReadable(BookFile());
    Files::CheckReadable(CopyFile());
}

/// A damaged book is set aside, so that nothing is lost, and its copy takes its place; the members, and with them
/// their accounts on the game server, stay as they were. A book that is gone, as when the disk was full as the copy
/// was to take the place of a damaged one, is its copy again.
Json LoadBook() {
    RefuseUnopened();
    std::error_code missing;
    const bool isThere = std::filesystem::exists(BookFile(), missing);
    // A book that breaks off as it is read, or a folder in its place, is as damaged as one cut short.
    const std::optional<std::string> text = isThere ? Files::TryRead(BookFile()) : std::nullopt;
    if (auto book = ParseBook(text)) {
        if (Files::TryRead(CopyFile()) != text) {
            Files::Write(CopyFile(), *text);
        }
        return std::move(*book);
    }
    if (isThere) {
        // What an earlier damage set aside gives way, or a folder could not take its place and the book not be written.
        std::error_code ignored;
        std::filesystem::remove_all(DamagedFile(), ignored);
        std::filesystem::rename(BookFile(), DamagedFile(), ignored);
    }
    if (auto copy = ParseBook(Files::TryRead(CopyFile()))) {
        Log::Warning("{}: {} its copy of the last change applies", BookFile().string(),
                     isThere ? "damaged; it is set aside, and" : "missing;");
        Files::Write(BookFile(), copy->DumpPretty());
        return std::move(*copy);
    }
    if (isThere) {
        Log::Warning("{}: damaged, and without a copy; it is set aside, and the device starts without members",
                     BookFile().string());
    }
    return NewBook();
}

}  // namespace

MemberBook::MemberBook() : book(LoadBook()) {}

void MemberBook::CheckSave() {
    Files::CheckWritable(Folder());
    RefuseUnopened();
}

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
    const std::string text = book.DumpPretty();
    Files::Write(BookFile(), text);
    Files::Write(CopyFile(), text);
}

}  // namespace asteron

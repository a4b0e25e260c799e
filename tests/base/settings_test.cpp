#include <gmock/gmock.h>

#include "base/config.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/prefs.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Prefs, OnlySavedValuesSurviveAndKeepTheirTypes) {
    Prefs::SetFloat("BGMVolume", 0.3f);
    Prefs::SetString("Language", "7");
    Prefs::Save();
    Prefs::SetInt("Unsaved", 1);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetFloat("BGMVolume"), 0.3f);
    EXPECT_EQ(Prefs::GetString("Language"), "7");
    EXPECT_EQ(Prefs::GetInt("Language", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("Unsaved"));
}

// A file cut short, or a folder in its place, is set aside, also over what an earlier damage set aside, and the next
// save writes the file anew. One that does not open at all is no damage: it is refused and kept.
TEST(Prefs, ADamagedFileIsSetAsideAndOneThatDoesNotOpenIsKept) {
    const auto file = Paths::Data() / "settings.json";
    const auto aside = Paths::Data() / "settings.damaged.json";
    Files::Write(file, R"({"SkillAuto": 0)");
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("SkillAuto", 1), 1);
    EXPECT_EQ(Files::Read(aside), R"({"SkillAuto": 0)");

    std::filesystem::create_directories(file / "inside");
    Prefs::Reload();
    EXPECT_TRUE(std::filesystem::exists(aside / "inside"));
    Prefs::SetInt("SkillAuto", 0);
    Prefs::Save();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("SkillAuto", 1), 0);

    // A link that leads back to itself opens as little as a file of another user, for root too.
    std::filesystem::remove(file);
    std::filesystem::create_symlink(file.filename(), file);
    EXPECT_THAT([] { Prefs::Reload(); },
                ThrowsMessage<FileError>(HasSubstr("settings.json: cannot read: Too many levels of symbolic links")));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_TRUE(std::filesystem::exists(aside / "inside"));
    std::filesystem::remove(file);
}

// A disk that stays full refuses every save that the game tries, twice a second: the terminal hears of it once, and
// again only after a save has gone through.
TEST(Prefs, AFailedSaveIsToldOnceAndMadeUpForByTheNext) {
    const auto file = Paths::Data() / "settings.json";
    const LogCapture log;
    const auto failTwice = [&](int value) {
        Prefs::SetInt("BossAuto", value);
        std::filesystem::remove(file);
        std::filesystem::create_directories(file);
        Prefs::Save();
        Prefs::Save();
        std::filesystem::remove(file);
    };
    failTwice(1);
    EXPECT_EQ(log.Count("settings.json: cannot write"), 1);
    Prefs::Save();
    failTwice(2);
    EXPECT_EQ(log.Count("settings.json: cannot write"), 2);
    Prefs::Save();
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("BossAuto"), 2);
}

TEST(Files, AFailedWriteNamesTheFileAndLeavesNothingBehind) {
    const auto folder = Paths::Data() / "writes";
    Files::Write(folder / "taken/file", "x");
    EXPECT_THAT([&] { Files::Write(folder / "taken", "y"); }, ThrowsMessage<FileError>(HasSubstr("writes/taken:")));
    EXPECT_THAT(Files::List(folder), testing::ElementsAre(folder / "taken/file"));
}

TEST(Files, AFolderIsProvedWritableByAWriteThatLeavesNothingBehind) {
    const auto folder = Paths::Data() / "saves";
    Files::CheckWritable(folder / "new");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "new"));
    EXPECT_THAT(Files::List(folder), testing::IsEmpty());
    // What a check that was killed in the middle left goes with the next.
    Files::Write(folder / "new/.writable.Ab12Cd", std::string(4096, '\0'));
    Files::CheckWritable(folder / "new");
    EXPECT_THAT(Files::List(folder), testing::IsEmpty());
    Files::Write(folder / "taken", "x");
    EXPECT_THAT([&] { Files::CheckWritable(folder / "taken"); },
                ThrowsMessage<FileError>(HasSubstr("saves/taken: the folder cannot be written: ")));
    EXPECT_THAT(
        [&] { Files::CheckWritable(folder / "taken/inside"); },
        ThrowsMessage<FileError>(HasSubstr("saves/taken/inside: the folder cannot be written: Not a directory")));
    EXPECT_THAT(Files::List(folder), testing::ElementsAre(folder / "taken"));

    // A link that leads nowhere, as to a disk that is not there, is named with where it leads.
    std::filesystem::create_directory_symlink(folder / "gone", folder / "link");
    for (const auto& inside : {folder / "link", folder / "link/inside"}) {
        EXPECT_THAT([&] { Files::CheckWritable(inside); },
                    ThrowsMessage<FileError>(
                        HasSubstr(fmt::format("the folder cannot be written: {} links to {}, which is not there",
                                              (folder / "link").string(), (folder / "gone").string()))));
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "gone"));
}

TEST(Config, AFileOverridesOnlyWhatItNames) {
    const std::string key = Config::Get("request_key");
    const auto file = Paths::Data() / "other/config.json";
    Files::Write(file, R"({"pinned_certificate_file": "pin.pem"})");
    Config::Load(file);
    EXPECT_EQ(Config::GetPath("pinned_certificate_file"), Paths::Data() / "other/pin.pem");
    EXPECT_EQ(Config::Get("request_key"), key);

    Files::Write(file, R"({"game_sever_url": ""})");
    EXPECT_THAT([&] { Config::Load(file); }, ThrowsMessage<FileError>(HasSubstr("game_sever_url")));
}

TEST(Config, AValueOfAnotherTypeIsRefused) {
    const auto file = Paths::Data() / "config.json";
    for (const auto& [text, problem] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {R"({"use_local_server": "yes"})", R"("use_local_server" takes true or false, not a text)"},
             {R"({"use_local_server": 0})", R"("use_local_server" takes true or false, not a number)"},
             {R"({"game_server_url": null})", R"("game_server_url" takes a text, not null)"},
             {R"({"pinned_certificate_file": ["pin.pem"]})", R"("pinned_certificate_file" takes a text, not a list)"},
         }) {
        Files::Write(file, text);
        EXPECT_THAT([&] { Config::Load(file); },
                    ThrowsMessage<FileError>(HasSubstr(fmt::format("config.json: the setting {}", problem))));
    }
    EXPECT_TRUE(Config::GetBool("use_local_server"));
}

}  // namespace
}  // namespace asteron

/*
 * Runs the content loader against a transport that answers from memory, and checks which web
 * addresses reach the opener. The fixture serves a single catalogue, held in a member that a test
 * can swap to play a changed or broken server. Results come through callbacks in later frames, so
 * the helpers start a request, run frames and then read what was stored.
 */
#include "engine/assets/content_loader.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "engine/web/direct_transport.h"
#include "engine/web/open_url.h"
#include "tests/support/frames.h"

namespace asteron {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Content : public testing::Test {
protected:
    Content() {
        Web::SetTransport(std::make_shared<DirectTransport>([this](const std::string& path, const auto&) {
            return path == "/Bundle/Android/Cards.json" ? WebAnswer{.body = catalogue} : WebAnswer{.status = 404};
        }));
    }

    static std::optional<int64_t> SizeOf(const std::string& label) {
        // The -1 tells a callback that never came from an empty answer, which means the size is
        // unknown, and from 0, which means nothing to download.
        std::optional<int64_t> size = -1;
        ContentLoader::GetDownloadSize(label, [&](std::optional<int64_t> bytes) { size = bytes; });
        RunFrames();
        return size;
    }

    static bool Download(const std::string& label) {
        std::optional<bool> outcome;
        const auto download = ContentLoader::DownloadLabel(label, [&](bool isSucceed) { outcome = isSucceed; });
        // Checked before any frame runs: the download must not finish inside the call that starts
        // it.
        EXPECT_FALSE(download->isDone);
        EXPECT_EQ(download->progress, 0);
        RunFrames();
        EXPECT_TRUE(download->isDone);
        EXPECT_EQ(download->progress, 1);
        // Throws if the callback never came, so a lost answer fails the test.
        return outcome.value();
    }

    std::string catalogue = R"({"sprites": ["Theme/spinner", "Theme/missing", "Theme/spinner", "../x", "Theme/disc"]})";
};

TEST_F(Content, ALabelIsDownloadedOnlyWhenItDiffersAndABadDownloadKeepsTheOldOne) {
    EXPECT_EQ(SizeOf("Cards"), std::ssize(catalogue));
    EXPECT_TRUE(Download("Cards"));
    EXPECT_EQ(SizeOf("Cards"), 0);

    // The server now answers with something that isn't a catalogue. The size becomes unknown, the
    // download fails, and the file saved earlier must still hold the good text.
    const std::string good = std::exchange(catalogue, "<html>");
    EXPECT_EQ(SizeOf("Cards"), std::nullopt);
    EXPECT_FALSE(Download("Cards"));
    EXPECT_EQ(Files::Read(Paths::Data() / "labels/Cards.json"), good);
    EXPECT_EQ(SizeOf("Unknown"), std::nullopt);
}

TEST_F(Content, LoadsEachAddressOnceOnALaterFrameAndAlwaysFinishes) {
    Download("Cards");
    std::vector<std::string> heard;
    for (const char* label : {"Cards", "Unknown"}) {
        ContentLoader::LoadLabel(
            label, [&](const ContentLoader::Asset& asset) { heard.push_back(asset.name); },
            [&](bool isSucceed) { heard.push_back(isSucceed ? "complete" : "incomplete"); });
    }
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    // Of the five addresses the repeated spinner is loaded once, while the missing one and the one
    // with .. give no asset and make the label incomplete. The unknown label has nothing to load
    // but still reports its end.
    EXPECT_THAT(heard, ElementsAre("spinner", "disc", "incomplete", "incomplete"));
}

TEST(OpenUrl, OpensOnlyWebAddresses) {
    std::vector<std::string> opened;
    SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/\n", "https://a.example/?q=$(x)"}) {
        OpenUrl(url);
    }
    // The opener refers to the local list, so it has to be replaced before the test returns.
    SetUrlOpener({});
    EXPECT_THAT(opened, ElementsAre("https://a.example/?q=$(x)"));
}

}  // namespace
}  // namespace asteron

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>

#include "base/log.h"
#include "base/paths.h"
#include "base/random.h"
#include "tests/support/end_of_test.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

/// Gives every test an empty data folder and the same random numbers, fails it for any logged exception that it did not
/// capture, and ends what it left running.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        std::string folder = (std::filesystem::temp_directory_path() / "asteron-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        dataFolder = folder;
        Paths::SetData(dataFolder);
        Random::Seed(1);
        watch = Log::Listen([](Log::Level level, std::string_view line) {
            if (level == Log::Level::Exception && !LogCapture::IsActive()) {
                ADD_FAILURE() << "logged exception: " << line;
            }
        });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        if (EndOfTest::action != nullptr) {
            EndOfTest::action();
        }
        watch.Cancel();
        std::error_code ignored;
        std::filesystem::remove_all(dataFolder, ignored);
    }

    std::filesystem::path dataFolder;
    Subscription watch;
};

}  // namespace
}  // namespace asteron

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new asteron::CleanSlate);
    return RUN_ALL_TESTS();
}

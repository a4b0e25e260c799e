/*
 * Sets up one run of the game and drives it frame by frame on a virtual clock. The constructor
 * points the game at a data folder, sets the clock, the seed and the screen size, then creates the
 * backend and starts the wiring. RunFrame moves clock and engine by 1/fps seconds, and the methods
 * that let time pass are built on it. A listener keeps a logged exception under a mutex until
 * CheckLog throws it as a Failure. Finish writes the clock to a file, from which a later run on
 * the same folder carries on.
 */
#include "tools/play/player.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/wiring/wiring.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/prefs.h"
#include "engine/canvas/input.h"
#include "engine/engine.h"
#include "engine/graphics/text/font.h"
#include "engine/screen.h"
#include "engine/web/open_url.h"
#include "tools/play/backend.h"
#include "tools/play/script.h"

namespace asteron::play {
namespace {

/// A Wednesday noon, far from the turn of a day, a week or a month.
constexpr std::string_view kFirstMoment = "2025-01-15 12:00:00";

std::filesystem::path ClockFile() {
    return Paths::Data() / "play-clock.txt";
}

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp replaces the six X characters in place, so the string holds the real folder
    // afterwards.
    std::string folder = (std::filesystem::temp_directory_path() / "asteron-play-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        throw std::runtime_error("cannot create " + folder);
    }
    return folder;
}

/// A save that cannot be kept, or a font that cannot be read, would otherwise only show as a failed step later.
void CheckWhatTheGameNeeds() {
    Wiring::CheckSave();
    server::GameServer::CheckSave(server::ServerFolder());
    Font::Open();
}

DateTime ResumedMoment() {
    return std::filesystem::exists(ClockFile()) ? DateTime::Parse(Files::Read(ClockFile())).AddSeconds(1)
                                                : DateTime::Parse(kFirstMoment);
}

}  // namespace

// The dice are declared first and so initialised first, which lets them read the seed before the
// options are moved away.
Player::Player(Options chosen)
    : dice(chosen.seed), options(std::move(chosen)), ownsDataFolder(options.dataDir.empty()) {
    // ResumedMoment looks for the clock file in this folder, so the folder is set before the
    // clock.
    Paths::SetData(ownsDataFolder ? MakeTemporaryFolder() : options.dataDir);
    CheckWhatTheGameNeeds();
    Clock::SetVirtual(options.now ? *options.now : ResumedMoment());
    Random::Seed(options.seed);
    Screen::SetSize(options.size);
    logWatch = Log::Listen([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        // The first exception stays until CheckLog takes it; those logged in between are dropped.
        if (level == Log::Level::Exception && loggedException.empty()) {
            loggedException = line;
        }
    });
    SetUrlOpener([](const std::string& url) { fmt::print("Opened {}\n", url); });
    backend = std::make_unique<Backend>(options);
    Wiring::Init();
}

Player::~Player() {
    // The backend is destroyed while its folder still exists.
    backend.reset();
    if (ownsDataFolder) {
        std::error_code ignored;
        std::filesystem::remove_all(Paths::Data(), ignored);
    }
}

void Player::RunFrame() {
    Clock::Advance(1.0 / options.fps);
    Engine::RunFrame(1.0f / static_cast<float>(options.fps));
    if (afterEachFrame) {
        afterEachFrame();
    }
    CheckLog();
}

void Player::RunSeconds(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
        RunFrame();
    }
}

void Player::CheckLog() {
    const std::scoped_lock lock(logMutex);
    if (!loggedException.empty()) {
        // The exchange empties the text, so an exception is thrown once and the next can be
        // stored.
        throw Failure("an exception was logged: " + std::exchange(loggedException, {}));
    }
}

bool Player::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // With two frames isDone is asked up to three times, the last time after the final frame.
    for (int frames = FramesIn(seconds); !isDone(); --frames) {
        if (frames <= 0) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Player::Tap(Vector2 point, float holdSeconds) {
    Input::QueuePointerDown(Input::PointToPixel(point));
    RunFrame();
    RunSeconds(holdSeconds);
    Input::QueuePointerUp(Input::PointToPixel(point));
    RunFrame();
}

void Player::Finish() {
    Engine::Shutdown();
    Prefs::Save();
    Files::Write(ClockFile(), Clock::Now().ToString());
    CheckLog();
}

int Player::FramesIn(float seconds) const {
    // Rounds to the nearest frame: at 60 fps, 0.5 seconds are 30 frames and 0.008 seconds are
    // none.
    return static_cast<int>(std::lround(seconds * static_cast<float>(options.fps)));
}

}  // namespace asteron::play

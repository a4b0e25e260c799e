#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <span>
#include <stdexcept>

#include "app/wiring/wiring.h"
#include "base/config.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "engine/window.h"
#include "server/http/https_listener.h"
#include "server/local_server.h"

namespace asteron {
namespace {

constexpr const char* kUsage = "usage: asteron [--account fresh|mid|late] [--data-dir DIR] [--config FILE]";
constexpr int kFailed = 1;
/// ./run plays without a window when it sees this status.
constexpr int kNoDisplay = 3;

struct Options {
    bool isHelpAsked = false;
    server::AccountKind account = server::AccountKind::Fresh;
    std::filesystem::path dataDir;
    std::filesystem::path configFile;
};

Options ReadOptions(std::span<char*> words) {
    Options options;
    for (; !words.empty(); words = words.subspan(2)) {
        const std::string_view name = words[0];
        if (name == "--help") {
            options.isHelpAsked = true;
            return options;
        }
        if (words.size() < 2) {
            throw std::invalid_argument(kUsage);
        }
        if (name == "--account") {
            options.account = ParseOption<server::AccountKind>(name, words[1]);
        } else if (name == "--data-dir") {
            options.dataDir = words[1];
        } else if (name == "--config") {
            options.configFile = words[1];
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    return options;
}

/// A sample account gets a folder of its own, so that it neither hides behind the player's save nor replaces it.
void ChooseDataFolder(const Options& options) {
    if (!options.dataDir.empty()) {
        Paths::SetData(options.dataDir);
    } else if (options.account != server::AccountKind::Fresh) {
        Paths::SetData(Paths::Data() / "samples" / ToLower(EnumName(options.account)));
    }
}

/// Whether the game is to bring its own server: not when the file says so, or names another.
bool LoadSettings(const std::filesystem::path& file) {
    const std::string defaultServer = Config::Get("game_server_url");
    if (!file.empty()) {
        Config::Load(file);
    }
    return Config::GetBool("use_local_server") && Config::Get("game_server_url") == defaultServer;
}

/// The local server on a free port, with the client's settings pointing at it.
class EmbeddedServer {
public:
    explicit EmbeddedServer(server::AccountKind account)
        : local({.folder = server::ServerFolder(), .newAccounts = account}), listener(local, server::ServerFolder()) {
        Config::Set("game_server_url", listener.Origin());
        Config::Set("content_server_url", listener.Origin());
    }

private:
    server::LocalServer local;
    server::HttpsListener listener;
};

void Play(Window& window) {
    Wiring::Init();
    Scenes::Load("Title");
    window.RunFrame(0);  // the scene is built when this frame ends
    window.RunFrame(0);
    Log::Info("The title is on screen");
    window.Run();
    Engine::Shutdown();
}

int Run(const Options& options) {
    if (options.isHelpAsked) {
        fmt::print("{}\n", kUsage);
        return 0;
    }
    // A bad settings file, save or certificate of the local server is refused the same way whether or not the window
    // can open.
    const bool needsServer = LoadSettings(options.configFile);
    ChooseDataFolder(options);
    Wiring::CheckSave();
    if (needsServer) {
        server::GameServer::CheckSave(server::ServerFolder());
        server::EnsureCertificate(server::ServerFolder());
    }
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && !Window::HasDisplay()) {
        fmt::print(stderr, "asteron: there is no display to open the window on\n");
        return kNoDisplay;
    }
    // Each takes a good part of a second, so the server starts while the window opens.
    auto startingServer = std::async(
        std::launch::async, [&] { return needsServer ? std::make_unique<EmbeddedServer>(options.account) : nullptr; });
    Window window({});
    const std::unique_ptr<EmbeddedServer> server = startingServer.get();
    Play(window);
    return 0;
}

}  // namespace
}  // namespace asteron

int main(int argc, char** argv) {
    try {
        return asteron::Run(asteron::ReadOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "asteron: {}\n", error.what());
        return asteron::kFailed;
    }
}

// From the start of the real program, on an empty data folder, to the first frame of its title.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "base/paths.h"
#include "base/strings.h"
#include "bench/support/bench.h"
#include "engine/window.h"

namespace asteron {
namespace {

void Run() {
    // The game is expected beside the benchmark's own executable.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("asteron");
    // The shell reads the paths from quoted variables, so spaces or quotes in them are not parsed
    // as part of the command.
    setenv("ASTERON_PROGRAM", program.c_str(), 1);
    setenv("ASTERON_DATA", Paths::Data().c_str(), 1);
    setenv("ASTERON_LOG", "info", 1);
    if (!Window::HasDisplay()) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }

    const auto start = std::chrono::steady_clock::now();
    // The shell prints its process id and `exec` then keeps that id for the game, so the first
    // line names the game itself. Its error output joins the pipe, so the title's line is found on
    // either stream.
    FILE* output = popen(R"(echo $$; exec "$ASTERON_PROGRAM" --data-dir "$ASTERON_DATA" 2>&1)", "r");
    char line[1024];
    const auto readLine = [&] {
        if (output == nullptr || std::fgets(line, sizeof line, output) == nullptr) {
            throw std::runtime_error("the game ended before its title");
        }
        return line;
    };
    const int processId = ParseInt(readLine());
    while (!Contains(readLine(), "The title is on screen")) {
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // Comes before `pclose`, which waits for the process to end and would otherwise block while
    // the game runs.
    kill(processId, SIGTERM);
    pclose(output);
    Bench::Report("title_time", taken.count(), "s");
}

const Bench::Registration kRegistration("title_time", Run);

}  // namespace
}  // namespace asteron

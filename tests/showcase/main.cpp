/*
 * Runs the showcase in its own window until the loop ends; a std::exception is printed to stderr
 * and gives exit code 1.
 */
#include <cstdio>

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/window.h"
#include "tests/showcase/showcase.h"

int main() {
    using namespace asteron;
    try {
        Window window({.title = "Asteron showcase"});
        OpenShowcase();
        window.Run();
        Engine::Shutdown();
    } catch (const std::exception& error) {
        fmt::print(stderr, "asteron-showcase: {}\n", error.what());
        return 1;
    }
}

/*
 * Keeps the script's steps by name and runs them. A Step registers itself when it is constructed;
 * Run finds the one that a line names, checks the arguments against its usage text and calls its
 * body. The registry holds plain pointers, so a Step has to outlive the play and must not be
 * moved.
 */
#include "tools/play/step.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

namespace asteron::play {
namespace {

std::map<std::string, const Step*>& Steps() {
    // Created on first use, so constants in other files can register in whatever order they are
    // constructed.
    static std::map<std::string, const Step*> steps;
    return steps;
}

}  // namespace

Step::Step(std::string usage, std::string purpose, Body body)
    : usage(std::move(usage)), purpose(std::move(purpose)), body(std::move(body)) {
    Steps()[Line::Parse(this->usage).step] = this;
}

void Step::Run(Player& player, const Line& line) {
    const auto found = Steps().find(line.step);
    if (found == Steps().end()) {
        throw Failure(fmt::format("there is no step '{}'; the steps are\n{}", line.step, Help()));
    }
    found->second->CheckArgumentCount(line);
    found->second->body(player, line);
}

std::string Step::Help() {
    constexpr size_t kGap = 2;
    size_t usageWidth = 0;
    for (const auto& [name, step] : Steps()) {
        usageWidth = std::max(usageWidth, step->usage.size() + kGap);
    }
    std::string help;
    for (const auto& [name, step] : Steps()) {
        help += fmt::format("  {:<{}}{}\n", step->usage, usageWidth, step->purpose);
    }
    return help;
}

void Step::CheckArgumentCount(const Line& line) const {
    const std::vector<Word> expected = Line::Parse(usage).arguments;
    // "wait-field FIELD OP VALUE [SECONDS]" requires three, so three or four arguments pass.
    const size_t required = std::ranges::count_if(expected, [](const Word& word) { return word.text[0] != '['; });
    // "[TARGET...]" takes any number.
    const bool isOpenEnded = !expected.empty() && expected.back().text.ends_with("...]");
    if (line.arguments.size() < required || (!isOpenEnded && line.arguments.size() > expected.size())) {
        throw Failure(fmt::format("the step is written: {}", usage));
    }
}

}  // namespace asteron::play

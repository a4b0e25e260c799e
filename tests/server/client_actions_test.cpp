#include <filesystem>
#include <regex>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "server/feature.h"

namespace asteron::server {
namespace {

/// The ways the client and the tools name the action they send, each with the names in its groups. A new helper that
/// takes an action name belongs here, or the actions sent through it go unchecked.
const std::regex kNamedActions[] = {
    std::regex(R"re(NewRequest\(\s*"(\w+)")re"),
    std::regex(R"re(NewRequest\([^;]*\?\s*"(\w+)"\s*:\s*"(\w+)")re"),
    std::regex(R"re(\b(?:Ask|CoChangePieces|RewardRequest|Body|load\.Add)\(\s*"(\w+)")re"),
    std::regex(R"re(\bk\w*Action\s*=\s*"(\w+)")re"),
};
const std::regex kNameLists(R"re(AskForRows\(\{([^}]*)\})re");
const std::regex kQuoted(R"re("(\w+)")re");

/// The session's own action, which the server answers before any feature's.
constexpr const char* kLogin = "login";

void AddGroups(const std::string& text, const std::regex& form, const std::string& place,
               std::map<std::string, std::string>& named) {
    for (std::sregex_iterator match(text.begin(), text.end(), form), end; match != end; ++match) {
        for (size_t group = 1; group < match->size(); ++group) {
            named.emplace(match->str(group), place);
        }
    }
}

/// Where each action name is written, leaving out comments.
std::map<std::string, std::string> ActionsNamedIn(const std::vector<std::string>& folders) {
    std::map<std::string, std::string> named;
    for (const std::string& folder : folders) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Paths::Project() / folder)) {
            const std::string extension = file.path().extension().string();
            if (extension != ".cpp" && extension != ".h") {
                continue;
            }
            const std::string place = std::filesystem::relative(file.path(), Paths::Project()).string();
            std::string code;
            for (const std::string& line : Split(Files::Read(file.path()), '\n')) {
                if (line.find('"') != std::string::npos && line.find_first_not_of(' ') != line.find("//")) {
                    code += line + ' ';
                    for (const std::regex& form : kNamedActions) {
                        AddGroups(line, form, place, named);
                    }
                }
            }
            if (code.find("AskForRows") == std::string::npos) {
                continue;
            }
            for (std::sregex_iterator list(code.begin(), code.end(), kNameLists), end; list != end; ++list) {
                AddGroups(list->str(1), kQuoted, place, named);
            }
        }
    }
    return named;
}

TEST(ClientActions, TheServerAnswersEveryActionThatTheClientOrAToolSends) {
    const auto named = ActionsNamedIn({"src", "tools"});
    // The forms above must still find what the client sends at start-up and through its shared helpers.
    for (const char* known : {"sync_play_status", "buy_shop_product", "get_player_costume_info", "mission_reward",
                              "get_pet_gache_reward", "grade_up_pet", "get_dailyreward", "start_battle"}) {
        EXPECT_TRUE(named.contains(known)) << known;
    }
    for (const auto& [action, place] : named) {
        EXPECT_TRUE(action == kLogin || Registry::Get().actions.contains(action))
            << place << " sends \"" << action << "\", which the server does not answer";
    }
}

}  // namespace
}  // namespace asteron::server

/*
 * Checks the layout files as a whole: that each one loads and binds its handlers, that a wrong
 * handler name is reported with its file and line, and that the text ids written in them exist in
 * the text table. New layouts are covered without a change here, since the files are found by
 * listing.
 */
#include <fstream>
#include <regex>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "core/schema/rows/general.h"
#include "core/store/rows.h"
#include "core/tables/table_files.h"
#include "engine/layout/layout_file.h"
#include "engine/layout/prefab.h"

namespace asteron {
namespace {

TEST(Layouts, EveryLayoutLoadsAndBinds) {
    const std::vector<std::string> paths = Prefab::List();
    // An empty or wrong list would let the loop pass without checking anything.
    ASSERT_THAT(paths, testing::Contains("Widgets/Overlays"));
    for (const std::string& path : paths) {
        EXPECT_NO_THROW(Prefab::Load(path).InstantiateInactive()->DestroyImmediate()) << path;
    }
}

// The buttons of the HUD and of the game scene find the handlers that their features' files add, and a name that none
// adds stops the layout at its line.
TEST(Layouts, AButtonFindsItsFeaturesHandlerAndAMisspeltOneNamesItsLine) {
    struct Case {
        std::string owner;
        std::string handler;
        std::string misspelt;
    };
    // Lets Prefab::Load find the files that this test writes into the data folder.
    LayoutFile::AddFolder(Paths::Data());
    for (const auto& [owner, handler, misspelt] :
         {Case{"GameSceneUI", "OnMailClick", "OnMailClik"}, Case{"GameManager", "OnBuffClick", "OnBufClick"},
          Case{"GameManager", "OnAutoClick", "OnAutoClik"}}) {
        const std::string name = owner + handler;
        Files::Write(Paths::Data() / (name + ".xml"), fmt::format(R"(<{0}>
  <Button onClick="{1}"/>
  <Button onClick="{2}"/>
</{0}>)",
                                                                  owner, handler, misspelt));
        EXPECT_THAT([&] { Prefab::Load(name); },
                    testing::ThrowsMessage<LayoutError>(testing::HasSubstr(
                        fmt::format("{}.xml:3: no enclosing component has the handler {}", name, misspelt))))
            << owner;
    }
}

TEST(Layouts, EveryTextIdIsInTheTable) {
    LoadContentTables(ClientStore());
    // Matches an attribute whose whole value is an id, such as ="@text_restart", and captures the
    // part after the @.
    const std::regex textId(R"re(="@(\w+)")re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(Paths::Content())) {
        if (file.path().extension() != ".xml") {
            continue;
        }
        std::ifstream layout(file.path());
        std::string line;
        for (int number = 1; std::getline(layout, line); ++number) {
            // A line may hold several ids; each missing one is reported with its place, and the
            // search goes on.
            for (std::sregex_iterator id(line.begin(), line.end(), textId), end; id != end; ++id) {
                EXPECT_TRUE(FindRow<TextData>(id->str(1)))
                    << file.path().string() << ":" << number << ": " << id->str(1);
            }
        }
    }
}

}  // namespace
}  // namespace asteron

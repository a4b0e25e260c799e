#include <fstream>
#include <regex>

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
    ASSERT_THAT(paths, testing::Contains("Widgets/Overlays"));
    for (const std::string& path : paths) {
        EXPECT_NO_THROW(Prefab::Load(path).InstantiateInactive()->DestroyImmediate()) << path;
    }
}

// The HUD's buttons find the handlers that their features' files add, and a name that none adds stops the layout.
TEST(Layouts, AHudButtonFindsItsFeaturesHandlerAndAMisspeltOneNamesItsLine) {
    LayoutFile::AddFolder(Paths::Data());
    Files::Write(Paths::Data() / "HudButtons.xml", R"(<GameSceneUI>
  <Button onClick="OnMailClick"/>
  <Button onClick="OnMailClik"/>
</GameSceneUI>)");
    EXPECT_THAT([] { Prefab::Load("HudButtons").Instantiate(); },
                testing::ThrowsMessage<LayoutError>(
                    testing::HasSubstr("HudButtons.xml:3: no enclosing component has the handler OnMailClik")));
}

TEST(Layouts, EveryTextIdIsInTheTable) {
    LoadContentTables(ClientStore());
    const std::regex textId(R"re(="@(\w+)")re");
    for (const auto& file : std::filesystem::recursive_directory_iterator(Paths::Content())) {
        if (file.path().extension() != ".xml") {
            continue;
        }
        std::ifstream layout(file.path());
        std::string line;
        for (int number = 1; std::getline(layout, line); ++number) {
            for (std::sregex_iterator id(line.begin(), line.end(), textId), end; id != end; ++id) {
                EXPECT_TRUE(FindRow<TextData>(id->str(1)))
                    << file.path().string() << ":" << number << ": " << id->str(1);
            }
        }
    }
}

}  // namespace
}  // namespace asteron

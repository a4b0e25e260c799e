#include "ui/popups/layout_warmer.h"

#include <filesystem>

#include "base/files.h"
#include "base/paths.h"
#include "engine/layout/layout_file.h"
#include "tests/support/ui_scene.h"
#include "ui/dialogs/in_develop_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// Layouts in a folder of their own; one is broken, and sorts first.
class LayoutWarming : public UiScene {
protected:
    explicit LayoutWarming(std::string folder = "Warm") : folder(std::move(folder)) {
        LayoutFile::AddFolder(Paths::Data());
        for (const auto& [name, xml] :
             {std::pair{"Broken", "<NoSuchComponent/>"}, {"Early", "<Node/>"}, {"Late", "<Node/>"}}) {
            Files::Write(Paths::Data() / this->folder / (std::string(name) + ".xml"), xml);
        }
        LayoutWarmer::Start(this->folder);
    }

    /// Whether the layout is still there once its file is gone, as only a compiled one is.
    bool WasWarmed(const std::string& name) const {
        std::filesystem::remove(Paths::Data() / folder / (name + ".xml"));
        return static_cast<bool>(Prefab::Find(folder + "/" + name));
    }

    std::string folder;
};

TEST_F(LayoutWarming, EachQuietFrameCompilesOneAndABrokenOneIsLeftToItsUse) {
    RunFrames(2);
    EXPECT_TRUE(WasWarmed("Early"));
    EXPECT_FALSE(WasWarmed("Late"));
    EXPECT_THROW(Prefab::Find(folder + "/Broken"), LayoutError);
}

class LayoutWarmingBehindAPopup : public LayoutWarming {
protected:
    LayoutWarmingBehindAPopup() : LayoutWarming("Behind") {}
};

TEST_F(LayoutWarmingBehindAPopup, WaitsUntilTheLastPopupHasClosed) {
    const Ref<InDevelopPopup> popup = PopupContainer::CreatePopup<InDevelopPopup>();
    RunFrames(5);
    EXPECT_FALSE(WasWarmed("Early"));

    popup->Close();
    RunFrames(5);
    EXPECT_TRUE(WasWarmed("Late"));
}

}  // namespace
}  // namespace asteron

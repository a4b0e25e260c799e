/*
 * Puts layouts, scenes and the engine's showcase on screen straight from a script, and resizes the
 * window. `show` and `scene` first make sure that the content tables are loaded, and every step
 * here runs the game for a frame or two so that the next step meets the result.
 */
#include "core/schema/rows/general.h"
#include "core/store/net_data_util.h"
#include "core/tables/table_files.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/prefab.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "tests/showcase/showcase.h"
#include "tools/play/options.h"
#include "tools/play/player.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

/// Above the game's own canvases.
constexpr int kPreviewOrder = 10'000;

/// A screen that is shown before any login still needs its texts.
void EnsureTables() {
    // An empty text table stands for tables that were not loaded at all.
    if (ClientStore().Count<TextData>() == 0) {
        LoadContentTables(ClientStore());
    }
}

void Show(Player& player, const Line& line) {
    EnsureTables();
    // Outlives the step, so that the next `show` can remove what this one put up.
    static Ref<Node> preview;
    if (preview) {
        preview->DestroyImmediate();
    }
    preview = Node::Create("Preview");
    preview->AddComponent<Canvas>()->order = kPreviewOrder;
    const Ref<Node> shown = Prefab::Load(line.At(0).text).Instantiate(preview);
    // A layout with a canvas of its own does without the wrapper. It has to leave the wrapper
    // before that is destroyed, or it would go with it, and it becomes the preview that the next
    // `show` removes.
    if (shown->GetComponent<Canvas>()) {
        shown->SetParent(nullptr);
        std::exchange(preview, shown)->DestroyImmediate();
    }
    shown->SetActive(true);
    player.RunFrame();
}

void LoadScene(Player& player, const Line& line) {
    EnsureTables();
    Scenes::Load(line.At(0).text);
    player.RunFrame();  // the scene changes at the end of this frame
    player.RunFrame();
}

void Resize(Player& player, const Line& line) {
    Screen::SetSize(ParseSize(line.At(0).text));
    player.RunFrame();
}

const Step kShow("show LAYOUT", "puts any layout on a canvas of its own, in place of the last one", Show);
const Step kResize("resize WIDTHxHEIGHT", "gives the window another size, as a player who drags its edge", Resize);
const Step kScene("scene NAME", "loads the layout Scenes/NAME as the scene", LoadScene);

const Step kShowcase("showcase", "opens the engine's test scene", [](Player& player, const Line&) {
    OpenShowcase();
    player.RunFrame();
});

}  // namespace
}  // namespace asteron::play

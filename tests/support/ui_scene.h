#pragma once

#include <string>

#include <gmock/gmock.h>

#include "core/schema/rows/account.h"
#include "core/store/net_data_util.h"
#include "core/tables/table_files.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/layout/prefab.h"
#include "engine/scenes.h"
#include "tests/support/frames.h"
#include "ui/ui_hooks.h"

namespace asteron {

/// The content's tables, an empty account and a bare canvas that passes for the battle scene. The services that it
/// starts last for the process, so each test needs a process of its own, as CTest gives it.
class UiScene : public testing::Test {
protected:
    UiScene() {
        LoadContentTables(ClientStore());
        NetDataUtil::PlayerId = "me";
        PutRow(PlayerInfoData{.pid = "me", .playable_stage = "100001", .playable_story = "200001"});
        Ui::Init();
        canvas->AddComponent<Canvas>();
        Prefab::Load("Widgets/Overlays").Instantiate(canvas);
        Scenes::loaded("Game");
    }

    ~UiScene() override { Engine::Shutdown(); }

    /// A widget in the middle of the canvas, below the popups.
    template <class T>
    Ref<T> Place(const std::string& layout) {
        const Ref<T> widget = Prefab::Load(layout).Instantiate<T>(canvas);
        widget->node->SetSiblingIndex(0);
        return widget;
    }

    static void Press(const Ref<Node>& target) {
        RunFrames();
        Input::QueuePointerDown(Input::PointToPixel(target->WorldRect().Center()));
        RunFrames();
    }

    static void Release() {
        Input::QueuePointerUp(Input::PointToPixel(Input::PointerPosition()));
        RunFrames();
    }

    static void Tap(const Ref<Node>& target) {
        Press(target);
        Release();
    }

    static void PressBack() {
        Input::QueueKey(Key::Escape);
        RunFrames();
    }

    Ref<Node> canvas = Node::Create("Canvas");
};

}  // namespace asteron

/*
 * Turns a snippet of layout into a live canvas that a test can tap and measure. Build writes the
 * snippet to a layout file, loads it as a prefab and runs frames, so Get, Box and the pointer
 * calls must come after it. The pointer calls turn canvas points into pixels and run frames
 * themselves, so an event has been handled when they return.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/layout/layout_file.h"
#include "engine/layout/prefab.h"
#include "tests/support/frames.h"

namespace asteron {

/// A canvas filled from a snippet of layout. Points are canvas units from its middle.
class CanvasTest : public testing::Test {
protected:
    void TearDown() override { canvas->DestroyImmediate(); }

    void Build(const std::string& xml) {
        // The count outlives a single test, so no two snippets of a run share a file or prefab
        // name.
        static int count = 0;
        const std::string name = "Snippet" + std::to_string(++count);
        LayoutFile::AddFolder(Paths::Data());
        Files::Write(Paths::Data() / (name + ".xml"), "<Canvas>" + xml + "</Canvas>");
        // A test may build repeatedly, as in a loop over cases; the earlier canvas goes first, so
        // it can't take taps meant for the new one.
        if (canvas) {
            canvas->DestroyImmediate();
        }
        canvas = Prefab::Load(name).Instantiate();
        RunFrames();
    }

    template <class T>
    Ref<T> Get(std::string_view name) const {
        return canvas->Find(name)->GetComponent<T>();
    }

    /// "left top width height", measured from the top left of the node named "frame".
    std::string Box(const Ref<Node>& node) const {
        const Rect frame = canvas->Find("frame")->WorldRect();
        const Rect rect = node->WorldRect();
        const auto units = [&](float world) { return std::lround(world / canvas->Scale().x); };
        // World y points up, so the distance from the top is the frame's max.y less the node's.
        return fmt::format("{} {} {} {}", units(rect.min.x - frame.min.x), units(frame.max.y - rect.max.y),
                           units(rect.Size().x), units(rect.Size().y));
    }

    std::string Box(std::string_view name) const { return Box(canvas->Find(name)); }

    Vector2 Pixel(Vector2 point) const { return Input::PointToPixel(point * canvas->Scale()); }

    void Send(void (*queue)(Vector2), Vector2 point) const {
        queue(Pixel(point));
        RunFrames();
    }

    void Down(Vector2 point) const { Send(Input::QueuePointerDown, point); }
    void Move(Vector2 point) const { Send(Input::QueuePointerMove, point); }
    void Up(Vector2 point) const { Send(Input::QueuePointerUp, point); }

    void Tap(Vector2 point) const {
        Down(point);
        Up(point);
    }

    Ref<Node> canvas;
};

}  // namespace asteron

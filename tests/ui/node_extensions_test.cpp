/*
 * Checks the one-coordinate helpers on a child whose parent is moved, scaled and later rotated, so
 * that a world value and a local one cannot coincide.
 */
#include "ui/node_extensions.h"

#include <gmock/gmock.h>

#include "engine/node.h"

namespace asteron {
namespace {

TEST(NodeExtensions, WorldAndLocalCoordinatesDifferUnderAMovedParent) {
    using namespace ExtensionContainer;
    const Ref<Node> parent = Node::Create("Parent");
    const Ref<Node> child = Node::Create("Child", parent);
    parent->SetLocalPosition({10, 20});
    SetScale(parent, 2);

    SetLocalY(child, 1);
    // World 14 is 10 + 2 * 2 under this parent, so local x becomes 2 and the local step after it
    // makes 3.
    SetX(child, 14);
    AddLocalX(child, 1);
    // Four world units are two local ones at scale 2, which takes local y from 1 to 3.
    AddY(child, 4);
    EXPECT_EQ(child->LocalPosition(), Vector3(3, 3));
    AddLocalZ(child, 2);
    AddLocalZ(child, 2);
    EXPECT_EQ(child->LocalPosition(), Vector3(3, 3, 4));

    // The vectors of the layout take one coordinate at a time too.
    child->SetSizeDelta({100, 50});
    SetHeight(child, 80);
    SetAnchorX(child, -5);
    ScaleY(child, 0.5f);
    EXPECT_EQ(child->SizeDelta(), (Vector2{100, 80}));
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{-5, 3}));
    EXPECT_EQ(child->Scale(), (Vector2{1, 0.5f}));

    parent->SetRotation(30);
    // The angle is set in world terms: 90 less the parent's 30 leaves 60.
    AngleZ(child, 90);
    EXPECT_EQ(child->Rotation(), 60);
    parent->DestroyImmediate();
}

}  // namespace
}  // namespace asteron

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
    SetX(child, 14);
    AddLocalX(child, 1);
    AddY(child, 4);
    EXPECT_EQ(child->LocalPosition(), Vector3(3, 3));

    parent->SetRotation(30);
    AngleZ(child, 90);
    EXPECT_EQ(child->Rotation(), 60);
    parent->DestroyImmediate();
}

}  // namespace
}  // namespace asteron

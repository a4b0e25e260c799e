#include "ui/node_extensions.h"

#include "engine/canvas/arrangement.h"
#include "engine/graphics/graphic.h"
#include "engine/node.h"

namespace asteron::ExtensionContainer {
namespace {

Vector3 With(Vector3 point, float Vector3::* axis, float value) {
    point.*axis = value;
    return point;
}

}  // namespace

void SetLocalX(const Ref<Node>& node, float x) {
    node->SetLocalPosition(With(node->LocalPosition(), &Vector3::x, x));
}

void SetLocalY(const Ref<Node>& node, float y) {
    node->SetLocalPosition(With(node->LocalPosition(), &Vector3::y, y));
}

void SetLocalZ(const Ref<Node>& node, float z) {
    node->SetLocalPosition(With(node->LocalPosition(), &Vector3::z, z));
}

void AddLocalX(const Ref<Node>& node, float x) {
    SetLocalX(node, node->LocalPosition().x + x);
}

void AddLocalY(const Ref<Node>& node, float y) {
    SetLocalY(node, node->LocalPosition().y + y);
}

void AddLocalZ(const Ref<Node>& node, float z) {
    SetLocalZ(node, node->LocalPosition().z + z);
}

void SetX(const Ref<Node>& node, float x) {
    node->SetPosition(With(node->Position(), &Vector3::x, x));
}

void SetY(const Ref<Node>& node, float y) {
    node->SetPosition(With(node->Position(), &Vector3::y, y));
}

void SetZ(const Ref<Node>& node, float z) {
    node->SetPosition(With(node->Position(), &Vector3::z, z));
}

void AddX(const Ref<Node>& node, float x) {
    SetX(node, node->Position().x + x);
}

void AddY(const Ref<Node>& node, float y) {
    SetY(node, node->Position().y + y);
}

void AddZ(const Ref<Node>& node, float z) {
    SetZ(node, node->Position().z + z);
}

void SetScale(const Ref<Node>& node, float uniform) {
    node->SetScale(uniform);
}

void ScaleX(const Ref<Node>& node, float x) {
    node->SetScale({x, node->Scale().y});
}

void ScaleY(const Ref<Node>& node, float y) {
    node->SetScale({node->Scale().x, y});
}

void AngleZ(const Ref<Node>& node, float degrees) {
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        degrees -= above->Rotation();
    }
    node->SetRotation(degrees);
}

void SetWidth(const Ref<Node>& node, float width) {
    node->SetSizeDelta({width, node->SizeDelta().y});
}

void SetHeight(const Ref<Node>& node, float height) {
    node->SetSizeDelta({node->SizeDelta().x, height});
}

void SetSizeX(const Ref<Node>& node, float width) {
    SetWidth(node, width);
}

void SetSizeY(const Ref<Node>& node, float height) {
    SetHeight(node, height);
}

void SetAnchorX(const Ref<Node>& node, float x) {
    node->SetAnchoredPosition({x, node->AnchoredPosition().y});
}

void SetAnchorY(const Ref<Node>& node, float y) {
    node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}

void RefreshLayout(const Ref<Node>& node) {
    Arrangement::Rebuild(node);
}

void SetAlpha(const Ref<Graphic>& graphic, float alpha) {
    graphic->SetAlpha(alpha);
}

}  // namespace asteron::ExtensionContainer

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "engine/ref.h"

namespace asteron {

class Component;
struct Blueprint;

/// A named place in the scene tree that carries components.
///
/// The world and the canvases share one space: a canvas is scaled to cover what the resting camera sees, so `Position`
/// of a HUD icon is a point that a coin can fly to. Every node has a rectangle, placed by anchors in its parent's; in
/// the world the rectangles are empty, and the anchored position is simply the local position.
class Node final : public Object {
public:
    /// An empty, active node; without a parent, at the top of the scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});

    /// The parent of the top-level nodes, for passes over everything.
    static Node& Root();

    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// The names from the top of the scene down to this node, joined by slashes.
    std::string Path() const;

    // The tree

    /// None at the top of the scene.
    Ref<Node> Parent() const;

    /// Becomes the last child of `newParent` (none: the top of the scene), keeping its local placement.
    void SetParent(const Ref<Node>& newParent);

    /// The same, staying where it is on screen.
    void SetParentInPlace(const Ref<Node>& newParent);

    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const { return children.at(index).get(); }

    /// A snapshot, which stays safe while children come and go.
    std::vector<Ref<Node>> Children() const;

    /// The live lists, for passes that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildNodes() const { return children; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The nearest descendant of that name, active or not; "Panel/Title" is a "Title" somewhere below a "Panel".
    Ref<Node> Find(std::string_view path) const;

    bool IsWithin(const Node& ancestor) const;

    /// Later siblings are drawn over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Life

    bool IsActiveSelf() const { return isActiveSelf; }

    /// Active itself, and so are all its ancestors.
    bool IsActive() const { return isActive; }

    /// Runs the enable or disable hooks of the whole branch before it returns. Deactivating ends the branch's routines.
    void SetActive(bool active);

    /// At the end of the frame.
    void Destroy();
    void DestroyImmediate();

    /// Hides every child now and destroys it at the end of the frame.
    void DestroyChildren();

    /// Moves to the top of the scene and stays through scene changes.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return isKeptAcrossScenes; }

    /// A new node built from the same layout element as this one: as the layout has it, not as it is now.
    Ref<Node> Copy(const Ref<Node>& parentOfCopy) const;

    // Components

    /// It wakes and is enabled at once when the node is active.
    template <class T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    void Attach(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// On this node or below it, active or not, in tree order.
    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            found = children[i]->GetComponentInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const {
        std::vector<Ref<T>> found;
        for (const Ref<Component>& component : BranchComponents()) {
            if (Ref<T> match = component.As<T>()) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }

    /// On this node or above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || parent == nullptr ? found : parent->GetComponentInParent<T>();
    }

    /// Calls the handler of that name on each component here that declares one; false when none does.
    bool Send(std::string_view handler, const std::string& argument = {});

    // Placement

    /// In world units.
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    /// From the parent's pivot, in the parent's units.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    void SetLocalX(float x);
    void SetLocalY(float y);

    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { anchoredPosition = position; }

    /// The local z: larger is further away.
    float Depth() const { return depth; }

    Vector2 Scale() const { return scale; }
    void SetScale(Vector2 newScale) { scale = newScale; }
    void SetScale(float uniform) { scale = {uniform, uniform}; }

    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }

    /// Back to position zero, no rotation and scale one.
    void ResetLocalPlacement();

    /// Anchors are fractions of the parent's rectangle, the pivot of this node's; (0, 0) is the bottom left.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 newPivot);

    /// What the rectangle measures beyond the span of its anchors.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 delta);

    Vector2 Size() const;
    void SetSize(Vector2 size);

    /// `Size` answers what a layout group or a fit made of the node, until it gets another size or parent. This is the
    /// size that its anchors and size delta alone would give.
    Vector2 AnchoredSize() const;

    /// For the arranging pass; `kNotArranged` leaves an axis to the anchors.
    static constexpr float kNotArranged = -1;
    void SetArrangedSize(Vector2 size);

    /// The rectangle around the pivot, in this node's own units.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }

    /// From this node's units to the world's.
    Transform WorldTransform() const;

    /// For passes from the top down, which know the parent's rectangle already.
    Rect LocalRectIn(const Rect& parentRect) const;
    Transform LocalTransformIn(const Rect& parentRect) const;

    /// Set here and on every ancestor by a change that can move a layout group's children; the layout pass clears it.
    bool IsLayoutDirty() const { return isLayoutDirty; }
    void MarkLayoutDirty();
    void ClearLayoutDirty() { isLayoutDirty = false; }

private:
    friend class Component;
    friend struct Blueprint;

    Node() = default;

    std::vector<Ref<Component>> BranchComponents() const;
    void CollectComponents(std::vector<Ref<Component>>& into) const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void EndBranchLife();
    void ForgetArrangement();
    void MarkResized();
    Vector2 SizeIn(const Rect& parentRect) const;
    Rect ParentRect() const;
    Vector2 AnchorPointIn(const Rect& parentRect) const;

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    const Blueprint* blueprint = nullptr;  // layouts stay loaded for the whole process

    Vector2 anchoredPosition;
    float depth = 0;
    Vector2 scale{1, 1};
    float rotation = 0;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta;
    Vector2 arrangedSize{kNotArranged, kNotArranged};

    bool isActiveSelf = true;
    bool isActive = true;
    bool isBeingDestroyed = false;
    bool isKeptAcrossScenes = false;
    bool isLayoutDirty = true;
};

}  // namespace asteron

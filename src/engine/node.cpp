/*
 * Keeps the scene tree: who owns a node, whether it is active, and how it ends. A node is owned by
 * its parent's `children`, below a root that is never freed; `Detach` takes it out, and the caller
 * decides where it goes next. Changes of activity first spread through the branch and then reach
 * the components. `Destroy` waits for the end of the frame, when `DestroyImmediate` runs the
 * hooks, ends the branch's life and hands its memory to `Lifecycle`.
 */
#include "engine/node.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <stdexcept>

#include "engine/component.h"
#include "engine/layout/blueprint.h"
#include "engine/layout/component_type.h"
#include "engine/lifecycle.h"

namespace asteron {

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& owner = parent ? *parent : Root();
    Node& node = *owner.children.emplace_back(new Node);
    node.name = std::move(name);
    node.parent = &owner;
    // Nothing has to be refreshed here, as a new node has no components yet.
    node.isActive = owner.isActive;
    owner.MarkLayoutDirty();
    return node;
}

Node& Node::Root() {
    static Node& root = *new Node;
    return root;
}

Node::~Node() = default;

std::string Node::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

Ref<Node> Node::Parent() const {
    return parent == &Root() ? nullptr : parent;
}

void Node::SetParent(const Ref<Node>& newParent) {
    Node& owner = newParent ? *newParent : Root();
    // Checked before anything moves: below itself, the branch would be cut off from the root and
    // own itself.
    if (owner.IsWithin(*this)) {
        throw std::logic_error("cannot move " + Path() + " below itself");
    }
    owner.children.push_back(Detach());
    parent = &owner;
    ForgetArrangement();
    RefreshActivity();
}

void Node::SetParentInPlace(const Ref<Node>& newParent) {
    // Both are taken before the move, since they depend on the old parent.
    const Vector3 position = Position();
    const Transform before = WorldTransform();
    SetParent(newParent);
    SetPosition(position);
    const Transform local = parent->WorldTransform().Inverse() * before;
    // Lengths have no sign, so a mirrored node takes it from its old scale: a world scale of 2
    // below a parent of scale 4 becomes 0.5, or -0.5 if it was negative.
    scale = {std::copysign(local.xAxis.Length(), scale.x), std::copysign(local.yAxis.Length(), scale.y)};
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise delete the node. Whoever calls this must
    // keep the result and set a new parent.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent->MarkLayoutDirty();
    parent = nullptr;
    return self;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) {
        snapshot.emplace_back(child.get());
    }
    return snapshot;
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Breadth first, so a nearer match wins over a deeper one. For "Panel/Title", a "Panel"
    // without a "Title" below it does not end the search; the next "Panel" gets its turn.
    for (std::deque<const Node*> queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->children) {
            if (child->name == path.substr(0, slash)) {
                if (Ref<Node> found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) {
                    return found;
                }
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    // From the end, where a node that is leaving usually is.
    const auto place = std::ranges::find(std::views::reverse(siblings), this, &std::unique_ptr<Node>::get);
    // The distance to the reverse end is the index plus one: for the second of three children it
    // is 2, so the answer is 1.
    return static_cast<int>(siblings.rend() - place) - 1;
}

void Node::SetSiblingIndex(int index) {
    Node& owner = *parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts without the node itself: in A, B, C, moving A to 1 gives B, A, C. Anything
    // too large is clamped to the end, which `SetAsLastSibling` relies on.
    owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
    parent = &owner;
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount());
}

void Node::SetActive(bool active) {
    if (isActiveSelf != active) {
        isActiveSelf = active;
        MarkLayoutDirty();
        RefreshActivity();
    }
}

// The whole branch changes state before any hook runs, so a hook sees a settled tree and may change it again.
void Node::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // The references are checked one by one, since the hooks of one component may destroy another.
    for (const Ref<Component>& component : affected) {
        if (component) {
            component->RefreshState();
        }
    }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool shouldBeActive = isActiveSelf && !isBeingDestroyed && parent->isActive;
    // What lies below already agrees with this node's state, so if that stays the same the branch
    // needs no visit.
    if (isActive == shouldBeActive) {
        return;
    }
    isActive = shouldBeActive;
    for (const auto& component : components) {
        affected.emplace_back(component.get());
        if (!isActive) {
            component->StopAllRoutines();
        }
    }
    for (const auto& child : children) {
        child->SpreadActivity(affected);
    }
}

void Node::Destroy() {
    // Holds a `Ref` and not a bare pointer, because the node may be destroyed in another way
    // before the frame ends.
    Lifecycle::AtEndOfFrame([self = Ref<Node>(this)] {
        if (self) {
            self->DestroyImmediate();
        }
    });
}

void Node::DestroyImmediate() {
    // A hook that destroys the same node again returns here, so the destroy hooks are not run a
    // second time.
    if (std::exchange(isBeingDestroyed, true)) {
        return;
    }
    RefreshActivity();
    for (const Ref<Component>& component : BranchComponents()) {
        if (component) {
            component->RunDestroyHook();
        }
    }
    // Only after the hooks, which may still use references into the branch. Detaching comes last
    // and moves the whole branch along, as the node owns its children.
    EndBranchLife();
    Lifecycle::Bury(Detach());
}

void Node::EndBranchLife() {
    EndLife();
    for (const auto& component : components) {
        component->EndLife();
    }
    for (const auto& child : children) {
        child->EndBranchLife();
    }
}

// Last first, so that each child leaves from the end of the list: a grid of a thousand cells goes in one pass.
void Node::DestroyChildren() {
    const std::vector<Ref<Node>> doomed = Children();
    for (const Ref<Node>& child : std::views::reverse(doomed)) {
        // Hiding an earlier child runs hooks, which may have removed this one.
        if (child) {
            child->Destroy();
            child->SetActive(false);
        }
    }
}

void Node::KeepAcrossScenes() {
    isKeptAcrossScenes = true;
    if (Parent()) {
        SetParent(nullptr);
    }
}

Ref<Node> Node::Copy(const Ref<Node>& parentOfCopy) const {
    if (blueprint == nullptr) {
        throw std::logic_error("cannot copy " + Path() + ": it does not come from a layout");
    }
    return blueprint->Build(parentOfCopy, blueprint->isActive);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Set before the refresh, which can wake the component at once; its hooks then find their
    // node.
    added.node = this;
    added.RefreshState();
}

std::vector<Ref<Component>> Node::BranchComponents() const {
    std::vector<Ref<Component>> found;
    CollectComponents(found);
    return found;
}

void Node::CollectComponents(std::vector<Ref<Component>>& into) const {
    for (const auto& component : components) {
        into.emplace_back(component.get());
    }
    for (const auto& child : children) {
        child->CollectComponents(into);
    }
}

bool Node::Send(std::string_view handler, const std::string& argument) {
    bool isHandled = false;
    // The size is read each time because a handler may add components. If one destroys this node,
    // the loop ends; the buried memory still allows the check.
    for (size_t i = 0; i < components.size() && GetLife().IsAlive(); ++i) {
        Component& component = *components[i];
        if (const auto* found = component.Type().FindHandler(handler)) {
            isHandled = true;
            Guarded([&] { found->call(component, argument); });
        }
    }
    return isHandled;
}

}  // namespace asteron

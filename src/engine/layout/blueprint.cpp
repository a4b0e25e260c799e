/*
 * Turns a compiled blueprint into live nodes, depth first: components, field bindings, children,
 * then properties and signal connections. The nodes from the root of the branch down to the
 * current one travel along as a stack, in which owners are found by counting levels up. Nodes and
 * signal listeners keep pointing into the blueprint, so it must outlive them and stay in place.
 */
#include "engine/layout/blueprint.h"

namespace asteron {
namespace {

/// Null when the owner lies above the branch that is being built, as it does for a copy of an inner node.
Component* Resolve(const Blueprint::Owner& owner, const std::vector<Node*>& ancestry) {
    if (owner.levelsUp >= ancestry.size()) {
        return nullptr;
    }
    return ancestry[ancestry.size() - 1 - owner.levelsUp]->Components()[owner.index].get();
}

template <class Step>
void RunAt(const LayoutPlace& place, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        place.Fail(error.what());
    }
}

// A fixed argument replaces the signal's value. The receiver is checked at each signal, since it
// may be gone by then.
void Connect(const Blueprint::Connection& connection, Component& source, const Ref<Component>& receiver) {
    connection.signal->connect(source, [&connection, receiver](const std::string& value) {
        if (receiver) {
            connection.handler->call(*receiver, connection.argument.value_or(value));
        }
    });
}

}  // namespace

Ref<Node> Blueprint::Build(const Ref<Node>& parent, bool active) const {
    const Ref<Node> node = Node::Create(name, parent);
    // The node stays inactive until its whole branch is filled; a failure destroys the half-built
    // branch.
    node->SetActive(false);
    try {
        std::vector<Node*> ancestry;
        Fill(*node, ancestry);
    } catch (...) {
        node->DestroyImmediate();
        throw;
    }
    node->SetActive(active);
    return node;
}

void Blueprint::Fill(Node& node, std::vector<Node*>& ancestry) const {
    ancestry.push_back(&node);
    node.blueprint = this;
    placement.ApplyTo(node);
    for (const ComponentType* type : components) {
        type->AddTo(node);
    }
    for (const Binding& binding : bindings) {
        // A template's bindings to outer components concern the `Prefab` field that holds it, so
        // its own copies skip them.
        if (Component* owner = isTemplate && binding.owner.levelsUp > 0 ? nullptr : Resolve(binding.owner, ancestry)) {
            RunAt(binding.place, [&] { binding.field->bindNode(*owner, node); });
        }
    }
    for (const Blueprint& child : children) {
        if (!child.isTemplate) {
            const Ref<Node> childNode = Node::Create(child.name, node);
            childNode->SetActive(child.isActive);
            child.Fill(*childNode, ancestry);
            continue;
        }
        for (const Binding& binding : child.bindings) {
            if (binding.owner.levelsUp == 0) {
                continue;
            }
            // The template has no node in `ancestry`, so its count is one too high here: 1 level
            // up from it is 0 from this node.
            if (Component* owner = Resolve({binding.owner.levelsUp - 1, binding.owner.index}, ancestry)) {
                binding.field->bindTemplate(*owner, Prefab(child));
            }
        }
    }
    // Properties come last, so that a setter finds the component's fields bound.
    for (const Assignment& assignment : assignments) {
        RunAt(assignment.place, [&] { assignment.set(*node.Components()[assignment.componentIndex]); });
    }
    for (const Connection& connection : connections) {
        Connect(connection, *node.Components()[connection.componentIndex], Resolve(connection.owner, ancestry));
    }
    ancestry.pop_back();
}

}  // namespace asteron

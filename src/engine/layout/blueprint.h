#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/layout/component_type.h"
#include "engine/layout/layout_file.h"

namespace asteron {

/// The rectangle and transform that a layout gives a node.
struct Placement {
    /// Reads the placement attributes of `element`.
    static Placement Of(const LayoutElement& element);
    static bool IsAttribute(std::string_view name);

    void ApplyTo(Node& node) const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta;
    Vector3 position;
    Vector2 scale{1, 1};
    float rotation = 0;
};

/// One node of a layout with every name looked up and every value parsed, so that building it is quick.
struct Blueprint {
    /// A component on this node (0 levels up) or on an ancestor.
    struct Owner {
        size_t levelsUp = 0;
        size_t index = 0;
    };

    struct Assignment {
        size_t componentIndex;
        ComponentType::Setter set;
        LayoutPlace place;
    };

    struct Binding {
        Owner owner;
        const ComponentType::Field* field;
        LayoutPlace place;
    };

    struct Connection {
        size_t componentIndex;
        const ComponentType::Signal* signal;
        Owner owner;
        const ComponentType::Handler* handler;
        std::optional<std::string> argument;
    };

    /// Throws a `LayoutError` for the first thing that is wrong.
    static Blueprint Compile(const LayoutElement& element);

    Ref<Node> Build(const Ref<Node>& parent, bool active) const;

    std::string name;
    bool isActive = true;

    /// Not built with its parent, but handed to a `Prefab` field.
    bool isTemplate = false;

    Placement placement;
    std::vector<const ComponentType*> components;
    std::vector<Assignment> assignments;
    std::vector<Binding> bindings;
    std::vector<Connection> connections;
    std::vector<Blueprint> children;

private:
    void Fill(Node& node, std::vector<Node*>& ancestry) const;
};

}  // namespace asteron

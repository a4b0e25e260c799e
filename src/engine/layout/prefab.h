#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace asteron {

/// What is wrong with a layout, after its file and line.
struct LayoutError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A loaded layout, from which any number of nodes can be made; or none. docs/layouts.md describes the files.
class Prefab {
public:
    Prefab() = default;
    explicit Prefab(const Blueprint& blueprint) : blueprint(&blueprint) {}

    /// The layout content/<path>.xml. Throws when it is missing or broken.
    static Prefab Load(std::string_view path);

    /// The same, but none when it is missing.
    static Prefab Find(std::string_view path);

    /// The paths of all layouts below a folder that can stand alone, sorted.
    static std::vector<std::string> List(std::string_view folder = {});

    explicit operator bool() const { return blueprint != nullptr; }
    bool operator==(const Prefab&) const = default;

    /// The name of its top node: by default the file's.
    const std::string& Name() const;

    /// Builds it as the last child of `parent` (none: the top of the scene). Every field is bound before any hook runs.
    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;

    /// The same with its top node switched off, so that no hook runs yet.
    Ref<Node> InstantiateInactive(const Ref<Node>& parent = {}) const;

    /// Builds it and answers the `T` on its top node; throws when there is none.
    template <class T>
    Ref<T> Instantiate(const Ref<Node>& parent = {}) const {
        const Ref<T> component = Instantiate(parent)->GetComponent<T>();
        if (!component) {
            throw LayoutError("the layout " + Name() + " has no " + TypeName(typeid(T)) + " on its top node");
        }
        return component;
    }

private:
    const Blueprint& Get() const;

    const Blueprint* blueprint = nullptr;
};

}  // namespace asteron

/*
 * Compiles a layout element and its children into a blueprint, resolving names to component types,
 * fields, signals and handlers, and parsing property values. Each element gets its own compiler,
 * linked to that of its parent, so that bindings and handlers can be looked up through the
 * enclosing elements. Components are settled before the children are compiled, which keeps their
 * indices valid for owners found from below. Children in turn mark the fields they bind on outer
 * components, so required fields are checked after them.
 */
#include <algorithm>
#include <set>

#include "engine/layout/blueprint.h"

namespace asteron {
namespace {

/// A member's name, which a layout may put behind its class: "Image.color".
struct MemberName {
    // Splits at the last dot. Without one, `npos + 1` wraps to 0 and the whole text is the member.
    // Both parts are views, so the text must outlive this object.
    explicit MemberName(std::string_view text) {
        const size_t dot = text.rfind('.');
        member = text.substr(dot + 1);
        className = dot == text.npos ? "" : text.substr(0, dot);
    }

    // A name without a class fits every type, a base class also fits its subclasses, and an
    // unknown class fits none.
    bool Allows(const ComponentType& type) const {
        const ComponentType* named = ComponentType::Find(className);
        return className.empty() || (named != nullptr && type.IsA(*named));
    }

    std::string_view className;
    std::string_view member;
};

// A component of the element being compiled, with the fields that attributes and bindings have
// filled so far.
struct DeclaredComponent {
    const ComponentType* type;
    LayoutPlace place;
    std::set<std::string_view> givenFields;
};

/// Compiles one element. `outer` is the compiler of its parent.
class Compiler {
public:
    Compiler(const LayoutElement& element, Compiler* outer) : element(element), outer(outer) {}

    Blueprint Compile() {
        blueprint.placement = Placement::Of(element);
        // This is only the default; `ReadAttributes` may replace it with a binding's member or the
        // `name` attribute.
        blueprint.name = element.components.empty() ? "Node" : element.components.front().value;
        for (const LayoutAttribute& component : element.components) {
            AddComponent(component);
        }
        ReadAttributes();
        for (const LayoutAttribute& binding : element.bindings) {
            AddBinding(binding);
        }
        for (const LayoutElement& child : element.children) {
            blueprint.children.push_back(Compiler(child, this).Compile());
        }
        for (const DeclaredComponent& component : components) {
            CheckRequiredFields(component);
            blueprint.components.push_back(component.type);
        }
        // The result is moved out of the member, so a compiler can be used only once.
        return std::move(blueprint);
    }

private:
    /// A subclass takes the place of the class that a widget brought.
    void AddComponent(const LayoutAttribute& name) {
        const ComponentType* type = ComponentType::Find(name.value);
        if (type == nullptr) {
            name.place.Fail("unknown component " + name.value);
        }
        for (DeclaredComponent& present : components) {
            // The same class or a subclass is already there, so a repeated or more general name
            // adds nothing.
            if (present.type->IsA(*type)) {
                return;
            }
            if (type->IsA(*present.type)) {
                // Replacing in place keeps the component's position, and with it the order in
                // which components are added to the node.
                present = {type, name.place};
                return;
            }
        }
        components.push_back({type, name.place});
    }

    void ReadAttributes() {
        if (element.Find("name") == nullptr && !element.bindings.empty()) {
            // A node bound to "Menu.title" is called "title" unless it has a name of its own.
            blueprint.name = MemberName(element.bindings.front().value).member;
        }
        std::vector<const LayoutAttribute*> ofComponents;
        for (const LayoutAttribute& attribute : element.attributes) {
            if (attribute.name == "name") {
                blueprint.name = attribute.value;
            } else if (attribute.name == "active") {
                blueprint.isActive = attribute.value != "false";
            } else if (attribute.name == "template") {
                blueprint.isTemplate = attribute.value != "false";
            } else if (!Placement::IsAttribute(attribute.name)) {
                // Implied components are added in a first pass, so an attribute finds its
                // component whatever the order of the attributes.
                AddImpliedComponent(attribute);
                ofComponents.push_back(&attribute);
            }
        }
        for (const LayoutAttribute* attribute : ofComponents) {
            AddComponentAttribute(*attribute);
        }
    }

    // The first component that has the property or signal wins; a class in front of the member
    // picks a later one.
    std::optional<size_t> FindComponentFor(const MemberName& name) const {
        for (size_t i = 0; i < components.size(); ++i) {
            const ComponentType& type = *components[i].type;
            if (name.Allows(type) && (type.FindProperty(name.member) || type.FindSignal(name.member))) {
                return i;
            }
        }
        return std::nullopt;
    }

    void AddImpliedComponent(const LayoutAttribute& attribute) {
        const ComponentType* implied = ComponentType::FindImplied(attribute.name);
        // Nothing is implied when a present component already takes the attribute, so several
        // attributes can share one implied component.
        if (implied != nullptr && !FindComponentFor(MemberName(attribute.name))) {
            components.push_back({implied, attribute.place});
        }
    }

    void AddComponentAttribute(const LayoutAttribute& attribute) {
        const MemberName name(attribute.name);
        const std::optional<size_t> index = FindComponentFor(name);
        if (!index) {
            attribute.place.Fail("no component of this node has the attribute " + attribute.name);
        }
        DeclaredComponent& component = components[*index];
        // Signals are looked up first, so a signal hides a property of the same name.
        if (const auto* signal = component.type->FindSignal(name.member)) {
            AddConnection(*index, *signal, attribute);
            return;
        }
        try {
            const ComponentType::Property& property = *component.type->FindProperty(name.member);
            // The text is parsed once, here; the resulting setter runs at every build. A parse
            // error is reported at the attribute, with its name in front.
            blueprint.assignments.push_back({*index, property.parse(attribute.value), attribute.place});
            // A property also satisfies a required field of the same name.
            component.givenFields.insert(property.name);
        } catch (const std::exception& error) {
            attribute.place.Fail(attribute.name + ": " + error.what());
        }
    }

    /// The value is "Handler" or "Handler(argument)".
    void AddConnection(size_t index, const ComponentType::Signal& signal, const LayoutAttribute& attribute) {
        const std::string_view call = attribute.value;
        // For "Open(3)" the bracket is at 4, so the handler is "Open" and the argument has 7 - 4 -
        // 2 = 1 character, "3". "Open()" gives an empty argument, which still replaces the
        // signal's value. Without a closing bracket at the end, the whole value is the handler's
        // name.
        const size_t open = call.ends_with(')') ? call.find('(') : call.npos;
        const MemberName name(call.substr(0, open));
        const auto hasHandler = [&](const ComponentType& type) { return type.FindHandler(name.member) != nullptr; };
        const auto [owner, component] = FindOwner(name, attribute.place, "handler", hasHandler);
        RejectLeavingTemplate(owner.levelsUp, attribute.place);

        Blueprint::Connection connection{index, &signal, owner, component->type->FindHandler(name.member)};
        if (open != call.npos) {
            connection.argument = call.substr(open + 1, call.size() - open - 2);
        }
        blueprint.connections.push_back(std::move(connection));
    }

    void AddBinding(const LayoutAttribute& binding) {
        const MemberName name(binding.value);
        const auto hasField = [&](const ComponentType& type) { return type.FindField(name.member) != nullptr; };
        const auto [owner, component] = FindOwner(name, binding.place, "field", hasField);
        const ComponentType::Field& field = *component->type->FindField(name.member);

        // A binding to the template's own node is an ordinary one and is made anew in each copy.
        const bool bindsTemplate = blueprint.isTemplate && owner.levelsUp > 0;
        if (bindsTemplate != static_cast<bool>(field.bindTemplate)) {
            binding.place.Fail(field.name + ": a Prefab field, and no other, takes a node with template=\"true\"");
        }
        if (!bindsTemplate) {
            RejectLeavingTemplate(owner.levelsUp, binding.place);
        }
        // The owner may belong to an outer compiler, whose check of required fields is still to
        // come.
        component->givenFields.insert(field.name);
        blueprint.bindings.push_back({owner, &field, binding.place});
    }

    /// The nearest enclosing component that has the member; one from the same file wins over one that a widget brought.
    template <class HasMember>
    std::pair<Blueprint::Owner, DeclaredComponent*> FindOwner(const MemberName& name, const LayoutPlace& place,
                                                              std::string_view kind, HasMember hasMember) {
        // The first pass climbs all levels before the second starts, so a component from the same
        // file two levels up beats a widget's component on this very node.
        for (const bool isSameFileOnly : {true, false}) {
            size_t levelsUp = 0;
            for (Compiler* level = this; level != nullptr; level = level->outer, ++levelsUp) {
                for (size_t i = 0; i < level->components.size(); ++i) {
                    DeclaredComponent& component = level->components[i];
                    const bool isInReach = !isSameFileOnly || component.place.inclusion == place.inclusion;
                    if (isInReach && name.Allows(*component.type) && hasMember(*component.type)) {
                        return {{levelsUp, i}, &component};
                    }
                }
            }
        }
        place.Fail(fmt::format("no enclosing component has the {} {}", kind, name.member));
    }

    void RejectLeavingTemplate(size_t levelsUp, const LayoutPlace& place) const {
        // Checks the levels below the owner but not the owner's own: with 2 levels up, this node
        // and its parent. Components inside a template can therefore still reach the template's
        // own node.
        for (const Compiler* level = this; levelsUp > 0; level = level->outer, --levelsUp) {
            if (level->blueprint.isTemplate) {
                place.Fail("a template cannot reach a component outside itself");
            }
        }
    }

    static void CheckRequiredFields(const DeclaredComponent& component) {
        if (component.type->IsAbstract()) {
            component.place.Fail(component.type->Name() + " is only a base class");
        }
        // The missing fields are gathered, so that one error names them all.
        std::string missing;
        for (const ComponentType::Field* field : component.type->RequiredFields()) {
            if (!component.givenFields.contains(field->name)) {
                missing += " " + field->name;
            }
        }
        if (!missing.empty()) {
            component.place.Fail(component.type->Name() + " has unbound fields:" + missing);
        }
    }

    const LayoutElement& element;
    // Null for the root. It points to a compiler that is still running further up the call stack.
    Compiler* outer;
    Blueprint blueprint;
    std::vector<DeclaredComponent> components;
};

}  // namespace

Blueprint Blueprint::Compile(const LayoutElement& element) {
    return Compiler(element, nullptr).Compile();
}

}  // namespace asteron

/*
 * Keeps the registry of component types and answers questions about their members. Registration
 * only stores functions; the first lookup calls them all and builds a table by name that stays
 * fixed from then on. Each type points to its base, and member lookups climb that chain from the
 * most derived class, so a subclass can hide a member of its base.
 */
#include "engine/layout/component_type.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace asteron {
namespace {

using TypesByName = std::map<std::string, const ComponentType*, std::less<>>;

// A static inside a function is created on first use, so types can register during static
// initialisation, whatever the order of the source files.
std::vector<const ComponentType& (*)()>& Registrations() {
    static std::vector<const ComponentType& (*)()> registrations;
    return registrations;
}

const TypesByName& AllTypes() {
    static const TypesByName types = [] {
        TypesByName byName;
        for (const auto getType : Registrations()) {
            const ComponentType& type = getType();
            // The name is the only key that layouts have for a type, so a duplicate is an error
            // instead of being dropped silently.
            if (!byName.emplace(type.Name(), &type).second) {
                throw std::logic_error("two components are named " + type.Name());
            }
        }
        return byName;
    }();
    return types;
}

}  // namespace

ComponentType::ComponentType(std::string name, const ComponentType* base, Factory create)
    : name(std::move(name)), base(base), create(create) {}

// The constant result allows a call to initialise a static variable.
bool ComponentType::Register(const ComponentType& (*getType)()) {
    Registrations().push_back(getType);
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = AllTypes().find(name);
    return found != AllTypes().end() ? found->second : nullptr;
}

const ComponentType* ComponentType::FindImplied(std::string_view attribute) {
    static const TypesByName implied = [] {
        TypesByName byAttribute;
        for (const auto& [name, type] : AllTypes()) {
            for (const std::string& trigger : type->impliedBy) {
                // `emplace` keeps the first entry, so when two types claim an attribute, the one
                // whose name sorts first gets it.
                byAttribute.emplace(trigger, type);
            }
        }
        return byAttribute;
    }();
    const auto found = implied.find(attribute);
    return found != implied.end() ? found->second : nullptr;
}

bool ComponentType::IsA(const ComponentType& other) const {
    return this == &other || (base != nullptr && base->IsA(other));
}

Ref<Component> ComponentType::AddTo(Node& node) const {
    if (IsAbstract()) {
        throw std::logic_error(name + " is only a base class");
    }
    std::unique_ptr<Component> component = create();
    // The reference must be taken before the move, which leaves `component` empty.
    const Ref<Component> added = component.get();
    node.Attach(std::move(component));
    return added;
}

template <class Member>
const Member* ComponentType::FindMember(std::vector<Member> ComponentType::* list, std::string_view wanted) const {
    for (const ComponentType* type = this; type != nullptr; type = type->base) {
        for (const Member& member : type->*list) {
            if (member.name == wanted) {
                // This points into the type's own list, which must not grow while blueprints hold
                // such pointers.
                return &member;
            }
        }
    }
    return nullptr;
}

const ComponentType::Field* ComponentType::FindField(std::string_view wanted) const {
    return FindMember(&ComponentType::fields, wanted);
}

const ComponentType::Property* ComponentType::FindProperty(std::string_view wanted) const {
    return FindMember(&ComponentType::properties, wanted);
}

// Each class is searched in its described handlers, then in its added ones, before its base gets a
// turn.
const ComponentType::Handler* ComponentType::FindHandler(std::string_view wanted) const {
    const auto isWanted = [wanted](const Handler& handler) { return handler.name == wanted; };
    for (const ComponentType* type = this; type != nullptr; type = type->base) {
        if (const auto described = std::ranges::find_if(type->handlers, isWanted); described != type->handlers.end()) {
            return &*described;
        }
        if (type->addedHandlers == nullptr) {
            continue;
        }
        if (const auto added = std::ranges::find_if(*type->addedHandlers, isWanted);
            added != type->addedHandlers->end()) {
            return &*added;
        }
    }
    return nullptr;
}

const ComponentType::Signal* ComponentType::FindSignal(std::string_view wanted) const {
    return FindMember(&ComponentType::signals, wanted);
}

std::vector<const ComponentType::Field*> ComponentType::RequiredFields() const {
    std::vector<const Field*> required = base != nullptr ? base->RequiredFields() : std::vector<const Field*>();
    // Only inherited fields can be dropped here. If the base requires "icon" and "label" and this
    // class makes "icon" optional and requires "list", the result is "label", "list". Subclasses
    // start from that result.
    std::erase_if(required,
                  [&](const Field* field) { return std::ranges::count(optionalBaseFields, field->name) > 0; });
    for (const Field& field : fields) {
        if (field.isRequired) {
            required.push_back(&field);
        }
    }
    return required;
}

// The triggers are read once, when `FindImplied` is first called; later additions have no effect.
void ComponentType::ImpliedBy(std::initializer_list<const char*> attributes) {
    impliedBy.insert(impliedBy.end(), attributes.begin(), attributes.end());
}

void ComponentType::MakeOptional(std::initializer_list<const char*> fieldNames) {
    optionalBaseFields.insert(optionalBaseFields.end(), fieldNames.begin(), fieldNames.end());
}

// `parse` turns the text into a setter, which can then be applied to many components without
// parsing again.
void ComponentType::AddParsedProperty(std::string propertyName, std::function<Setter(std::string_view)> parse) {
    properties.push_back({std::move(propertyName), std::move(parse)});
}

}  // namespace asteron

#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

#include "engine/component.h"
#include "engine/layout/layout_value.h"
#include "engine/layout/prefab.h"

namespace asteron {

/// What layouts, animation events and skill data can do with a component class by name. `DESCRIBE` fills it in.
class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Setter = std::function<void(Component&)>;

    /// Arguments travel as text, whether a layout wrote them or a signal carries them.
    using Receiver = std::function<void(const std::string& argument)>;

    /// A member that a layout points at one of its nodes, or at an inline template.
    struct Field {
        std::string name;
        bool isRequired;
        std::function<void(Component&, Node&)> bindNode;
        std::function<void(Component&, Prefab)> bindTemplate;
    };

    /// A value that an attribute sets. The text is parsed once, when the layout loads.
    struct Property {
        std::string name;
        std::function<Setter(std::string_view)> parse;
    };

    struct Handler {
        std::string name;
        std::function<void(Component&, const std::string& argument)> call;
    };

    /// An event that an attribute connects to a handler.
    struct Signal {
        std::string name;
        std::function<void(Component&, Receiver)> connect;
    };

    ComponentType(std::string name, const ComponentType* base, Factory create);

    template <class T>
    static ComponentType Of(void (*describe)(ComponentType&)) {
        Factory create = nullptr;
        if constexpr (std::is_default_constructible_v<T>) {
            create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        ComponentType type(TypeName(typeid(T)), &T::Super::StaticType(), create);
        type.addedHandlers = &AddedHandlers<T>();
        describe(type);
        return type;
    }

    /// The handlers of `T` that files other than its own add with `HandlerOf<T>`. They stay where they are, so that a
    /// loaded layout may point at them.
    template <class T>
    static std::deque<Handler>& AddedHandlers() {
        static std::deque<Handler> added;
        return added;
    }

    static bool Register(const ComponentType& (*getType)());

    /// Null when no class of that name is described.
    static const ComponentType* Find(std::string_view name);

    /// The class that an attribute brings along when nothing on its node knows it, or null.
    static const ComponentType* FindImplied(std::string_view attribute);

    const std::string& Name() const { return name; }

    /// Gives the class another tag in layouts.
    void SetName(std::string tag) { name = std::move(tag); }

    bool IsA(const ComponentType& other) const;
    bool IsAbstract() const { return create == nullptr; }
    Ref<Component> AddTo(Node& node) const;

    /// These look through the base classes too.
    const Field* FindField(std::string_view wanted) const;
    const Property* FindProperty(std::string_view wanted) const;
    const Handler* FindHandler(std::string_view wanted) const;
    const Signal* FindSignal(std::string_view wanted) const;
    std::vector<const Field*> RequiredFields() const;

    /// Any of these attributes adds this class to a node that lacks it.
    void ImpliedBy(std::initializer_list<const char*> attributes);

    /// Lets this class's layouts leave a base class's required fields unbound.
    void MakeOptional(std::initializer_list<const char*> fieldNames);

    template <class T>
    void AddField(std::string fieldName, T* (*access)(Component&), bool isRequired) {
        Field& field = fields.emplace_back(Field{std::move(fieldName), isRequired});
        if constexpr (std::is_same_v<T, Prefab>) {
            field.bindTemplate = [access](Component& owner, Prefab prefab) { *access(owner) = prefab; };
            AddProperty(field.name, access);
        } else {
            field.bindNode = [access](Component& owner, Node& node) { Bind(*access(owner), node); };
        }
    }

    template <class T>
    void AddProperty(std::string propertyName, T* (*access)(Component&)) {
        properties.push_back({std::move(propertyName), [access](std::string_view text) -> Setter {
                                  return [access, value = LayoutValue<T>(text)](Component& owner) {
                                      *access(owner) = value;
                                  };
                              }});
    }

    /// A property that goes through a setter.
    template <class Class, class Result, class Value>
    void AddProperty(std::string propertyName, Result (Class::*setter)(Value)) {
        properties.push_back({std::move(propertyName), [setter](std::string_view text) -> Setter {
                                  return [setter, value = LayoutValue<Stored<Value>>(text)](Component& owner) {
                                      (static_cast<Class&>(owner).*setter)(value);
                                  };
                              }});
    }

    /// A property that parses its text in a way of its own.
    void AddParsedProperty(std::string propertyName, std::function<Setter(std::string_view)> parse);

    /// A handler takes no parameter or one.
    template <class Class, class Result, class... Parameter>
    void AddHandler(std::string handlerName, Result (Class::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1 && !std::is_same_v<Result, Routine>);
        handlers.push_back(
            {std::move(handlerName), [method](Component& owner, [[maybe_unused]] const std::string& text) {
                 (static_cast<Class&>(owner).*method)(LayoutValue<Stored<Parameter>>(text)...);
             }});
    }

    template <class... Value>
    void AddSignal(std::string signalName, Event<Value...>* (*access)(Component&)) {
        signals.push_back({std::move(signalName), [access](Component& source, Receiver receiver) {
                               access(source)->Add([receiver](Value... value) { receiver(ArgumentText(value...)); });
                           }});
    }

private:
    template <class T>
    using Stored = std::conditional_t<std::is_same_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

    template <class... Value>
    static std::string ArgumentText(const Value&... value) {
        if constexpr (sizeof...(Value) == 1 && (fmt::is_formattable<Value>::value && ...)) {
            return fmt::format("{}", value...);
        } else {
            return {};
        }
    }

    static void Bind(Ref<Node>& field, Node& node) { field = node; }

    template <class T>
    static void Bind(Ref<T>& field, Node& node) {
        field = node.GetComponent<T>();
        if (!field) {
            throw std::invalid_argument("the node has no " + TypeName(typeid(T)));
        }
    }

    template <class T>
    static void Bind(std::vector<Ref<T>>& field, Node& node) {
        Bind(field.emplace_back(), node);
    }

    template <class Member>
    const Member* FindMember(std::vector<Member> ComponentType::* list, std::string_view wanted) const;

    std::string name;
    const ComponentType* base;
    Factory create;
    std::vector<Field> fields;
    std::vector<Property> properties;
    std::vector<Handler> handlers;
    const std::deque<Handler>* addedHandlers = nullptr;
    std::vector<Signal> signals;
    std::vector<std::string> impliedBy;
    std::vector<std::string> optionalBaseFields;
};

/// A handler of `Class` that stands in a file of its own rather than in the class's `DESCRIBE`, for a class such as the
/// HUD, whose every button is a feature of its own. It is a constant at namespace scope there:
///
///     const HandlerOf<GameSceneUI> kInventory("OnInventoryClick", [](GameSceneUI& hud) { ... });
///
/// A layout finds it as it finds a described handler. Two added handlers of one name stop the program as it starts.
template <class Class>
class HandlerOf {
public:
    HandlerOf(std::string name, void (*call)(Class&)) {
        Add(std::move(name), [call](Component& owner, const std::string&) { call(static_cast<Class&>(owner)); });
    }

    /// For a handler that other screens call too, and which is therefore a member.
    HandlerOf(std::string name, void (Class::*method)()) {
        Add(std::move(name),
            [method](Component& owner, const std::string&) { (static_cast<Class&>(owner).*method)(); });
    }

private:
    static void Add(std::string name, std::function<void(Component&, const std::string&)> call) {
        std::deque<ComponentType::Handler>& added = ComponentType::AddedHandlers<Class>();
        if (std::ranges::count(added, name, &ComponentType::Handler::name) > 0) {
            throw std::logic_error(fmt::format("two handlers of {} are named {}", TypeName(typeid(Class)), name));
        }
        added.push_back({std::move(name), std::move(call)});
    }
};

}  // namespace asteron

#pragma once

#include "engine/layout/component_type.h"

/// Tells layouts about a class that opens with `COMPONENT`. It stands in the class's source file:
///
///     DESCRIBE(PotionRow) {
///         FIELDS(iconImage, nameText);  // Ref<Node>, Ref<a component>, a vector of those, or Prefab; must be bound
///         OPTIONAL_FIELDS(saleMark);
///         PROPERTIES(pulseSeconds);     // set by the attribute of that name
///         HANDLERS(OnBuyClick);         // for onClick="OnBuyClick" and for animation events
///     }
#define DESCRIBE(Class)                                                                                    \
    const ComponentType& Class::StaticType() {                                                             \
        static const ComponentType& type = *new ComponentType(ComponentType::Of<Class>(&Class::Describe)); \
        return type;                                                                                       \
    }                                                                                                      \
    [[maybe_unused]] static const bool ASTERON_JOIN(kIsDescribed, __LINE__) =                              \
        ComponentType::Register(&Class::StaticType);                                                       \
    void Class::Describe([[maybe_unused]] ComponentType& type)

#define FIELDS(...) ASTERON_FOR_EACH(ASTERON_FIELD, __VA_ARGS__)
#define OPTIONAL_FIELDS(...) ASTERON_FOR_EACH(ASTERON_OPTIONAL_FIELD, __VA_ARGS__)
#define PROPERTIES(...) ASTERON_FOR_EACH(ASTERON_PROPERTY, __VA_ARGS__)
#define HANDLERS(...) ASTERON_FOR_EACH(ASTERON_HANDLER, __VA_ARGS__)

/// `Event` members that an attribute of the same name connects to a handler.
#define SIGNALS(...) ASTERON_FOR_EACH(ASTERON_SIGNAL, __VA_ARGS__)

#define ASTERON_ACCESS(member) +[](Component& component) { return &static_cast<Self&>(component).member; }
#define ASTERON_FIELD(member) type.AddField(#member, ASTERON_ACCESS(member), true);
#define ASTERON_OPTIONAL_FIELD(member) type.AddField(#member, ASTERON_ACCESS(member), false);
#define ASTERON_PROPERTY(member) type.AddProperty(#member, ASTERON_ACCESS(member));
#define ASTERON_SIGNAL(member) type.AddSignal(#member, ASTERON_ACCESS(member));
#define ASTERON_HANDLER(member) type.AddHandler(#member, &Self::member);

#define ASTERON_JOIN(a, b) ASTERON_JOIN_EXPANDED(a, b)
#define ASTERON_JOIN_EXPANDED(a, b) a##b

// Applies `macro` to each of up to 80 arguments; every rescan unfolds one more.
#define ASTERON_FOR_EACH(macro, ...) ASTERON_RESCAN_64(ASTERON_EACH(macro, __VA_ARGS__))
#define ASTERON_EACH(macro, first, ...) macro(first) __VA_OPT__(ASTERON_EACH_AGAIN ASTERON_PARENS(macro, __VA_ARGS__))
#define ASTERON_EACH_AGAIN() ASTERON_EACH
#define ASTERON_PARENS ()
#define ASTERON_RESCAN_64(...) ASTERON_RESCAN_16(ASTERON_RESCAN_16(ASTERON_RESCAN_16(ASTERON_RESCAN_16(__VA_ARGS__))))
#define ASTERON_RESCAN_16(...) ASTERON_RESCAN_4(ASTERON_RESCAN_4(ASTERON_RESCAN_4(ASTERON_RESCAN_4(__VA_ARGS__))))
#define ASTERON_RESCAN_4(...) ASTERON_RESCAN(ASTERON_RESCAN(ASTERON_RESCAN(ASTERON_RESCAN(__VA_ARGS__))))
#define ASTERON_RESCAN(...) __VA_ARGS__

#pragma once

#include <concepts>

#include <boost/describe/class.hpp>

/// Lists a record's fields for Boost.Describe, after the struct and in its namespace. The names are its JSON keys and
/// table columns. Unlike `BOOST_DESCRIBE_STRUCT`, the list is a template, which only the sources that convert the
/// record have to compile.
#define ASTERON_FIELDS(Record, ...) ASTERON_DESCRIBE(Record, ASTERON_MEMBERS(__VA_ARGS__))

/// The same for a record with more than the 52 fields that one list can take: two lists, each in parentheses.
#define ASTERON_MANY_FIELDS(Record, first, second) \
    ASTERON_DESCRIBE(Record, ASTERON_MEMBERS first ASTERON_MEMBERS second)

#define ASTERON_MEMBERS(...) BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_MEMBER_IMPL, Self, __VA_ARGS__)

#define ASTERON_DESCRIBE(Record, ...)                                                                          \
    template <std::same_as<Record> Self>                                                                       \
    auto boost_public_member_descriptor_fn(Self**) {                                                           \
        return boost::describe::detail::member_descriptor_fn_impl<boost::describe::mod_public>(0 __VA_ARGS__); \
    }                                                                                                          \
    [[maybe_unused]] BOOST_DESCRIBE_BASES(Record) [[maybe_unused]] BOOST_DESCRIBE_PROTECTED_MEMBERS(Record)    \
        [[maybe_unused]] BOOST_DESCRIBE_PRIVATE_MEMBERS(Record)

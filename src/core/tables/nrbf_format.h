#pragma once

#include <cstdint>
#include <string_view>

/// The record kinds and class names of [MS-NRBF] that a data bundle uses.
namespace asteron::nrbf {

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4, PrimitiveArray = 7 };
enum class Primitive : std::uint8_t { Byte = 2, Int32 = 8 };
enum class ArrayShape : std::uint8_t { Single = 0 };

constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

constexpr std::string_view kContainerClass = "Brontel.Core.DataContainer";
constexpr std::string_view kMetaClass = "Brontel.Core.DataMeta";
/// Generic classes; their type arguments follow in brackets.
constexpr std::string_view kDictionaryClass = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPairClass = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kComparerClass = "System.Collections.Generic.GenericEqualityComparer`1";

}  // namespace asteron::nrbf

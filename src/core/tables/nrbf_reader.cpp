/*
 * Decodes a bundle in two passes. `Graph` walks the stream once from front to back and files each
 * object under its id, with references kept as ids; `Read` then follows them from the root through
 * the dictionary and its pairs to the names and bytes. Until `Read` copies them, texts and
 * contents are views, so the stream must outlive the graph. Malformed input ends in an exception
 * from `Require`, so code after a check relies on it.
 */
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "core/tables/nrbf.h"
#include "core/tables/nrbf_format.h"

namespace asteron::nrbf {
namespace {

/// The graph is six objects deep when every object is written inside its owner.
constexpr int kMaxDepth = 8;
// `Count` alone would admit a member for each byte left, and a `Member` takes far more memory than
// a byte.
constexpr std::size_t kMaxMembers = 8;
// Five groups of seven bits cover a 32-bit length, and the bound keeps the shift in `Text` at 28
// or less.
constexpr int kMaxLengthBytes = 5;
/// Entries may share their bytes, so a small stream could otherwise unfold into gigabytes.
constexpr std::size_t kMaxGrowth = 16;

using ObjectId = std::int32_t;

void Require(bool condition, std::string_view fault) {
    if (!condition) {
        throw std::runtime_error(fmt::format("Not a data bundle: {}", fault));
    }
}

/// The bytes of the stream, never read past their end.
class Input {
public:
    explicit Input(std::string_view stream) : rest(stream) {}

    std::string_view Bytes(std::size_t count) {
        // Compares with what is left instead of adding to a position, so a huge count cannot
        // overflow.
        Require(count <= rest.size(), "it ends early");
        const std::string_view bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    template <class Tag = std::uint8_t>
    Tag Byte() {
        return static_cast<Tag>(static_cast<std::uint8_t>(Bytes(1).front()));
    }

    std::int32_t Int() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            // The lowest byte comes first: 2C 01 00 00 gives 0x012C, which is 300. The work is
            // done unsigned because ids may be negative and fill the top bit.
            value |= std::uint32_t{Byte()} << shift;
        }
        return static_cast<std::int32_t>(value);
    }

    /// A number of things that take at least one byte each.
    std::size_t Count() {
        const std::int32_t count = Int();
        // With this bound, callers may loop over the count before they have seen the things
        // themselves.
        Require(count >= 0 && static_cast<std::size_t>(count) <= rest.size(), "a length is out of range");
        return static_cast<std::size_t>(count);
    }

    /// Its length comes first, seven bits to a byte.
    std::string_view Text() {
        std::size_t length = 0;
        for (int index = 0;; ++index) {
            Require(index < kMaxLengthBytes, "a length is out of range");
            const std::size_t byte = Byte();
            // The low seven bits are data and the high bit says that more follows: AC 02 gives
            // 0x2C + (2 << 7) = 300.
            length |= (byte & 0x7F) << (7 * index);
            if (byte < 0x80) {
                return Bytes(length);
            }
        }
    }

private:
    std::string_view rest;
};

struct Member {
    std::string_view name;
    BinaryType type{};
};

// A layout that instances share by pointer. The order of `members` is the order in which each
// instance's values stand in the stream.
struct Class {
    std::string_view name;
    std::vector<Member> members;
};

// `kind` tells which fields count: an instance has `type` and `references`, an array has
// `references`, and text and bytes have `content`.
struct Object {
    enum class Kind { Instance, Text, Bytes, Array };

    Kind kind{};
    const Class* type = nullptr;
    std::string_view content;
    /// Members or elements; none for a null or a number.
    std::vector<std::optional<ObjectId>> references;
};

/// The objects of a stream by id. References may point forward, so they are followed only once all are read.
class Graph {
public:
    explicit Graph(std::string_view stream) : input(stream) {
        ReadHeader();
        // Only the end record stops the loop; a stream cut off before it runs into the check in
        // `Bytes`. Whatever comes after that record is left unread.
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) {
            ReadObject(record, 0);
        }
    }

    ObjectId Root() const { return root; }

    // No id and an unknown id fail alike, so callers can pass on the result of `MemberOf` without
    // a test.
    const Object& Get(std::optional<ObjectId> id, Object::Kind kind) const {
        const auto found = id ? objects.find(*id) : objects.end();
        Require(found != objects.end(), "a reference leads nowhere");
        Require(found->second.kind == kind, "an object is of the wrong kind");
        return found->second;
    }

    const Object& Instance(std::optional<ObjectId> id, std::string_view className) const {
        const Object& object = Get(id, Object::Kind::Instance);
        // The name must be the class itself or go on with type arguments, so a longer name that
        // merely starts the same is refused. The `min` is for names shorter than `className`, for
        // which `substr` would throw an error of its own.
        const std::string_view rest = object.type->name.substr(std::min(className.size(), object.type->name.size()));
        Require(object.type->name.starts_with(className) && (rest.empty() || rest.starts_with('[')),
                "an object is of the wrong class");
        return object;
    }

private:
    void ReadHeader() {
        Require(input.Byte<Record>() == Record::Header, "it has no header (is the key right?)");
        root = input.Int();
        input.Int();  // the id of remoting headers, which a bundle has none of
        // `&&` also fixes the order of the two reads, major before minor.
        Require(input.Int() == kMajorVersion && input.Int() == kMinorVersion, "its version is unknown");
    }

    /// Libraries may be declared before any record; class names alone tell the objects apart.
    Record NextRecord() {
        Record record = input.Byte<Record>();
        for (; record == Record::Library; record = input.Byte<Record>()) {
            input.Int();
            input.Text();
        }
        return record;
    }

    // A value is a null, the id of an object elsewhere, or an object written on the spot. The last
    // is filed like any other and its id returned, so owners need not tell the cases apart.
    std::optional<ObjectId> ReadReference(int depth) {
        const Record record = NextRecord();
        if (record == Record::Null) {
            return std::nullopt;
        }
        return record == Record::MemberReference ? input.Int() : ReadObject(record, depth + 1);
    }

    // Objects written inside others come back here through `ReadReference`, one level deeper.
    // Those outside any other have depth 0, so 7 is the deepest that passes.
    ObjectId ReadObject(Record record, int depth) {
        Require(depth < kMaxDepth, "it is nested too deeply");
        const ObjectId id = input.Int();
        // The id is taken before the body is read, so an object nested in this one cannot use it
        // again. `object` stays valid during the nested reads, since a map does not move its
        // elements.
        const auto [place, isNew] = objects.try_emplace(id);
        Require(isNew, "an id is used twice");
        Object& object = place->second;

        switch (record) {
            case Record::String:
                object = {.kind = Object::Kind::Text, .content = input.Text()};
                break;
            case Record::ArraySinglePrimitive:
                ReadBytes(object);
                break;
            case Record::BinaryArray:
                ReadArray(object, depth);
                break;
            case Record::ClassWithId:
                // The second id names an earlier object of the same class, not the class itself.
                ReadInstance(object, Get(input.Int(), Object::Kind::Instance).type, depth);
                break;
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
                ReadInstance(object, &ReadClass(record), depth);
                break;
            default:
                Require(false, "it holds an unknown record");
        }
        return id;
    }

    void ReadBytes(Object& object) {
        const std::size_t length = input.Count();
        Require(input.Byte<Primitive>() == Primitive::Byte, "an array holds other things than bytes");
        object = {.kind = Object::Kind::Bytes, .content = input.Bytes(length)};
    }

    void ReadArray(Object& object, int depth) {
        object.kind = Object::Kind::Array;
        Require(input.Byte<ArrayShape>() == ArrayShape::Single && input.Int() == 1, "an array is not flat");
        const std::size_t length = input.Count();
        Require(input.Byte<BinaryType>() == BinaryType::SystemClass, "an array holds other things than pairs");
        // The element class is passed over here, as `Read` checks the class of each pair.
        input.Text();
        for (std::size_t index = 0; index < length; ++index) {
            object.references.push_back(ReadReference(depth));
        }
    }

    const Class& ReadClass(Record record) {
        Class& type = classes.emplace_back(Class{.name = input.Text()});
        const std::size_t memberCount = input.Count();
        Require(memberCount <= kMaxMembers, "a class has too many members");
        type.members.resize(memberCount);
        // The format groups by field and not by member: all names, then all type tags, then the
        // details of each type. Hence three loops.
        for (Member& member : type.members) {
            member.name = input.Text();
        }
        for (Member& member : type.members) {
            member.type = input.Byte<BinaryType>();
        }
        for (const Member& member : type.members) {
            ReadTypeDetails(member.type);
        }
        if (record == Record::ClassWithMembersAndTypes) {
            input.Int();  // its library
        }
        return type;
    }

    // Takes what follows the tags for one member: nothing for text, otherwise a primitive's tag or
    // a class name. Exactly these bytes must go, or all later reads would be out of step.
    void ReadTypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::String:
                return;
            case BinaryType::Primitive:
                return Require(input.Byte<Primitive>() == Primitive::Int32, "a member is of an unknown type");
            case BinaryType::PrimitiveArray:
                return Require(input.Byte<Primitive>() == Primitive::Byte, "a member is of an unknown type");
            case BinaryType::SystemClass:
                input.Text();
                return;
            case BinaryType::Class:
                input.Text();
                input.Int();  // its library
                return;
        }
        // `Byte` casts any number to the enum, so tags that it does not list arrive here.
        Require(false, "a member is of an unknown type");
    }

    void ReadInstance(Object& object, const Class* type, int depth) {
        // An object being read is already filed, as an instance without a type. A record that
        // gives its own id as the model therefore passes `Get` and is caught only here.
        Require(type != nullptr, "an object borrows its class from itself");
        object.type = type;
        for (const Member& member : type->members) {
            if (member.type == BinaryType::Primitive) {
                input.Int();  // the dictionary's bookkeeping
                // The empty entry keeps `references` in step with `type->members`, on which
                // `MemberOf` depends.
                object.references.emplace_back();
            } else {
                object.references.push_back(ReadReference(depth));
            }
        }
    }

    Input input;
    ObjectId root = 0;
    // Objects hold pointers to these classes, and a deque leaves its elements in place as more are
    // added at the end.
    std::deque<Class> classes;
    std::map<ObjectId, Object> objects;
};

// None may mean a missing member, a null or a number. Of two members with one name the first
// counts.
std::optional<ObjectId> MemberOf(const Object& instance, std::string_view name) {
    for (std::size_t index = 0; index < instance.references.size(); ++index) {
        if (instance.type->members[index].name == name) {
            return instance.references[index];
        }
    }
    return std::nullopt;
}

}  // namespace

DataContainer Read(std::string_view stream) {
    const Graph graph(stream);
    const Object& root = graph.Instance(graph.Root(), kContainerClass);
    const Object& dictionary = graph.Instance(MemberOf(root, "table"), kDictionaryClass);

    DataContainer container;
    const std::optional<ObjectId> pairs = MemberOf(dictionary, "KeyValuePairs");
    if (!pairs) {
        return container;  // an empty dictionary is written without the array
    }

    std::size_t copied = 0;
    const auto copy = [&](const Object& owner, std::string_view member, Object::Kind kind) {
        const std::string_view content = graph.Get(MemberOf(owner, member), kind).content;
        copied += content.size();
        // Checked before the copy is made, over all entries together and with the keys included: a
        // stream of 1000 bytes may yield 16000.
        Require(copied <= stream.size() * kMaxGrowth, "its entries are out of proportion to its size");
        return std::string(content);
    };
    // A null element has no id, so `Instance` refuses it.
    for (const std::optional<ObjectId> id : graph.Get(pairs, Object::Kind::Array).references) {
        const Object& pair = graph.Instance(id, kPairClass);
        const Object& meta = graph.Instance(MemberOf(pair, "value"), kMetaClass);
        const std::string key = copy(pair, "key", Object::Kind::Text);
        Require(!container.table.contains(key), "two entries have one name");
        container.table[key] = {copy(meta, "name", Object::Kind::Text), copy(meta, "bytes", Object::Kind::Bytes)};
    }
    return container;
}

}  // namespace asteron::nrbf

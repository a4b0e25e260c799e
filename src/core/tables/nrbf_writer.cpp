/*
 * Writes a container as one stream: the fixed objects first, then the pairs, the metas and the
 * byte arrays, each group in the container's order. Ids are computed from an entry's index, so a
 * record can refer to an object that comes later. The first pair and the first meta carry their
 * class layout and the others point back to them, so index 0 must lead its group. An empty
 * container ends after the comparer.
 */
#include <type_traits>

#include <fmt/core.h>

#include "core/tables/nrbf.h"
#include "core/tables/nrbf_format.h"

namespace asteron::nrbf {
namespace {

constexpr std::string_view kLibrary = "Brontel.Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kStringArgument =
    "[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";

constexpr int kNoHeaders = -1;
constexpr int kRootId = 1;
constexpr int kLibraryId = 2;
constexpr int kDictionaryId = 3;
constexpr int kComparerId = 4;
constexpr int kPairsId = 5;
constexpr int kFirstEntryId = 6;

// The arguments share one outer pair of brackets and each has its own inside it; `kStringArgument`
// brings its pair along.
std::string WithEntryArguments(std::string_view generic) {
    return fmt::format("{}[{},[{}, {}]]", generic, kStringArgument, kMetaClass, kLibrary);
}

std::string ComparerClass() {
    return fmt::format("{}[{}]", kComparerClass, kStringArgument);
}

/// The capacity that a reader gives its dictionary: any number that holds the entries will do.
int HashSize(int count) {
    // Runs through 0, 3, 7, 15 and so on: four entries give 7.
    int size = 0;
    while (size < count) {
        size = size == 0 ? 3 : size * 2 + 1;
    }
    return size;
}

/// Writes the graph breadth first. Each `Put` lists a record's fields in the order of the format.
class Writer {
public:
    explicit Writer(const DataContainer& container)
        : container(container), count(static_cast<int>(container.table.size())) {}

    // Moves `stream` out at the end, so a writer serves for one call, which the `&&` ties to a
    // temporary.
    std::string Write() && {
        Put(Record::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(Record::Library, kLibraryId, kLibrary);
        PutRoot();
        PutDictionary();
        // It has no members, but both forms of the dictionary refer to it.
        Put(Record::SystemClassWithMembersAndTypes, kComparerId, ComparerClass(), 0);
        if (count > 0) {
            Put(Record::BinaryArray, kPairsId, ArrayShape::Single, 1, count);
            Put(BinaryType::SystemClass, WithEntryArguments(kPairClass));
        }
        // The pairs are the elements of the array, so they must follow its head directly. The
        // metas and bytes stand outside it.
        ForEachEntry(&Writer::PutPair);
        ForEachEntry(&Writer::PutMeta);
        ForEachEntry(&Writer::PutBytes);
        Put(Record::MessageEnd);
        return std::move(stream);
    }

private:
    /// A pair is a value that nothing refers to, which a negative id marks.
    static int PairId(int index) { return -(kFirstEntryId + 3 * index); }
    // With two entries the pairs are -6 and -9, the keys 7 and 10, the metas 8 and 11, the names
    // 12 and 14, and the bytes 13 and 15, so no id occurs twice.
    static int KeyId(int index) { return kFirstEntryId + 3 * index + 1; }
    static int MetaId(int index) { return kFirstEntryId + 3 * index + 2; }
    int NameId(int index) const { return kFirstEntryId + 3 * count + 2 * index; }
    int BytesId(int index) const { return NameId(index) + 1; }

    void ForEachEntry(void (Writer::*put)(int, const std::string&, const DataMeta&)) {
        int index = 0;
        for (const auto& [key, meta] : container.table) {
            (this->*put)(index++, key, meta);
        }
    }

    void PutRoot() {
        Put(Record::ClassWithMembersAndTypes, kRootId, kContainerClass, 1, "table");
        Put(BinaryType::SystemClass, WithEntryArguments(kDictionaryClass), kLibraryId);
        Put(Record::MemberReference, kDictionaryId);
    }

    void PutDictionary() {
        // A class record goes on with the member count, the names, the type tags, the details of
        // the types and then the values, which the calls below follow.
        Put(Record::SystemClassWithMembersAndTypes, kDictionaryId, WithEntryArguments(kDictionaryClass));
        // Without entries no array is written, so the member that would refer to it is left out as
        // well.
        if (count == 0) {
            Put(3, "Version", "Comparer", "HashSize");
            Put(BinaryType::Primitive, BinaryType::SystemClass, BinaryType::Primitive);
            Put(Primitive::Int32, ComparerClass(), Primitive::Int32);
            Put(0, Record::MemberReference, kComparerId, 0);
            return;
        }
        Put(4, "Version", "Comparer", "HashSize", "KeyValuePairs");
        Put(BinaryType::Primitive, BinaryType::SystemClass, BinaryType::Primitive, BinaryType::SystemClass);
        Put(Primitive::Int32, ComparerClass(), Primitive::Int32, WithEntryArguments(kPairClass) + "[]");
        Put(count, Record::MemberReference, kComparerId, HashSize(count), Record::MemberReference, kPairsId);
    }

    void PutPair(int index, const std::string& key, const DataMeta&) {
        if (index == 0) {
            Put(Record::SystemClassWithMembersAndTypes, PairId(0), WithEntryArguments(kPairClass), 2, "key", "value");
            // Text has no type details, so the class name and library id both describe `value`. In
            // `PutMeta` the id at the same place is the library of the class itself, which this
            // record kind does not state.
            Put(BinaryType::String, BinaryType::Class, kMetaClass, kLibraryId);
        } else {
            // The pair's own id comes first, then that of the pair whose layout it shares.
            Put(Record::ClassWithId, PairId(index), PairId(0));
        }
        Put(Record::String, KeyId(index), key);
        Put(Record::MemberReference, MetaId(index));
    }

    void PutMeta(int index, const std::string& key, const DataMeta& meta) {
        if (index == 0) {
            Put(Record::ClassWithMembersAndTypes, MetaId(0), kMetaClass, 2, "name", "bytes");
            Put(BinaryType::String, BinaryType::PrimitiveArray, Primitive::Byte, kLibraryId);
        } else {
            Put(Record::ClassWithId, MetaId(index), MetaId(0));
        }
        // An equal name refers to the text that `PutPair` has already written; entries from
        // `DataBuilder::Build` are of this kind.
        if (meta.name == key) {
            Put(Record::MemberReference, KeyId(index));
        } else {
            Put(Record::String, NameId(index), meta.name);
        }
        Put(Record::MemberReference, BytesId(index));
    }

    void PutBytes(int index, const std::string&, const DataMeta& meta) {
        Put(Record::ArraySinglePrimitive, BytesId(index), static_cast<int>(meta.bytes.size()), Primitive::Byte);
        // Appended directly, since `PutField` would put a second length in front.
        stream += meta.bytes;
    }

    // The type of an argument decides its form: an enum takes one byte, an `int` four, and a text
    // its length and its letters. Changing a constant's type changes the stream.
    template <class... Fields>
    void Put(const Fields&... fields) {
        (PutField(fields), ...);
    }

    template <class Tag>
        requires std::is_enum_v<Tag>
    void PutField(Tag tag) {
        stream += static_cast<char>(tag);
    }

    void PutField(int number) {
        // The lowest byte goes first: 300 becomes 2C 01 00 00, and -6 becomes FA FF FF FF.
        for (int shift = 0; shift < 32; shift += 8) {
            stream += static_cast<char>(number >> shift);
        }
    }

    void PutField(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits to a byte, lowest first, with the high bit set while more follow: 300 becomes
        // AC 02. The cast drops the bits above the byte.
        for (; length >= 0x80; length >>= 7) {
            stream += static_cast<char>(length | 0x80);
        }
        stream += static_cast<char>(length);
        stream += text;
    }

    const DataContainer& container;
    const int count;
    std::string stream;
};

}  // namespace

std::string Write(const DataContainer& container) {
    return Writer(container).Write();
}

}  // namespace asteron::nrbf

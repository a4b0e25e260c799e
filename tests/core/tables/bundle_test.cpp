/*
 * Checks that bundles, masked containers of named byte entries, are read and written just like
 * stored reference files. Samples are opened and rewritten, cut or damaged bytes are fed in, and
 * the masking stream is driven by itself; the last tests go through files on disk, up to loading
 * rows into a store. Writer and reader must use the same key.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "core/schema/rows/general.h"
#include "core/tables/data_builder.h"
#include "core/tables/table_bundles.h"
#include "core/tables/xor_swap_stream.h"
#include "tests/support/vectors.h"

namespace asteron {
namespace {

using namespace std::string_literals;

std::string Sample(const std::string& file) {
    return Files::Read(Paths::Project() / "tests/data/bundles" / file);
}

TEST(Bundles, ReferenceBundlesOpenWithTheirDigests) {
    // Columns of a row: file, key, entry name, entry length in bytes, digest of those bytes.
    for (const auto& row : ReadVectors("bundles.tsv")) {
        const DataContainer container = DataBuilder::Deserialize(Sample(row[0]), ParseInt(row[1]));
        const DataMeta& entry = container.table.at(row[2]);
        EXPECT_EQ(entry.name, row[2]);
        EXPECT_EQ(std::ssize(entry.bytes), ParseInt(row[3]));
        EXPECT_EQ(TableBundles::Digest(entry.bytes), row[4]);
    }
}

TEST(Bundles, AreWrittenByteForByteLikeTheReference) {
    for (const auto& [file, key] :
         {std::pair{"Language.bytes", 204}, {"Unmasked.bytes", 256}, {"NoEntries.bytes", 7}}) {
        EXPECT_TRUE(DataBuilder::Serialize(DataBuilder::Deserialize(Sample(file), key), key) == Sample(file)) << file;
    }
    // This one shares a byte array between two entries, which the writer does not; all before that is the same.
    const std::string several = Sample("Several.bytes");
    const DataContainer container = DataBuilder::Deserialize(several, 511);
    const std::string written = DataBuilder::Serialize(container, 511);
    EXPECT_TRUE(written.substr(0, 2000) == several.substr(0, 2000));
    EXPECT_TRUE(DataBuilder::Deserialize(written, 511).table == container.table);
}

TEST(Bundles, AnythingButAWholeContainerIsRefused) {
    const std::string good = TableBundles::Pack("name", "text", 0);
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_THROW(DataBuilder::Deserialize(good.substr(0, length), 0), std::runtime_error) << length;
    }
    EXPECT_THROW(DataBuilder::Deserialize(good, 1), std::runtime_error);

    // The s suffix keeps the zero bytes; a plain literal would end at the first one. The four
    // bytes ahead of the text's own marker are its length, low byte first: 4 becomes 2147483647 or
    // -1.
    const std::pair<std::string, std::string> damage[] = {
        {"DataContainer", "EvilContainer"},
        {"\x04\0\0\0\x02text"s, "\xff\xff\xff\x7f\x02text"s},  // a huge length
        {"\x04\0\0\0\x02text"s, "\xff\xff\xff\xff\x02text"s},  // a negative one
        {"\x09\x0a\0\0\0"s, "\x09\x63\0\0\0"s},                // bytes that do not exist
        {"\x09\x0a\0\0\0"s, "\x09\x01\0\0\0"s},                // the root as its own bytes
    };
    for (const auto& [from, to] : damage) {
        EXPECT_THROW(DataBuilder::Deserialize(Replace(good, from, to), 0), std::runtime_error);
    }
}

TEST(Bundles, TheMaskingStreamTakesAnyPieces) {
    std::stringbuf inner;
    // Each byte is xored with the low byte of the key, here 0xFF: 'b', 0x62, becomes 0x9d and 0xff
    // becomes zero.
    XORSwapStream masking(inner, 0x1FF);
    std::iostream stream(&masking);
    // The literal is split because \xffbc would be read as a single hex escape.
    stream << "\xff"
              "bc"
           << '\0';
    EXPECT_EQ(inner.str(), "\0\x9d\x9c\xff"s);

    // The byte 0xFF must come back as 255, not as -1, which would pass for the end of the stream.
    EXPECT_EQ(stream.get(), 0xFF);
    std::string buffer = "......";
    // Asks for five bytes where three are left: b, c and zero arrive, and the last two dots stay.
    stream.read(buffer.data() + 1, 5);
    EXPECT_EQ(buffer, ".bc\0.."s);
}

TEST(Bundles, BuildNamesEntriesAfterTheirFiles) {
    const std::filesystem::path files[] = {Paths::Data() / "Stage.csv", Paths::Data() / "old/Stage.txt"};
    Files::Write(files[0], "new");
    Files::Write(files[1], "old");
    const auto output = Paths::Data() / "out.bytes";
    DataBuilder::Build(std::span(files, 1), output);
    EXPECT_EQ(DataBuilder::Deserialize(Files::Read(output)).table.at("Stage").bytes, "new");
    // Both files would give an entry named Stage, so the build is refused.
    EXPECT_THROW(DataBuilder::Build(files, output), FileError);
}

TEST(TableBundles, ASavedBundleIsCurrentWhileItOpensAndItsTextMatches) {
    using namespace TableBundles;
    DataBuilder::key = 9;
    const std::string text = "-\n-\n-\n-\n-\nid,kr\nhello,안녕";
    const Version published[] = {{"Language", Digest(text)}};
    const Version listed = ReadVersions(PackVersions(published, 9)).at(0);
    DataStore store;

    EXPECT_FALSE(IsCurrent(listed));
    EXPECT_THROW(Load(store, RowTypeOf<TextData>()), FileError);
    // Each stale bundle fails on one point: the digest, the key, then the entry name.
    for (const std::string& stale : {Pack("Language", "older", 9), Pack("Language", text, 8), Pack("Other", text, 9)}) {
        Save("Language", stale);
        EXPECT_FALSE(IsCurrent(listed));
    }
    // The file now on disk has no Language entry. That yields no rows but does not throw, unlike
    // the missing file above.
    Load(store, RowTypeOf<TextData>());
    EXPECT_EQ(store.Count<TextData>(), 0u);

    Save("Language", Pack("Language", text, 9));
    EXPECT_TRUE(IsCurrent(listed));
    EXPECT_FALSE(IsCurrent({listed.file, ToUpper(listed.version)}));
    Load(store, RowTypeOf<TextData>());
    EXPECT_EQ(store.Get<TextData>("hello")->kr, "안녕");
}

TEST(TableBundles, ANameFromTheServerCannotLeaveTheDataFolder) {
    // Joining an absolute path to a folder discards the folder, so that form needs refusing as
    // much as the dots do.
    for (const char* name : {"../Stage", "/etc/Stage", ""}) {
        EXPECT_THROW(TableBundles::Save(name, "x"), std::invalid_argument) << name;
    }
}

}  // namespace
}  // namespace asteron

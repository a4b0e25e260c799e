/*
 * Follows a content table from CSV text to typed rows. The parser tests settle how text splits
 * into records and cells; the loading tests turn such records into rows of a store, and the
 * gathering tests join several files into one text for the loader. The last two tests concern a
 * separate reader with rules of its own.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "core/tables/csv_parser.h"
#include "core/tables/csv_reader.h"
#include "core/tables/table_files.h"
#include "core/tables/table_loader.h"

namespace asteron {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;

// Holds five records, since the blank line, the line of spaces and the lone empty quoted cell do
// not count. A header appended to this is therefore the sixth record.
const std::string kFree = "1\n2\n\n  \n\"\"\n3\n4\n5\n";

TEST(CsvParser, SplitsRecordsAndCells) {
    // A quote opens a quoted stretch only while its cell is still empty; later it is an ordinary
    // character. Outside quotes, leading blanks go and trailing ones stay. A quote left open runs
    // to the end of the text.
    const std::pair<std::string, std::vector<CsvRecord>> cases[] = {
        {"a,b\r\na,\n,a", {{"a", "b"}, {"a", ""}, {"", "a"}}},
        {R"("a,b","say ""hi""","""")", {{"a,b", "say \"hi\"", "\""}}},
        {R"("ab"cd"e,a"b,"" "c,d")", {{"abcd\"e", "a\"b", "c,d"}}},
        {" \t\u3000a ,\r b\rc,\" d\"", {{"a ", "b\rc", " d"}}},
        {"\"a\r\nb\nc\",d", {{"a\r\nb\nc", "d"}}},
        {"\n \r\n\"\"\n,\n", {{"", ""}}},
        {"a,\"open\nb,c", {{"a", "open\nb,c"}}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<CsvRecord> records;
        CsvParser parser = CsvParser::Parse(text);
        while (const auto record = parser.Next()) {
            records.push_back(*record);
        }
        EXPECT_EQ(records, expected) << text;
    }
}

TEST(CsvParser, AWideRecordLeavesTheRecordsAfterItTheirOwnSize) {
    // Sized like the widest record before it, every later line would cost that width: two megabytes of commas and
    // short lines took five seconds to read instead of a fifth of one.
    constexpr std::size_t kWide = 10000;
    const std::string text = std::string(kWide - 1, ',') + "\n\na\nb\n";
    CsvParser parser = CsvParser::Parse(text);
    EXPECT_EQ(parser.Next()->size(), kWide);
    EXPECT_EQ(parser.Next(), CsvRecord{"a"});
    EXPECT_LT(parser.Next()->capacity(), kWide);
}

TEST(LoadTable, FillsFieldsByColumnName) {
    DataStore store;
    // MAX_WAVE fills max_wave despite its case. The record without an id is skipped with no fault,
    // though its array is not one, and the last record may end early.
    EXPECT_THAT(LoadTable(store, RowTypeOf<StageData>(),
                          kFree + "id,note,reward_dia,map_anchor_pos,MAX_WAVE\n"
                                  "1,x,\"[1, 2, 3]\",\"(4, 5)\",6\n"
                                  ",skipped,not an array\n"
                                  "2,short"),
                IsEmpty());
    const auto stage = store.Get<StageData>("1");
    EXPECT_THAT(stage->reward_dia, ElementsAre(1, 2, 3));
    EXPECT_EQ(stage->map_anchor_pos, (Vector2{4, 5}));
    EXPECT_EQ(stage->max_wave, 6);
    EXPECT_EQ(store.Count<StageData>(), 2u);
}

TEST(LoadTable, ABadRecordCostsOnlyItself) {
    DataStore store;
    // A number cell that is present but blank is a fault, whereas a record that ends before the
    // cell, as in the test above, is not.
    const auto faults = LoadTable(store, RowTypeOf<StageData>(),
                                  kFree + "id,max_wave,reward_dia\nempty,,[]\ncut,1,\"[1\"\nsurplus,1,[],x\ngood,1,[]");
    EXPECT_THAT(faults, ElementsAre(HasSubstr("\"empty\": max_wave"), HasSubstr("\"cut\""), HasSubstr("\"surplus\"")));
    EXPECT_EQ(store.Count<StageData>(), 1u);

    EXPECT_THAT(LoadTable(store, RowTypeOf<StageData>(), kFree), IsEmpty());
    // A column named twice spoils the whole table, so this throws instead of listing a fault.
    EXPECT_THROW(LoadTable(store, RowTypeOf<StageData>(), kFree + "id,id"), std::runtime_error);
}

TEST(GatherTable, JoinsTheFilesOfEveryFolder) {
    const std::filesystem::path folders[] = {Paths::Data() / "kept", Paths::Data() / "made"};
    DataStore store;
    EXPECT_THAT(LoadTable(store, RowTypeOf<TextData>(), GatherTable("Language", folders)), IsEmpty());

    Files::Write(folders[0] / "Language.csv", kFree + "id,kr\na,1");
    Files::Write(folders[0] / "Language/shop.csv", kFree + "id,kr,en\nb,\"2\n2\",two\n");
    Files::Write(folders[1] / "Language/stages.csv", kFree + "id,kr\r\nc,3\r\n");
    EXPECT_THAT(LoadTable(store, RowTypeOf<TextData>(), GatherTable("Language", folders)), IsEmpty());
    EXPECT_EQ(store.Get<TextData>("a")->kr, "1");
    EXPECT_EQ(store.Get<TextData>("b")->en, "two");
    EXPECT_EQ(store.Get<TextData>("c")->kr, "3");

    // Headers may differ in length, id,kr beside id,kr,en, but not in order. The check applies
    // even to a file without rows.
    Files::Write(folders[1] / "Language/swapped.csv", kFree + "kr,id\n");
    EXPECT_THAT([&] { GatherTable("Language", folders); }, ThrowsMessage<FileError>(HasSubstr("swapped.csv")));
}

TEST(GatherTable, EverySampleTableLoads) {
    DataStore store;
    LoadContentTables(store);
    EXPECT_GT(store.Count<TextData>(), 0u);
}

TEST(CSVReader, TypesAndCleansCells) {
    using CSVReader::Value;
    // Cells are stored in column order, so the second a column replaces 7 with last; the first
    // record is too short for that and keeps 1. The record with an empty first cell is left out.
    EXPECT_THAT(CSVReader::ReadText("a,b,c,a\n\r1,2.5,\"x,\\y\"\r\r,skipped\n7,,z,last,surplus"),
                ElementsAre(ElementsAre(Pair("a", Value(1)), Pair("b", Value(2.5f)), Pair("c", Value("x,y"))),
                            ElementsAre(Pair("a", Value("last")), Pair("b", Value("")), Pair("c", Value("z")))));
}

TEST(CSVReader, CountsBlankLinesBeforeTheSixthLineHeader) {
    std::vector<std::string> built;
    const auto add = [](std::string& text, const std::string& name, const std::string& cell) { text += name + cell; };
    // Each record starts from a fresh ">", and only cells that are present are added, so the short
    // record gives ">x3". Blank lines do count here.
    for (const std::string& text : CSVReader::Parse("\n\n\n\n\nx,y\n1,2\n3", [] { return std::string(">"); }, add)) {
        built.push_back(text);
    }
    EXPECT_THAT(built, ElementsAre(">x1y2", ">x3"));
}

}  // namespace
}  // namespace asteron

/*
 * Tests the store that keeps rows by type and id, and the dictionary with several keys. Server
 * answers enter through SetRows, which finds the table by its name in the answer; single rows
 * enter through Put and SetData. Lookups hand out shared handles, and All keeps the order in which
 * ids first arrived. The tests fix what happens to empty, repeated, broken and removed rows.
 */
#include "core/store/data_store.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "core/schema/record_layout.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/store/multi_key_dictionary.h"

namespace asteron {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> HeroIds(const DataStore& store) {
    std::vector<std::string> ids;
    for (const auto& hero : store.All<PlayerCharacterData>()) {
        ids.push_back(hero->id);
    }
    return ids;
}

TEST(DataStore, StoresWhatAnAnswerCarriesUnderDataNames) {
    DataStore store;
    store.SetRows(Json::Parse(R"({"result": "true", "get_playerchip": null,
        "get_playerchar": [{"id": "b", "level": 1}, {"id": "a"}, null, {"id": ""}, {"id": "b", "level": 2}],
        "get_player_pet_preset": {"id": "x", "num": 0}, "ItemTypeData": [{"id": "PET"}]})"));
    // The null row and the one with an empty id are skipped. The second "b" replaces the first but
    // keeps its place in front of "a".
    EXPECT_THAT(HeroIds(store), ElementsAre("b", "a"));
    EXPECT_EQ(store.Get<PlayerCharacterData>("b")->level, 2);
    // A single object is taken like a list of one. This table is keyed by num, so the row is found
    // under "0" and not under its id "x".
    EXPECT_EQ(store.Get<PlayerPetPresetData>("0")->id, "x");
    EXPECT_TRUE(store.Find<ItemTypeData>("pet"));
    EXPECT_FALSE(store.IsLoaded<PlayerChipData>()) << "a null answer has not come in";

    store.Clear();
    EXPECT_FALSE(store.Find<PlayerCharacterData>("a"));
    // Clearing forgets that a table has come in, not just its rows.
    EXPECT_FALSE(store.IsLoaded<PlayerCharacterData>());
    store.SetRows(Json::Parse(R"({"get_playerchar": [], "get_playerbuff": {"id": ""}})"));
    // An empty list counts as loaded, and so does a row that is skipped for its empty id; a null
    // answer does not.
    EXPECT_TRUE(store.IsLoaded<PlayerCharacterData>()) << "an account may own none";
    EXPECT_TRUE(store.IsLoaded<PlayerBuffData>());
}

TEST(DataStore, ARowThatDoesNotConvertEndsTheAnswer) {
    DataStore store;
    const Json answer = Json::Parse(R"({"get_playerchar": [{"id": "a"}, {"id": "b", "level": "x"}, {"id": "c"}]})");
    EXPECT_THAT([&] { store.SetRows(answer); },
                ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr("get_playerchar"), HasSubstr("level"))));
    // The rows are stored one by one with no rollback: "a" stays, "b" fails and "c" is not
    // reached.
    EXPECT_THAT(HeroIds(store), ElementsAre("a"));
}

TEST(DataStore, HandlesShareARowUntilItIsReplaced) {
    DataStore store;
    const auto first = store.Put(PlayerCharacterData{.id = "a", .level = 1});
    first->level = 2;
    EXPECT_EQ(store.Get<PlayerCharacterData>("a")->level, 2);
    store.Put(PlayerCharacterData{.id = "a", .level = 9});
    // Put exchanges the stored row instead of writing into it, so an older handle goes on showing
    // the old values. Code that holds a handle must fetch it again after an update.
    EXPECT_EQ(first->level, 2);
    EXPECT_EQ(store.Get<PlayerCharacterData>("a")->level, 9);
}

TEST(DataStore, AMissingRowSaysWhatWasMissing) {
    const DataStore store;
    EXPECT_THAT([&] { store.Get<CharacterData>("42"); },
                ThrowsMessage<std::out_of_range>(AllOf(HasSubstr("CharacterData"), HasSubstr("42"))));
    // Find itself does not throw for a missing row; using its empty handle does, and the error
    // names the row type.
    EXPECT_THAT([&] { return store.Find<CharacterData>("42")->grade; },
                ThrowsMessage<std::logic_error>(HasSubstr("CharacterData")));
}

TEST(DataStore, RemovingARowKeepsTheOthersInOrderAndFindable) {
    DataStore store;
    for (const char* id : {"a", "b", "c"}) {
        store.Put(PlayerCharacterData{.id = id});
    }
    store.Remove<PlayerCharacterData>("a");
    store.Put(PlayerCharacterData{.id = "a"});
    // A row that was removed and put back goes to the end; it does not regain its old place.
    EXPECT_THAT(HeroIds(store), ElementsAre("b", "c", "a"));
    // Removing "a" moves the others forward, so this would fail if the lookup still used their old
    // positions.
    EXPECT_EQ(store.Get<PlayerCharacterData>("c")->id, "c");
}

TEST(DataStore, EveryRowTypeReadsWhatItWrites) {
    for (const RowType& type : RowTypes()) {
        Json row = type.layout->Write(type.make().get());
        for (auto& [field, value] : row.EditMembers()) {
            // Blank fields are filled with 1, which converts to texts and numbers alike. The key
            // is then not empty, so the row is not skipped, and a field lost on the way shows up
            // as a difference.
            if (value == Json("") || value == Json(0)) {
                value = 1;
            }
        }
        DataStore first;
        first.SetData(type, row);
        // Must hold before the comparison, since two empty tables would be equal too.
        ASSERT_EQ(first.Rows(type).size(), 1u) << type.dataName;
        DataStore second;
        second.SetRows(Json::Object({{std::string(type.dataName), first.TableJson(type)}}));
        EXPECT_EQ(second.TableJson(type), first.TableJson(type)) << type.dataName;
    }
}

TEST(MultiKeyDictionary, ReplacesValuesAndGroupsThemByTheFirstKey) {
    MultiKeyDictionary<char, int, std::string> values;
    values.Add('B', 2, "old");
    values.Add('A', 1, "y");
    values.Add('B', 1, "z");
    values.Add('B', 2, "x");
    // Groups come in the order their first key was added, so B stands before A. Within B, the new
    // value for 2 takes the place of "old", ahead of the later 1.
    EXPECT_THAT(values.Values(), ElementsAre("x", "z", "y"));
    EXPECT_FALSE(values.ContainsKey('A', 2));
    EXPECT_THROW(values.Get('A', 2), std::out_of_range);
}

TEST(MultiKeyDictionary, WithThreeKeysOnlyAMissingFirstKeyReadsAsEmpty) {
    MultiKeyDictionary<int, int, int, int> values;
    EXPECT_EQ(values.Get(1, 2, 3), 0);
    values.Add(1, 2, 3, 7);
    // The earlier read of a missing key left no entry behind.
    EXPECT_THAT(values.Values(), ElementsAre(7));
    EXPECT_TRUE(values.ContainsKey(1, 2, 3));
    // Once the first key exists, a missing later key is an error and no longer reads as 0.
    EXPECT_THROW(values.Get(1, 2, 4), std::out_of_range);
}

}  // namespace
}  // namespace asteron

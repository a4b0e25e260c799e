/*
 * Pins down how records are read from JSON and written back. Reading is lenient about the form of
 * a scalar but strict about its range, and an error names the field at fault. Most tests feed a
 * small text to FromJsonText and look at single fields; the writing tests compare the dumped JSON,
 * where field order and number form count as well.
 */
#include "core/schema/json_convert.h"

#include <gmock/gmock.h>

#include "core/schema/records/battle.h"
#include "core/schema/records/story.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/shop.h"

namespace asteron {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Also shows that keys and enumerator names match in any case here, that an enumerator may come as
// its number, that unknown keys are skipped and that null reads as an empty text.
TEST(JsonConvert, ScalarsMayArriveAsTextsAndTextsAsScalars) {
    const auto product = FromJsonText<ShopData>(R"({"key": 12, "display": "True", "PRIORITY": "-3", "icon_scale": "1.5",
        "reward_type": "CURRENCY", "cost_type": 17, "icon_atlas_type": "4", "prize": null, "unknown": [1],
        "reward_amount": 123456789012345678901234567890, "cost_amount": "-5"})");
    EXPECT_EQ(product.key, "12");
    EXPECT_TRUE(product.display);
    EXPECT_EQ(product.priority, -3);
    EXPECT_EQ(product.icon_scale, 1.5f);
    EXPECT_EQ(product.reward_type, E::ItemType::currency);
    EXPECT_EQ(product.cost_type, E::ItemType::iap);
    EXPECT_EQ(product.icon_atlas_type, E::AtlasType::ShopUI);
    EXPECT_EQ(product.prize, "");
    EXPECT_EQ(product.reward_amount.ToString(), "123456789012345678901234567890");
    EXPECT_EQ(product.cost_amount, -5);
}

TEST(JsonConvert, AValueThatDoesNotFitNamesItsField) {
    // Null is refused for flags and numbers, although a text field takes it. 2147483648 is one
    // more than a 32-bit int holds, 1e300 is too big for a float and 1e400 even for a double.
    const std::pair<std::string, std::string> misfits[] = {
        {"display", R"("yes")"},   {"display", "null"},      {"priority", R"("")"},     {"priority", "2147483648"},
        {"priority", "null"},      {"icon_scale", R"("x")"}, {"reward_type", R"("x")"}, {"reward_amount", "1.5"},
        {"reward_amount", "null"}, {"key", "[1]"},           {"icon_scale", "1e300"},   {"icon_scale", "-1e39"},
        {"icon_scale", "1e400"},
    };
    for (const auto& [field, value] : misfits) {
        EXPECT_THAT([&] { FromJsonText<ShopData>("{\"" + field + "\":" + value + "}"); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(field)))
            << value;
    }
    // A bare value has no field to name, so only the type of the exception is checked.
    EXPECT_THROW(FromJsonText<double>("-1e400"), std::invalid_argument);
    EXPECT_THROW(FromJsonText<StageData>(R"({"reward_dia": "1"})"), std::invalid_argument);
    EXPECT_THROW(FromJsonText<StageData>("[]"), std::invalid_argument);
}

TEST(JsonConvert, VectorsTravelAsText) {
    // Brackets are optional, commas or spaces separate the parts, and a part too many is ignored.
    for (const char* text : {"(1.5, -2)", "1.5,-2", "1.5  -2", "(1.5, -2, 9)"}) {
        EXPECT_EQ(FromJson<Vector2>(text), (Vector2{1.5f, -2})) << text;
    }
    // Parts that are left out become 0.
    EXPECT_EQ(FromJson<Vector3>("(4)"), Vector3(4, 0, 0));
    // Writing rounds to one decimal, so 2.26 comes back as 2.3 and a round trip may lose
    // precision.
    EXPECT_EQ(ToJson(Vector3(1, 2.26f, 3)), Json("(1.0, 2.3, 3.0)"));
    EXPECT_THROW(FromJson<Vector2>(Json()), std::invalid_argument);
    EXPECT_THROW(FromJson<Vector2>("(1, x)"), std::invalid_argument);
}

TEST(JsonConvert, WritesFieldsInOrderWithEnumerationsAsNumbers) {
    // The amount, 10 to the power of 20, does not fit in 64 bits and must still be written as a
    // plain number.
    const std::string drop =
        R"({"reward_type":3,"reward_value":"a","reward_amount":100000000000000000000,"item_key":""})";
    const std::string enemy =
        R"({"priority":1,"id":"7","level":2,"drop_items":[)" + drop + R"(],"drop_pass_item":)" + drop + "}";
    // Comparing the whole text checks the order of the fields along with their values.
    EXPECT_EQ(ToJson(FromJsonText<S::NetMonsterStruct>(enemy)).Dump(), enemy);
}

TEST(JsonConvert, TheAccountKeepsFieldsOfBothItsLists) {
    const Json written = ToJson(FromJsonText<PlayerInfoData>(
        R"({"pid": "p", "potion_end_datetime": "2026-01-02T03:04:05", "buff_time_item": [{"buff_type": "gold"}]})"));
    // Three keys went in, so this also shows that fields absent from the input are written.
    EXPECT_EQ(written.Size(), 57u);
    EXPECT_EQ(written["pid"], Json("p"));
    // Dates may arrive with a T in the middle but leave with a space.
    EXPECT_EQ(written["potion_end_datetime"], Json("2026-01-02 03:04:05"));
    EXPECT_EQ(written["buff_time_item"][0]["buff_type"], Json("gold"));
}

TEST(JsonConvert, NumberedFieldsHaveAKeyEach) {
    // The slots end at 75: a key beyond that is dropped like any unknown one, while asking for it
    // by number throws.
    auto lab = FromJsonText<PlayerAmpleInfoData>(R"({"slot_0": "a", "slot_75": "z", "slot_76": "beyond"})");
    EXPECT_EQ(lab.GetSlotProbID(0), "a");
    EXPECT_EQ(lab.GetSlotProbID(75), "z");
    EXPECT_THROW(lab.GetSlotProbID(76), std::out_of_range);
    lab.SetSlotProbID(40, "m");
    EXPECT_EQ(ToJson(lab)["slot_40"], Json("m"));
}

TEST(JsonConvert, StoryScriptsMatchKeysExactly) {
    const auto story = FromJsonText<S::StoryStruct>(
        R"({"battle_start_charactor_controllers": ["a", "b"], "battle_enemies": [{"id": "1", "LEVEL": 9}]})");
    EXPECT_THAT(story.battle_start_charactor_controllers, ElementsAre("a", "b"));
    // "LEVEL" is not taken for "level" in a story, so the field keeps its default of 0, unlike
    // "PRIORITY" in the shop row above.
    EXPECT_EQ(story.battle_enemies.at(0).level, 0);
}

}  // namespace
}  // namespace asteron

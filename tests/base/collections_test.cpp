/*
 * Checks the order that OrderedMap keeps and the bounds and repeatability of RandomSource.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/ordered_map.h"
#include "base/random.h"

namespace asteron {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, KeepsTheOrderOfFirstInsertionAndCopiesAreIndependent) {
    OrderedMap<std::string, int> map = {{"c", 1}, {"a", 2}, {"b", 3}};
    OrderedMap<std::string, int> copy = map;
    map["c"] = 4;
    // Assigning to c keeps its place, but erasing a and adding it again moves it to the end.
    map.erase("a");
    map["a"] = 5;
    copy.at("b") = 6;
    EXPECT_THAT(map.Keys(), ElementsAre("c", "b", "a"));
    EXPECT_THAT(map.Values(), ElementsAre(4, 3, 5));
    EXPECT_THAT(copy.Values(), ElementsAre(1, 2, 6));
}

TEST(Random, RangesKeepTheirBoundsAndASeedRepeats) {
    RandomSource source(7);
    RandomSource twin(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(source.Range(-1, 2));
        // Stands in for the whole-number draw above, so that both sources have advanced equally
        // before their real numbers are compared.
        twin.Next();
        const float real = source.Range(2.0f, 3.0f);
        EXPECT_TRUE(real >= 2 && real <= 3);
        EXPECT_EQ(real, twin.Range(2.0f, 3.0f));
    }
    // The upper bound of a whole-number range is excluded.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(source.Range(4, 4), 4);
}

}  // namespace
}  // namespace asteron

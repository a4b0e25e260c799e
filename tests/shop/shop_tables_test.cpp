// What the shop's screens take for granted of the tables that ship with the game.
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/enum_names.h"
#include "core/rules/gacha_rules.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/passes.h"
#include "core/schema/rows/pets.h"
#include "core/schema/rows/shop.h"
#include "core/store/rows.h"
#include "tests/support/content_tables.h"

namespace asteron {
namespace {

// The test looks up ids 0 to 170, so the rows must be numbered without a gap; extra rows above 170
// go unnoticed.
constexpr int kEquipOddsRows = 171;
// Steps are numbered from zero: rows "0", "1" and "2" must exist.
constexpr int kPetExchangeSteps = 3;
// This is a minimum for a gacha card; more rows than buttons also pass.
constexpr size_t kCardButtons = 3;

using ShopTables = ContentTablesTest;

// A page shows one step of each sub-category, so products that share one are the steps of a single chain.
TEST_F(ShopTables, ProductsThatShareASubCategoryAreTheStepsOfOneChain) {
    std::map<std::string, std::set<std::string>> pages;
    // Keeps the priorities seen so far in a chain, so that a second product with the same priority
    // is caught.
    std::map<std::string, std::set<int>> steps;
    for (const auto& product : RowsWhere<ShopData>([](const ShopData& row) {
             return row.display && row.popup_type == EnumName(E::ShopType::SHOP) && row.category != "COSTUME";
         })) {
        EXPECT_FALSE(product->sub_category.empty()) << product->key;
        pages[product->sub_category].insert(product->category);
        // insert().second is false for a value already in the set: two products of one
        // sub-category that both have priority 2 fail here, since their order in the chain would
        // be undecided.
        EXPECT_TRUE(steps[product->sub_category].insert(product->sub_category_priority).second) << product->key;
    }
    // Without this check a filter that matched no product would let the loop below pass without
    // testing anything.
    EXPECT_GT(pages.size(), 1u);
    for (const auto& [chain, categories] : pages) {
        EXPECT_EQ(categories.size(), 1u) << chain;
    }
}

TEST_F(ShopTables, EveryPassIsSoldAndEveryGachaCardHasItsButtons) {
    // A pass counts as sold when some shop row names its key as the reward, whatever the row's
    // price or visibility.
    const auto isSold = [](const std::string& pass) {
        return static_cast<bool>(FindRowIf<ShopData>([&](const ShopData& row) { return row.reward_value == pass; }));
    };
    // Event passes must exist, while the special ones below may be absent, as an empty table there
    // passes.
    EXPECT_THAT(AllRows<PassEventInfoData>(), testing::Not(testing::IsEmpty()));
    for (const auto& pass : AllRows<PassEventInfoData>()) {
        EXPECT_TRUE(isSold(pass->key)) << pass->key;
    }
    for (const auto& pass : AllRows<PassSpecialEventInfoData>()) {
        EXPECT_TRUE(isSold(pass->key)) << pass->key;
    }

    // Counts the draw products of a card, which is identified by their shared sub-category.
    std::map<std::string, size_t> cards;
    for (const auto& draw : RowsWhere<ShopData>(Gacha::IsDraw)) {
        ++cards[draw->sub_category];
    }
    EXPECT_FALSE(cards.empty());
    for (const auto& [card, rows] : cards) {
        EXPECT_GE(rows, kCardButtons) << card;
    }
}

TEST_F(ShopTables, TheOddsAndTheMarbleExchangeAreWhole) {
    for (int id = 0; id < kEquipOddsRows; ++id) {
        EXPECT_TRUE(FindRow<EquipGachaProbData>(std::to_string(id))) << id;
    }
    for (int step = 0; step < kPetExchangeSteps; ++step) {
        EXPECT_TRUE(FindRow<PetGachaDecideExchangeData>(std::to_string(step))) << step;
    }
}

}  // namespace
}  // namespace asteron

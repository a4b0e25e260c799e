/*
 * Checks the arithmetic and bookkeeping of pets, cards and kill counters on the client store
 * alone, without a running game. Each test puts in the rows it needs and asks the rule objects,
 * which look up the player's holdings when called, so a row changed later shows in the next
 * answer.
 */
#include <limits>

#include <gtest/gtest.h>

#include "companions/cards/buff_card_manager.h"
#include "companions/pets/pet_stat_line.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/store/net_data_util.h"
#include "items/counting/player_counting_manager.h"

namespace asteron {
namespace {

class CompanionRules : public testing::Test {
protected:
    CompanionRules() {
        // The store is shared between tests, so it is emptied first. The account row has to carry
        // the same id as PlayerId to be found as the player's.
        ClientStore().Clear();
        NetDataUtil::PlayerId = "player";
        PlayerInfoData account;
        account.pid = NetDataUtil::PlayerId;
        PutRow(account);
    }

    static Row<CharacterCardData> AddCard(const std::string& id, const std::string& grade) {
        return PutRow(CharacterCardData{
            .id = id,
            .grade = grade,
            .stat_json = R"({"stat_group":[{"stat_type":"attack","base_stat_per":1,"base_stat_per_growth":0.5,)"
                         R"("base_enchant_stat_per":10,"base_enchant_stat_per_growth":5}]})",
            .controller_name = "Hero_",
            .chip_id = "chip",
            .base_chip = 10,
            .base_chip_growth = 5,
            .max_level = 20,
            .max_enchant_level = 2,
        });
    }
};

TEST_F(CompanionRules, APetsStepEndsAtTheFirstOfPiecesGoldAndCap) {
    PetData pet{.id = "pet", .stat_max_level = 10};
    pet.level_up_need_piece_id[0] = "piece";
    pet.level_up_need_piece_count[0] = 2;
    pet.level_up_need_gold[0] = 100;
    PutRow(pet);
    PutRow(PetPieceData{.id = "piece"});
    const auto owned = PutRow(PlayerPetData{.pet_id = "pet"});

    // One level costs 2 pieces and 100 gold, and the cap is 10. From level 7, 10 pieces allow five
    // levels but 299 gold only two; 3 pieces allow one; with plenty of both, the cap leaves three.
    const struct {
        int level, pieces, gold, step;
    } cases[] = {{7, 10, 299, 2}, {7, 3, 9999, 1}, {7, 99, 9999, 3}, {7, 1, 9999, 0}, {10, 99, 9999, 0}};
    for (const auto& each : cases) {
        owned->level[0] = each.level;
        PutRow(PlayerPetPieceData{.piece_id = "piece", .count = each.pieces});
        PlayerInfo()->gold = each.gold;
        const PetStatLine line("pet", 0);
        EXPECT_EQ(line.GetEnableLevelUpMaterial().levels, each.step);
        EXPECT_EQ(line.GetEnableLevelUpMaterial().gold, BigInteger(100 * each.step));
        EXPECT_EQ(line.IsEnableLevelUp(), each.step > 0);
    }
}

TEST_F(CompanionRules, CardPricesAddUpWithoutOverflowAndCountAHerosFirstChips) {
    const auto row = AddCard("1", "C");
    PutRow(PlayerCharacterCardData{.id = "owned", .card_id = "1", .level = 1, .count = 1});
    const BuffCardInfo card(row);
    // From level 1 the prices run 10, 15 and so on up to 55, which adds up to 325.
    EXPECT_EQ(card.GetNeedChipCountByTenLevel(), 325);
    EXPECT_FALSE(card.IsEnableLevelUp());

    // The chip row did not exist when the card was made, yet the card has to count it.
    PutRow(PlayerChipData{.chip_id = "chip", .count = 325});
    EXPECT_TRUE(card.IsEnableTenLevelUp());

    // Ten levels now cost more than 3,000,000,000, beyond what an int holds. The sum stops at the
    // largest int, since a wrapped one could look affordable.
    row->base_chip = 300'000'000;
    EXPECT_EQ(card.GetNeedChipCountByTenLevel(), std::numeric_limits<int>::max());
    EXPECT_FALSE(card.IsEnableTenLevelUp());
}

TEST_F(CompanionRules, CardStatsGrowByLevelAndEnchant) {
    PutRow(PlayerCharacterCardData{.id = "owned", .card_id = "1", .level = 4, .enchant_level = 1});
    const BuffCardInfo card(AddCard("1", "C"));
    // 1 + 0.5 * 4 = 3 from the level, times 1.1 for the first enchant, gives 3.3. Level 5 gives
    // 3.5 * 1.1 = 3.85, and the second enchant 3 * 1.15 = 3.45.
    EXPECT_FLOAT_EQ(card.GetTotalStatPer(E::StatType::attack), 3.3f);
    EXPECT_FLOAT_EQ(card.GetTotalStatPerByNextLevel(E::StatType::attack), 3.85f);
    EXPECT_FLOAT_EQ(card.GetTotalStatPerByNextEnchantLevel(E::StatType::attack), 3.45f);
    EXPECT_EQ(card.GetTotalStatPer(E::StatType::hp), 0);
}

TEST_F(CompanionRules, TheShownGradeAndTheNewMarkOutliveAReload) {
    AddCard("1", "B");
    AddCard("2", "C");
    BuffCardManager& cards = BuffCardManager::Instance();
    cards.Init();
    // With no grade chosen yet, the card of grade C comes first although the B card was added
    // before it.
    EXPECT_EQ(cards.GetBuffCardInfo("Hero_")->charCardData->id, "2");

    cards.SetCashedGrade(*cards.FindCard("1"));
    cards.OnCardGained(PutRow(PlayerCharacterCardData{.id = "owned", .card_id = "1"}), /*isNew=*/true);
    // Init builds the cards again, so both the chosen grade and the new mark have to come from
    // somewhere that outlives them.
    cards.Init();
    EXPECT_EQ(cards.GetBuffCardInfo("Hero_")->charCardData->id, "1");
    EXPECT_TRUE(cards.FindCard("1")->IsExistNewBuffCard());
}

TEST_F(CompanionRules, AnExchangeForAKillCounterThatNeverCameChangesNothing) {
    constexpr CountingType kStagePet = CountingType::KILL_ENEMY_FOR_STAGE_PET;
    PlayerCountingManager::UseCount(kStagePet, 20000);
    // Starts at 1 to show that a failed lookup still writes 0.
    BigInteger kills = 1;
    EXPECT_FALSE(PlayerCountingManager::TryGetCount(kStagePet, kills));
    EXPECT_EQ(kills, 0);
}

}  // namespace
}  // namespace asteron

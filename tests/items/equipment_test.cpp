/*
 * Checks the equipment rules on the client's rows and on the popups and notices that read them.
 * Tests put player rows in the store, call Init or Refresh so that the shared EquipManager picks
 * them up, and then read its infos, the bonuses or the dots. Rows are shared objects, so a test
 * may also edit one in place.
 */
#include "core/rules/item_bonuses.h"
#include "core/rules/item_costs.h"
#include "core/rules/rewards.h"
#include "items/equipment/equip_growth.h"
#include "items/exclusive/char_equip_gacha_popup.h"
#include "net/sync/play_ledger.h"
#include "tests/support/ui_scene.h"
#include "ui/notices/notice_manager.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

using testing::ElementsAre;

class Equipment : public UiScene {
protected:
    Equipment() { canvas->AddComponent<NoticeManager>(); }

    // The row id is made from the equip id, so Own("1002", 3) stores "row1002", the same id that
    // the rewards in these tests name.
    static Row<PlayerEquipData> Own(const std::string& equipId, int count, int level = 1) {
        return PutRow(PlayerEquipData{.id = "row" + equipId, .equip_id = equipId, .level = level, .count = count});
    }

    /// Whether the dot is still lit after the player has looked.
    static bool StaysLit(NType kind) {
        // The refresh must come first, so that the dot follows the present rows before the look is
        // taken.
        NoticeManager::Refresh(NType::Equip_);
        NoticeManager::GetNoti(kind)->Check();
        return NoticeManager::IsLit(kind);
    }

    EquipManager& model = EquipManager::Instance();
};

TEST_F(Equipment, AComposedPieceCountsOnceAfterTheServerHasNamedIt) {
    // The first pass has the server's row give the piece its id; in the second a reward has
    // already done so.
    for (const bool isRenamedByReward : {false, true}) {
        model.Init();
        const auto piece = EquipManager::GetEquipInfo("1002");
        ASSERT_TRUE(piece->SetCount(2));
        // Taken while the piece is only composed. A piece counted under both its temporary and its
        // stored identity would raise this figure after the refresh.
        const float bonus = CommonUtil::GetEquipHoldBonus(E::StatType::attack);
        if (isRenamedByReward) {
            CommonUtil::GetDrops({{E::ItemType::equip, "1002", 1, "row1002"}});
        }
        model.Refresh();
        EXPECT_EQ(CommonUtil::GetEquipHoldBonus(E::StatType::attack), bonus);

        Own("1002", 3);
        model.Refresh();
        EXPECT_EQ(piece->EquipUID(), "row1002");
        EXPECT_THAT(AllRows<PlayerEquipData>(), ElementsAre(piece->playerEquipData));
        // Init in the second pass must not find this row, or SetCount would no longer be creating
        // the piece.
        ClientStore().Remove<PlayerEquipData>("row1002");
    }
}

TEST_F(Equipment, ComposingAddsToAPieceThatARewardHasJustBrought) {
    model.Init();
    CommonUtil::GetDrops({{E::ItemType::equip, "1002", 1, "row1002"}});
    // SetCount adds to what is held, 1 + 2 = 3, and returns true only where it had to create the
    // piece, as in the test above.
    EXPECT_FALSE(EquipManager::GetEquipInfo("1002")->SetCount(2));
    ASSERT_EQ(AllRows<PlayerEquipData>().size(), 1u);
    EXPECT_EQ(GetRow<PlayerEquipData>("row1002")->count, 3);
}

TEST_F(Equipment, UnsyncedLevelsOutliveASceneStart) {
    Own("1001", 1);
    PlayerInfo()->equip_coin = 100;
    model.Init();
    // Level 1 plus 2 gives 3, and 100 coins less 30 leaves 70. The stored row still says level 1,
    // so the second Init must keep the ledger's level.
    Equip::BuyLevels(*EquipManager::GetEquipInfo("1001"), {.levels = 2, .needCoin = 30});
    model.Init();
    EXPECT_EQ(PlayLedger::Current().equipUpgradeDic.ValueOr("1001"), 3);
    EXPECT_EQ(PlayerInfo()->equip_coin, 70);
}

TEST_F(Equipment, ABatchIsAHundredLevelsOrTheRestAndOverrunsAShortWallet) {
    *GetRow<EquipData>("1001") = {
        .id = "1001", .type = "glove", .max_lv = 130, .lv_up_equip_coin = 10, .lv_up_equip_coin_growth = 2};
    // A level costs 10 + 2 * (level - 1). From level 1, a hundred levels cost 1000 + 9900 = 10900;
    // from level 100, the last 30 cost 7110. With 7109 coins only 29 fit, yet needCoin includes
    // the first level that the wallet cannot pay, so it stays 7110. An empty wallet likewise gives
    // 0 levels at 10, and the top level gives 0 and 0.
    const struct {
        int level, coins, levels, needCoin;
    } cases[] = {{1, 99999, 100, 10900}, {100, 7110, 30, 7110}, {100, 7109, 29, 7110}, {1, 0, 0, 10}, {130, 5, 0, 0}};
    for (const auto& [level, coins, levels, needCoin] : cases) {
        PlayerInfo()->equip_coin = coins;
        const Equip::LevelBatch batch = Equip::Utility::LevelUp100(MakeRow(EquipInfo(Own("1001", 1, level))));
        EXPECT_EQ(batch.levels, levels) << level << " " << coins;
        EXPECT_EQ(batch.needCoin, needCoin) << level << " " << coins;
    }
}

TEST_F(Equipment, TheBestPieceIsTheStrongestNotTheHighest) {
    for (const char* id : {"1001", "1002", "1003"}) {
        GetRow<EquipData>(id)->status_val = 10;
        GetRow<EquipData>(id)->status_growth = 1;
    }
    // Base and growth are equal, so the level decides: 1001 at 4 loses to the two at 9, and the
    // tie goes to 1002. A count of 0 still means owned.
    Own("1001", 0, 4);
    Own("1002", 0, 9);
    Own("1003", 0, 9);
    PlayerInfo()->eyewear = Own("2001", 0)->id;
    model.Init();
    EXPECT_THAT(Equip::FindBetterPieces(), ElementsAre(EquipManager::GetEquipInfo("1002")));
    EXPECT_FALSE(EquipManager::GetNextGradeEquipInfo("glove", "1018"));
}

TEST_F(Equipment, ExclusiveEquipmentKeepsOneGradeAndOneStoredRow) {
    PutRow(PlayerCharEquipData{.id = "7", .data_id = "equip_ivan", .grade = 2, .count = 3});
    model.Init();
    // The update carries the same row id with a higher grade, so it must move the piece from grade
    // 2 to 3 and leave no second row.
    EquipManager::GetCharEquipInfo("EQUIP_IVAN", 3)->Update({.id = "7", .data_id = "equip_ivan", .grade = 3});

    const auto held = EquipManager::GetCharEquipInfo("Raru");
    EXPECT_EQ(held->Grade(), 3);
    EXPECT_FALSE(EquipManager::GetCharEquipInfo("equip_ivan", 2)->IsHaving());
    EXPECT_THAT(AllRows<PlayerCharEquipData>(), ElementsAre(held->pData));
    EXPECT_EQ(EquipManager::GetCharEquipInfo("B_")->Grade(), 1);
}

TEST_F(Equipment, LookingPutsOutADotUnlessThereIsSomethingToDo) {
    const auto stack = Own("1018", 4);
    const auto exclusive = PutRow(PlayerCharEquipData{.id = "7", .data_id = "equip_withrow", .grade = 1});
    const auto relic = PutRow(PlayerRelicData{.id = "8", .relic_id = "401", .level = 1, .count = 1});
    model.Init();
    EXPECT_FALSE(NoticeManager::IsLit(NType::Equip_));

    NoticeManager::UpdateEquipNoti("1018");
    NoticeManager::UpdateCharEquipNoti("equip_withrow");
    NoticeManager::UpdateRelicNoti("401");
    for (const NType group : {NType::CommonEquipGroup_, NType::CharEquipGroup_, NType::Relic_, NType::Equip_}) {
        EXPECT_TRUE(NoticeManager::IsLit(group)) << EnumName(group);
    }
    const NType members[] = {NType::Equip_glove, NType::Withrow_Equip_, NType::Relic_all};
    EXPECT_TRUE(std::ranges::none_of(members, StaysLit));

    // The rows are edited in place to give each dot something to do: a fifth copy in the stack,
    // plenty of exclusive copies, and exactly the stones the relic asks for.
    stack->count = 5;
    exclusive->count = 99;
    PutRow(PlayerStoneData{.id = "9", .stone_id = "2", .count = GetRow<RelicData>("401")->stone});
    EXPECT_TRUE(std::ranges::all_of(members, StaysLit));
}

TEST_F(Equipment, ClosingTheRevealGivesTheSoundBack) {
    const auto popup = CharEquipGachaPopup::Open();
    CharEquipGachaPopup::Confirm({{E::ItemType::character_equip, "equip_b", 1, "7"}});
    RunSeconds(0.3f);
    ASSERT_TRUE(SoundManager::GetUseSubSFX());
    popup->Close();
    // The popup is closed partway through the reveal. The flag is read a frame later, once the
    // close has taken effect.
    RunFrames();
    EXPECT_FALSE(SoundManager::GetUseSubSFX());
}

TEST(RelicCopies, StepEveryTenLevelsButNotAtThirty) {
    // Levels 10 and 20 each add a copy, 30 adds none, so 40 asks for 4 and not 5.
    for (const auto& [level, copies] : {std::pair{9, 1}, {10, 2}, {29, 3}, {30, 3}, {40, 4}}) {
        EXPECT_EQ(CommonUtil::GetRelicCopiesNeeded(level), copies) << level;
    }
}

}  // namespace
}  // namespace asteron

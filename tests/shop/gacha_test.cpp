/*
 * Plays the gacha popups in a running game and checks that the screen, the game's rows and the
 * server's account agree after a draw. The fixtures log in first. A test then changes rows in the
 * game and, where the server has to agree, in its account too, since the two are separate copies.
 * Play scripts tap and wait as a player would, and the results are read from popups and rows. The
 * odds tests edit table rows and compare the lines built from them.
 */
#include "core/schema/rows/gacha.h"

#include <map>

#include "core/schema/rows/collect_event.h"
#include "core/schema/rows/equipment.h"
#include "core/store/rows.h"
#include "server/context.h"
#include "server/local_server.h"
#include "shop/gacha/odds/gacha_table_popup.h"
#include "shop/gacha/odds/odds_lines.h"
#include "shop/gacha/odds/random_box_prob_popup.h"
#include "shop/gacha/results/gacha_result_item_view.h"
#include "shop/gacha/results/gacha_result_popup.h"
#include "shop/gacha/screen/gacha_popup.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "tools/play/backend.h"
#include "ui/odds/common_prob_popup.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

using E::ItemType;
using Gacha::OddsLine;

TEST(GachaResults, StartTheCardsOnARowOfTheirOwn) {
    // Rows hold five cells, so 7 chips are followed by three more places and the card starts at
    // index 10. 0, 5 and 10 chips already end a row, and 12 are not filled up. The relic is not
    // shown at all, or each size would be one larger.
    for (const auto& [chips, firstCard] : {std::pair{0, 0}, {1, 5}, {5, 5}, {7, 10}, {10, 10}, {12, 12}}) {
        Gacha::Drops items{{ItemType::card, "1", 1, {}}, {ItemType::relic, "101", 1, {}}};
        items.insert(items.end(), chips, {ItemType::chip, "chip_b", 3, {}});
        const Gacha::Drops shown = Gacha::PrepareResults(ItemType::chip, items);
        // Asserted rather than expected, because back() below needs a list that is not empty.
        ASSERT_EQ(std::ssize(shown), firstCard + 1) << chips;
        EXPECT_EQ(shown.back().reward_type, ItemType::card);
    }
}

// Adds up the counts, as several copies of a piece share one row.
int OwnedEquipment() {
    int owned = 0;
    for (const auto& piece : AllRows<PlayerEquipData>()) {
        owned += piece->count;
    }
    return owned;
}

class GachaScreens : public PlayedGame {
protected:
    /// The server opens equipment draws on the tenth stage, as the gacha button does.
    GachaScreens() {
        // The login has to come first, since it brings the account row that PlayerInfo reads the
        // pid from.
        Play("login");
        player.GetBackend().Server().Edit(PlayerInfo()->pid,
                                          [](auto& context) { context.Info().playable_stage = "100010"; });
    }

    template <class T, class Change>
    void Edit(std::string_view id, Change change) {
        // The change is made to a copy, which PutRow then stores under the same key. The row must
        // exist already, as the lookup is dereferenced.
        T row = *GetRow<T>(id);
        change(row);
        PutRow(row);
    }
};

TEST_F(GachaScreens, RefuseWhatCostsTooMuchButNotAHeldCoupon) {
    // One dia short of the price. The server's account is left alone, as the screen is expected to
    // turn the draw down by its own row.
    PlayerInfo()->dia = GetRow<ShopData>("GACHA_EQUIP_1")->cost_amount.ToInt() - 1;
    const auto screen = GachaPopup::Open();
    Play("tap GACHA_EQUIP/Draw1\nexpect \"재화가 부족합니다\"");

    // The button has shown its price before.
    const PlayerInfoData::PlayerCouponData stack{"1", "gacha_coupon_equip10", 1};
    // The coupon goes to both sides: the screen chooses it from the game's row, and the server
    // spends the one in its own account.
    PlayerInfo()->coupon = {stack};
    player.GetBackend().Server().Edit(PlayerInfo()->pid, [&](auto& context) { context.Info().coupon = {stack}; });
    // The popup is already open and the coupon was written straight into the row, so the screen
    // has to be told to look again.
    screen->Refresh();
    Play("tap GACHA_EQUIP/Draw1\nwait-for EquipCell[10]");
    EXPECT_EQ(OwnedEquipment(), 10);
    // The used stack stays in the list with a count of 0.
    EXPECT_EQ(PlayerInfo()->coupon.at(0).count, 0);
}

TEST_F(GachaScreens, KeepTheCouponsWhenTheAnswerBringsNoAccount) {
    const PlayerInfoData::PlayerCouponData stack{"1", "gacha_coupon_equip10", 3};
    PlayerInfo()->coupon = {stack};
    player.GetBackend().Server().Edit(PlayerInfo()->pid, [&](auto& context) { context.Info().coupon = {stack}; });
    // The lambda names the object it is passed to, which works because it runs only when a request
    // arrives, after bare is built. The original action still runs in full, so the server spends a
    // coupon and gives the pieces; just the account is cut from the answer.
    const ReplacedAction bare("use_player_gacha_coupon", [&](server::Context& context, const server::Params& prms) {
        Json answer = bare.Original(context, prms);
        answer.Remove("player_account_info");
        return answer;
    });
    GachaPopup::Open();
    Play("tap GACHA_EQUIP/Draw1\nwait-for EquipCell[10]");
    EXPECT_EQ(OwnedEquipment(), 10);
    // Without an account in the answer the game has no newer list, so it must keep the 3 coupons
    // it knew rather than empty the list.
    ASSERT_EQ(PlayerInfo()->coupon.size(), 1u);
    EXPECT_EQ(PlayerInfo()->coupon.front().count, 3);
}

// Every piece on the screen is in the bag afterwards, and nothing else is.
TEST_F(GachaScreens, OwnWhatTheRevealShows) {
    PlayerInfo()->dia = 100000;
    // Both sides need the dia, since the screen checks the price before it asks and the server
    // checks it again.
    player.GetBackend().Server().Edit(PlayerInfo()->pid, [](auto& context) { context.Info().dia = 100000; });
    GachaPopup::Open();
    // Cells are counted from 1, so a 50th without a 51st means exactly 50.
    Play("tap GACHA_EQUIP/Draw2\nwait-for EquipCell[50] 30\nexpect-not EquipCell[51]");
    std::map<std::string, int> shown;
    for (const auto& cell :
         PopupContainer::FindPopup<GachaResultPopup>()->node->GetComponentsInChildren<GachaResultItemView>()) {
        // Amounts are added up because the same piece may lie on several cells, while the bag
        // keeps one row per piece with a count.
        shown[cell->reward.reward_value] += cell->reward.reward_amount.ToInt();
    }
    std::map<std::string, int> owned;
    for (const auto& piece : AllRows<PlayerEquipData>()) {
        owned[piece->equip_id] += piece->count;
    }
    EXPECT_EQ(owned, shown);
    EXPECT_EQ(OwnedEquipment(), 50);
}

TEST_F(GachaScreens, ALargeDrawThatTheCardDoesNotSellDoesNothing) {
    for (const char* key : {"GACHA_EQUIP_4", "GACHA_EQUIP_5"}) {
        // Takes the large draws off sale in the shop rows, so the taps below have nothing to buy.
        Edit<ShopData>(key, [](auto& row) { row.display = false; });
    }
    PlayerInfo()->dia = 100000;
    player.GetBackend().Server().Edit(PlayerInfo()->pid, [](auto& context) { context.Info().dia = 100000; });
    GachaPopup::Open();
    Play("tap GACHA_EQUIP/Draw1\nwait-for EquipCell[10]\nwait 4");
    // Read after the first draw has been paid, so the comparison sees only what the later taps
    // would cost.
    const int dia = PlayerInfo()->dia;
    Play("tap LargeDraws\ntap GachaResultPopup/Draw5\nwait 1\nexpect EquipCell[10]\nexpect-not EquipCell[11]");
    EXPECT_EQ(PlayerInfo()->dia, dia);
    EXPECT_EQ(OwnedEquipment(), 10);
}

TEST_F(GachaScreens, RevealPastMissingRowsAndAlwaysGiveTheSoundBack) {
    // Neither id has a row in the tables, so the reveal has to get past both.
    const Gacha::Drops drops{{ItemType::character_equip, "equip_nobody", 1, {}}, {ItemType::equip, "0", 1, {}}};
    const Gacha::ShopRows rows{GetRow<ShopData>("GACHA_EQUIP_1")};
    const auto results = GachaResultPopup::Open(rows, drops);
    // The flag is up while the reveal runs and must come down again however it ends: by running
    // out, as isDirect shows, or by closing the popup midway, as at the end of this test.
    EXPECT_TRUE(SoundManager::GetUseSubSFX());
    EXPECT_TRUE(player.RunUntil([&] { return !results->isDirect; }, 4));
    EXPECT_FALSE(SoundManager::GetUseSubSFX());

    GachaResultPopup::Open({GetRow<ShopData>("GACHA_CHAR_CHIP_1")}, {{ItemType::card, "0", 1, {}}});
    EXPECT_TRUE(player.RunUntil([&] { return !results->isDirect; }, 2));

    GachaResultPopup::Open(rows, drops)->Close();
    EXPECT_FALSE(SoundManager::GetUseSubSFX());
}

class GachaTracks : public PlayedGame {
protected:
    // The \"mid\" player has a level reward waiting, which the test claims with a single tap.
    GachaTracks() : PlayedGame("mid") { Play("login"); }
};

// The wallet shows what the claim has brought, not what came before it.
TEST_F(GachaTracks, TheWalletRedrawsOnceTheLevelRewardIsOwned) {
    GachaPopup::Open();
    const int before = OwnedEquipment();
    std::vector<int> seen;
    // Notes how much equipment is owned at the moment of each refresh. The subscription is kept in
    // a variable so that it lasts through the script.
    const Subscription watch = Ui::Events().wealthRefreshWanted.Subscribe([&] { seen.push_back(OwnedEquipment()); });
    Play("tap GACHA_EQUIP/Reward\nwait-for SideRewardPopup");
    ASSERT_GT(OwnedEquipment(), before);
    // The new number must be among those seen and the old one must not: a refresh sent before the
    // rows arrived would have noted the old number.
    EXPECT_THAT(seen, testing::Contains(OwnedEquipment()));
    EXPECT_THAT(seen, testing::Not(testing::Contains(before)));
}

TEST_F(GachaScreens, WriteTheOddsAsPercentages) {
    Edit<EquipGachaProbData>("18", [](auto& row) { row.prob = 0.3f; });
    Edit<EquipGachaProbData>("37", [](auto& row) { row.prob = 0.00005f; });
    Edit<EquipGachaProbData>("56", [](auto& row) { row.prob = 0; });
    const OddsLine exclusive = Gacha::EquipOddsLines().at(18);
    // Compares the name and the three changed levels only, as the later cells keep the values of
    // the table.
    EXPECT_EQ(OddsLine(exclusive.begin(), exclusive.begin() + 4), (OddsLine{"전용장비 L", "30%", "0.005%", "-"}));

    const auto pets = Gacha::PetOddsLines();
    ASSERT_EQ(pets.size(), 9u);
    EXPECT_EQ(pets[5], (OddsLine{"U 등급 펫 조각", "0.2%"}));
    EXPECT_EQ(pets[6], (OddsLine{"S 등급 구슬", "0.6%"}));
}

// Gaps in the tables cost a line or a cell, never the popup.
TEST_F(GachaScreens, LeaveOutWhatTheOddsTablesLack) {
    const size_t grades = Gacha::EquipOddsLines().size();
    ClientStore().Remove<EquipGachaProbData>("0");
    ClientStore().Remove<EquipGachaProbData>("20");
    const auto equipment = Gacha::EquipOddsLines();
    ASSERT_EQ(equipment.size(), grades - 1);
    EXPECT_EQ(equipment.front().at(2), "-");

    // Taken before the extra rows are added, so the loop below can remove the table's own rows by
    // their keys.
    const auto pets = RowsWhere<GachaProbData>([](const auto& line) { return line.key == "pet_gacha_id"; });
    for (int extra = 0; extra < 10; ++extra) {
        PutRow(GachaProbData{"pet_gacha_id", "pet_extra", 0.1f, "extra" + std::to_string(extra)});
    }
    // Ten rows more than the table should have do not add lines.
    EXPECT_EQ(Gacha::PetOddsLines().size(), 9u);
    // Leaves the first two pet rows. Once the extra rows are gone as well, those two yield no
    // lines, and the popup still has to open.
    for (size_t i = 2; i < pets.size(); ++i) {
        ClientStore().Remove<GachaProbData>(pets[i]->order);
    }
    for (int extra = 0; extra < 10; ++extra) {
        ClientStore().Remove<GachaProbData>("extra" + std::to_string(extra));
    }
    EXPECT_THAT(Gacha::PetOddsLines(), testing::IsEmpty());
    GachaTablePopup::Open(ItemType::pet);
    GachaTablePopup::Open(ItemType::equip);
    Play("wait 0.1\nexpect \"Lv.9 확률\"");
}

TEST_F(GachaScreens, SumABoxByGradeAndListARepeatedBoxOnce) {
    int priority = 0;
    // 1010 and 2010 share a grade, so their 10 and 20 show as 30%, beside 70% for 1013. \"0\" has
    // no equipment row and its 5 is left out. These chances are percentages already, and the
    // running number gives each row a key of its own.
    for (const auto& [equip, chance] : {std::pair{"1010", 10.f}, {"2010", 20.f}, {"1013", 70.f}, {"0", 5.f}}) {
        PutRow(RandomBoxProbData{"box", ItemType::equip, equip, 1, chance, "test" + std::to_string(++priority)});
    }
    const S::ItemStruct box{ItemType::randombox, "box", 1};
    CollectEventDungeonInfoData dungeon;
    // A box without odds and the same box named twice. Neither may add a block, so a third one
    // must not appear.
    dungeon.reward_json = {{ItemType::randombox, "empty", 1}, box, box};
    RandomBoxProbPopup::Open(Row(std::make_shared<CollectEventDungeonInfoData>(dungeon)));
    Play(R"(wait 0.1
expect blockRoot/blockPrefab[1]/itemPrefab[1]/"70%"
expect blockRoot/blockPrefab[1]/itemPrefab[2]/"30%"
expect blockRoot/blockPrefab[2]/itemPrefab[1]/"R"
expect-not blockRoot/blockPrefab[3])");
}

TEST_F(GachaScreens, SizeThePresentTableByItsFirstBox) {
    const S::RandomBoxItemStruct slot{"1", ItemType::currency, "dia", 50, 12.5f};
    const auto popup = PopupContainer::CreatePopup<CommonProbPopup>();
    const Ref<Node> title = popup->node->Find("titleBgRectTr");
    // Read before Init, which widens the title.
    const float baseWidth = title->Size().x;
    popup->Init(CommonProbPopup::Boxes{{"box_1", {slot, slot}}, {"box_2", {slot, slot, slot}}});
    Play("wait 0.1\nexpect \"12.5%\"\nexpect \"랜덤 선물 박스 Lv.2\"");
    // The first box has two slots and the second three, so a width of two items shows that the
    // first one decides.
    EXPECT_EQ(title->Size().x, baseWidth + 2 * title->Find("itemRoot")->Child(0)->Size().x);
}

}  // namespace
}  // namespace asteron

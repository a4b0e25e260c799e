/*
 * Checks how lists of rewards become rows, in the sliding panel, the centred popup and the lists
 * that RewardRows builds directly. A reward passes through merging, a row and its icon, and the
 * tests read back the row's texts and sizes. What merges, which amounts are shown and how far an
 * icon is scaled depend on the item's type and on the list it appears in.
 */
#include "base/format.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/collect_event.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "core/tables/table_loader.h"
#include "engine/graphics/image.h"
#include "tests/support/ui_scene.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/popup_reward_info.h"
#include "ui/rewards/reward_popup.h"
#include "ui/rewards/reward_rows.h"
#include "ui/rewards/side_reward_popup.h"
#include "ui/widgets/currency_view.h"

namespace asteron {
namespace {

using enum E::ItemType;
using testing::ElementsAre;
using Rewards = UiScene;

// Gives the amounts in the order of the rows. The frames come first so that the rows are in place,
// and a row whose chip part is active is read from its chip text, since such a row shows its count
// there.
std::vector<std::string> Amounts(const Ref<Component>& popup) {
    RunFrames();
    std::vector<std::string> amounts;
    for (const auto& row : popup->node->GetComponentsInChildren<PopupRewardInfo>()) {
        amounts.push_back((row->chipParentObj->IsActive() ? row->chipCountText : row->rewardCountText)->GetText());
    }
    return amounts;
}

TEST_F(Rewards, RepeatsShareARowWhoseTotalAnAdvertMultiplies) {
    const auto popup = ShowRewards({{currency, "gold", 10000},
                                    {chip, "chip_rizuru", 600},
                                    {costume, "RiZuru_1", 1},
                                    {currency, "dice", 1},
                                    {currency, "gold", 5000},
                                    {chip, "chip_rizuru", 600},
                                    {costume, "RiZuru_1", 1}});
    // Gold adds up to 15000, written as one 만 (10,000) and 5000, and the chips to 1,200. Merged
    // rows keep the place where their item first came.
    EXPECT_THAT(Amounts(popup), ElementsAre("x1만5000", "x1,200", "x2", "x1"));
    popup->RefreshUIForAdBonus(2.5f);
    // At 2.5 the gold becomes 37500 and the chips 3,000, while the costume and the dice keep their
    // counts.
    EXPECT_THAT(Amounts(popup), ElementsAre("x3만7500", "x3,000", "x2", "x1"));
}

TEST_F(Rewards, HeroesAndUnknownItemsGetRowsOfTheirOwnAndHideNothing) {
    const auto popup = ShowRewards(
        {{hero, "200", 1}, {hero, "200", 1}, {collect_event, "gone", 5}, {currency, "dia", 0}, {stone, "1", 7}});
    // Heroes never merge, and an unknown event item or an amount of zero still gets a row, only
    // without a number. Five rewards therefore give five rows.
    EXPECT_THAT(Amounts(popup), ElementsAre("", "", "", "", "x7"));
}

// The offline reward and the opening boxes follow tables of their own: the card keeps its item's name there, no token
// is scaled up, and what they do not know gets a bare row of its own.
TEST_F(Rewards, EachListDressesItsRowsByItsOwnTable) {
    using Form = RewardRows::Form;
    const std::vector<S::DropStruct> rewards{{card, "1", 1},
                                             {currency, "dice", 3},
                                             {costume, "RiZuru_1", 1},
                                             {pet_marble, "s_marble", 2},
                                             {pet_marble, "s_marble", 2}};
    // The title of an untouched cell serves as the mark of a row that a list did not dress.
    const std::string bare = Place<PopupRewardInfo>("Widgets/RewardCell")->titleText->GetText();
    const std::string cardName = ToText(GetRow<CharacterCardData>("1")->name_text_id);
    // The factory both stores the new row and returns it, so the test can inspect the rows in the
    // order in which Build asked for them.
    const auto dress = [&](Form form) {
        std::vector<Ref<PopupRewardInfo>> rows;
        RewardRows().Build(rewards, form,
                           [&] { return rows.emplace_back(Place<PopupRewardInfo>("Widgets/RewardCell")); });
        return rows;
    };
    const auto side = dress(Form::Side);
    // The side list merges the two equal marbles, which leaves four rows out of five rewards.
    ASSERT_EQ(side.size(), 4u);
    EXPECT_THAT(side[0]->titleText->GetText(), testing::EndsWith("C 버프카드"));
    EXPECT_NE(side[2]->titleText->GetText(), bare);

    struct Case {
        Form form;
        bool namesCardByHero;
        bool dressesCostume;
    };
    for (const Case list : {Case{Form::Offline, false, false}, Case{Form::Boxes, true, true}}) {
        SCOPED_TRACE(static_cast<int>(list.form));
        const auto rows = dress(list.form);
        // These lists do not know the marbles and so do not merge them: each keeps a bare row, at
        // 3 and 4.
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(rows[0]->titleText->GetText() == cardName, !list.namesCardByHero);
        // Only the side list enlarges the dice icon, by 2.5, so the quotient of the two widths is
        // that factor.
        EXPECT_FLOAT_EQ(side[1]->rewardIconImage->node->Size().x / rows[1]->rewardIconImage->node->Size().x, 2.5f);
        EXPECT_EQ(rows[2]->titleText->GetText() != bare, list.dressesCostume);
        EXPECT_EQ(rows[3]->titleText->GetText(), bare);
        EXPECT_EQ(rows[4]->titleText->GetText(), bare);
    }
}

TEST_F(Rewards, IconsThatTheTableEnlargesStayInsideTheirRows) {
    const auto popup = ShowRewards({{currency, "gold", 1}, {currency, "dice", 1}, {stone, "1", 7}});
    RunFrames();
    for (const auto& row : popup->node->GetComponentsInChildren<PopupRewardInfo>()) {
        const Rect cell = row->node->WorldRect();
        const Rect icon = row->rewardIconImage->node->WorldRect();
        EXPECT_TRUE(cell.Contains(icon.min) && cell.Contains(icon.max)) << row->titleText->GetText();
    }
}

// Each kind's icon takes its picture's own size and then the scale of its kind, so the art is drawn to the sizes that
// bring every kind out alike in a row: a card at 0.3 of its size beside a dice at 2.5 of its own.
TEST_F(Rewards, EveryKindOfItemComesOutAtOneSize) {
    ASSERT_THAT(LoadTable(ClientStore(), RowTypeOf<CollectEventInfoData>(), GatherTable("CollectEventInfo")),
                testing::IsEmpty());
    Ui::Sources().buffCardSprite = [](const std::string& name) { return Sprite::Find("BuffCards/" + name); };
    std::vector<S::DropStruct> rewards;
    // The type_identity argument carries the row type, so that each call can name its table. keyOf
    // picks the field that a reward refers to, which for character_equip is key and not the id.
    const auto addEvery = [&]<class T>(E::ItemType type, std::type_identity<T>, auto keyOf) {
        for (const Row<T>& item : AllRows<T>()) {
            rewards.push_back({type, keyOf(*item), 1});
        }
    };
    const auto byId = [](const auto& item) { return item.Id(); };
    addEvery(currency, std::type_identity<CurrencyData>(), byId);
    addEvery(stone, std::type_identity<StoneData>(), byId);
    addEvery(equip, std::type_identity<EquipData>(), byId);
    addEvery(character_equip, std::type_identity<CharacterEquipData>(), [](const auto& item) { return item.key; });
    addEvery(relic, std::type_identity<RelicData>(), byId);
    addEvery(gacha_coupon, std::type_identity<GachaCouponData>(), byId);
    addEvery(card, std::type_identity<CharacterCardData>(), byId);
    addEvery(costume, std::type_identity<Costume>(), byId);
    addEvery(collect_event, std::type_identity<CollectEventInfoData>(), byId);
    addEvery(pet_marble, std::type_identity<PetMarbleData>(), byId);
    addEvery(pet_piece, std::type_identity<PetPieceData>(), byId);

    // One row is refilled for every reward, so Fill must also undo the scale and size that the
    // previous kind left behind.
    const Ref<PopupRewardInfo> row = Place<PopupRewardInfo>("Widgets/RewardCell");
    const auto iconSize = [&](const S::DropStruct& reward) {
        EXPECT_TRUE(RewardRows::Fill(*row, reward));
        EXPECT_TRUE(row->rewardIconImage->GetSprite());
        const Ref<Node> icon = row->rewardIconImage->node;
        // Size alone ignores the scale of the kind; the product is what the player sees, and its
        // longer side is compared.
        const Vector2 shown = icon->Size() * icon->Scale();
        return std::max(shown.x, shown.y);
    };
    const float goldSize = iconSize({currency, "gold", 1});
    std::set<E::ItemType> kinds;
    std::vector<std::string> unlike;
    for (const S::DropStruct& reward : rewards) {
        kinds.insert(reward.reward_type);
        // Differences are collected instead of asserted, so one run names every picture that is
        // off by more than 0.1.
        if (const float size = iconSize(reward); std::abs(size - goldSize) > 0.1f) {
            unlike.push_back(Format("{0} {1} at {2}", EnumName(reward.reward_type), reward.reward_value, size));
        }
    }
    // One for each of the calls above: a table that came out empty would otherwise pass unnoticed.
    EXPECT_EQ(kinds.size(), 11u);
    EXPECT_THAT(unlike, testing::IsEmpty()) << "beside gold at " << goldSize;
}

TEST_F(Rewards, ThePanelCountsDownInScaledTimeAndLeavesClosingToItsOpener) {
    // At this speed the 6 seconds of the timer pass in 4 real ones. After 3.8 there is 0.3 of game
    // time left, shown as 1, and 0.4 later the timer has fired.
    Time::SetScale(1.5f);
    int timeOuts = 0;
    const auto popup = ShowRewards({});
    popup->SetOnTimeOut([&] { ++timeOuts; }).SetAutoCloseTimer(6);
    RunSeconds(3.8f);
    EXPECT_EQ(popup->autoCloseTimerText->GetText(), "1초 후 자동으로 닫힙니다.");
    EXPECT_EQ(timeOuts, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(timeOuts, 1);

    // The popup is still usable after its time-out, so the timer can be set again. Stopping it
    // keeps the count at 1.
    popup->SetAutoCloseTimer(1).StopTimer();
    RunSeconds(2);
    EXPECT_EQ(timeOuts, 1);
    Tap(popup->node->Find("GlobalButton"));
    EXPECT_TRUE(popup->isClosing);
}

TEST_F(Rewards, OnlyDiaIsClaimedWithAToast) {
    const std::vector<S::DropStruct> dia{{currency, "dia", 50}, {currency, "dia", 20}};
    ShowClaimedRewards(dia, /*sumsDia=*/true);
    EXPECT_EQ(SimpleNoti::instance->simpleNotiText->GetText(), "보석 70개를 수령했습니다.");
    EXPECT_FALSE(PopupContainer::GetActivatedPopup());
    // The same rewards without the flag open a popup instead of the toast, with 50 and 20 merged
    // into one row.
    ShowClaimedRewards(dia);
    EXPECT_THAT(Amounts(PopupContainer::GetActivatedPopup()), ElementsAre("x70"));
}

TEST_F(Rewards, TheCentredPopupIgnoresEarlyTapsAndFollowsTheWallet) {
    const auto popup = PopupContainer::CreatePopup<RewardPopup>();
    popup->SetReward({{currency, "dia", 0}, {costume, "RiZuru_1", 1}});
    // Unlike the side panel, this popup prints an amount of zero; a single costume goes without a
    // number.
    EXPECT_THAT(Amounts(popup), ElementsAre("x0", ""));
    // This tap comes before the popup accepts a close; the one after a further second is obeyed.
    Tap(popup->closeButtonObj);
    ASSERT_TRUE(popup);

    PlayerInfo()->dia = 1234;
    // The view reads the wallet when this event is raised, not when the field changes.
    Ui::Events().wealthChanged();
    EXPECT_EQ(popup->diaCurrencyView->currencyText->GetText(), "1,234");
    RunSeconds(1);
    Tap(popup->closeButtonObj);
    EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace asteron

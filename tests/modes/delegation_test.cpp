/*
 * Checks delegations at two levels: DelegateManager fed with handmade records and a fixed time,
 * and DelegatePopup driven by taps in a logged-in game. Records are keyed by area, and the
 * manager, the map markers and the team panel all work from that key. The manager is a singleton,
 * so tests that start a countdown in it empty it again before they end.
 */
#include <gtest/gtest.h>

#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/pictures/picture.h"
#include "engine/graphics/text.h"
#include "modes/delegation/delegate_info.h"
#include "modes/delegation/delegate_manager.h"
#include "modes/delegation/delegate_popup.h"
#include "modes/delegation/delegate_view.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/widgets/currency_view.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

// Without times the record stands for an area where nothing runs.
Json Record(std::string id, std::string area, std::string start = {}, std::string end = {}) {
    return Json::Object({{"id", id}, {"delegate_id", area}, {"start_datetime", start}, {"end_datetime", end}});
}

class Delegations : public PlayedGame {
protected:
    Delegations() : PlayedGame("mid") {}

    void SetUp() override { Play("login"); }

    Ref<DelegatePopup> Open() {
        Play("tap DelegateButton\nwait-for DelegatePopup\nwait 1");
        return PopupContainer::FindPopup<DelegatePopup>();
    }
};

TEST_F(Delegations, TheFirstRecordOfAnAreaStaysAndARefreshOnlyReplacesHeldAreas) {
    DelegateManager& manager = DelegateManager::Instance();
    const DateTime now = DateTime::Parse("2025-01-15 12:00:00");
    // Both records are for area 1 and only "b" is running. Keeping the first one means that
    // nothing is delegating and no time remains.
    manager.Init(Json::Array({Record("a", "1"), Record("b", "1", "2025-01-15 11:00:00", "2025-01-15 13:00:00")}), now);
    EXPECT_EQ(manager.Records()->at("1").id, "a");
    EXPECT_FALSE(manager.IsDelegating());
    EXPECT_EQ(manager.RemainTime(), 0);

    // Area 1 is held, so "c" replaces "a"; area 2 is not, so "d" is dropped. From 12:00 to 12:30
    // leaves 1800 seconds.
    manager.Refresh(Json::Array({Record("c", "1", "2025-01-15 11:00:00", "2025-01-15 12:30:00"),
                                 Record("d", "2", "2025-01-15 11:00:00", "2025-01-15 12:10:00")}),
                    now);
    EXPECT_EQ(manager.Records()->size(), 1u);
    EXPECT_TRUE(manager.IsDelegating());
    EXPECT_EQ(manager.RemainTime(), 1800);
}

TEST_F(Delegations, TheMapSkipsARepeatedAreaAndAnAreaOfNoRowAndOpensWithoutRecords) {
    // Builds the answer the popup is opened with, its clock set to noon, an hour before the end of
    // the one running record.
    const auto answer = [](Json records) {
        return Json::Object({{"player_delegate", std::move(records)},
                             {"player_delegate_waves", Json::Array()},
                             {"player_account_info", Json::Object({{"delegate_day_limit", 0}})},
                             {"current_datetime", "2025-01-15 12:00:00"}});
    };
    const Ref<DelegatePopup> popup = PopupContainer::CreatePopup<DelegatePopup>();
    // Area 99 has no row and gets no marker, and the second record of area 1 is ignored, so three
    // records leave one marker.
    popup->Init(answer(Json::Array(
        {Record("unknown", "99"), Record("a", "1"), Record("b", "1", "2025-01-15 11:00:00", "2025-01-15 13:00:00")})));
    Play("wait 1");
    EXPECT_EQ(popup->playerDelegateDic->at("1").id, "a");
    ASSERT_EQ(popup->delegateViewDic.size(), 1u);
    EXPECT_TRUE(popup->delegateViewDic.at("1")->isActive) << "the first area with a marker is selected";
    popup->Close();

    const Ref<DelegatePopup> empty = PopupContainer::CreatePopup<DelegatePopup>();
    empty->Init(answer(Json::Array()));
    Play("wait 1\nexpect-not Area1");
    EXPECT_TRUE(empty->delegateViewDic.empty());
}

TEST_F(Delegations, TicketsNeverCountBelowZero) {
    Delegate::Tickets tickets;
    tickets.SetUseCount(3);
    EXPECT_EQ(tickets.RemainCount(), tickets.LimitCount() - 3);
    EXPECT_TRUE(tickets.IsValid());
    // Five uses beyond the limit must read as 0 left, not as -5.
    tickets.SetUseCount(tickets.LimitCount() + 5);
    EXPECT_EQ(tickets.RemainCount(), 0);
    EXPECT_FALSE(tickets.IsValid());
}

TEST_F(Delegations, ADelegationThatEndedWhileAwayLightsTheDotASecondLater) {
    DelegateManager& manager = DelegateManager::Instance();
    // The flag lives in the singleton, so it is cleared first, or a value left from before could
    // satisfy the last check.
    manager.SetIsComplete(false);
    manager.Init(Json::Array({Record("a", "1", "2025-01-15 10:00:00", "2025-01-15 11:00:00")}),
                 DateTime::Parse("2025-01-15 12:00:00"));
    // The delegation ended an hour before the given time, but completion is noticed by the
    // countdown's next step: still dark after half a second, lit within the following one.
    Play("wait 0.5");
    EXPECT_FALSE(NoticeManager::IsLit(NType::Delegate_));
    Play("wait 1\nwait-for DelegateButton/RedDot");
    EXPECT_TRUE(manager.IsComplete());
    manager.SetIsComplete(false);
    // Leaves no finished record behind in the shared manager.
    manager.Init(Json::Array(), DateTime::Parse("2025-01-15 12:00:00"));
}

TEST_F(Delegations, ADelegationStartedAfterTheLastWasCollectedRunsItsOwnTime) {
    DelegateManager& manager = DelegateManager::Instance();
    const DateTime now = DateTime::Parse("2025-01-15 12:00:00");
    // This run has 3 seconds left and is collected after 1.5. The next wait passes its old end, so
    // a countdown that outlived its record would report a completion in one of the waits below.
    manager.Init(Json::Array({Record("a", "1", "2025-01-15 11:00:00", "2025-01-15 12:00:03")}), now);
    Play("wait 1.5");
    manager.Init(Json::Array(), now);  // collected at once
    Play("wait 3");
    // The new run has ten minutes to go, so two seconds later neither the flag nor the dot may be
    // set.
    manager.Init(Json::Array({Record("b", "1", "2025-01-15 12:00:00", "2025-01-15 12:10:00")}), now);
    Play("wait 2");
    EXPECT_FALSE(manager.IsComplete());
    EXPECT_FALSE(NoticeManager::IsLit(NType::Delegate_));
    manager.Init(Json::Array(), now);
}

TEST_F(Delegations, TheBubbleOpensAwayFromTheNearerEdges) {
    const Ref<DelegatePopup> popup = Open();
    const struct {
        const char* area;
        Vector3 place;
        Vector2 pivot;
    } cases[] = {
        {"12", {0, 0, 0}, {0, 0}},     // Argentina, lower left
        {"1", {58, 20, 0}, {1, 1}},    // Korea, upper right
        {"17", {-16, 16, 0}, {0, 1}},  // Canada, upper left
        {"8", {113, -20, 0}, {1, 0}},  // Australia, lower right
    };
    // The pivot is the corner of the bubble that matches the area's place on the map. For the
    // lower left it is (0, 0), so the bubble grows up and to the right, away from both near edges.
    for (const auto& [area, place, pivot] : cases) {
        const Ref<DelegateView> marker = popup->delegateViewDic.at(area);
        marker->OnDelegateInfoClick();
        EXPECT_TRUE(marker->isActive) << area;
        EXPECT_EQ(marker->delegateBossUIInfo->node->LocalPosition(), place) << area;
        EXPECT_EQ(marker->delegateBossUIInfo->goBossBg->Pivot(), pivot) << area;
    }
    // Each click must also deselect the marker before it, so after four clicks a single one is
    // active.
    EXPECT_EQ(std::ranges::count_if(popup->delegateViewDic.Values(), [](const auto& view) { return view->isActive; }),
              1);
}

TEST_F(Delegations, APartialTeamCannotStartAndAHeroCardPutsItsHeroInAndOut) {
    const Ref<DelegatePopup> popup = Open();
    // Five slots, and the player has four heroes.
    Play("tap Area17\nwait 1\ntap AutoPresetButton");
    const Ref<DelegateInfo> panel = popup->curDelegateInfo();
    // Automatic filling takes all four heroes and still leaves a slot open, so the start stays off
    // and no duration is shown.
    EXPECT_EQ(panel->characterDataList.size(), 4u);
    EXPECT_FALSE(panel->isActiveButton);
    EXPECT_EQ(panel->DelegateTimeText()->GetText(), "소요 시간 : 00:00:00");
    Play("tap StartButton");  // does nothing
    // A start that had gone through would have used a ticket.
    EXPECT_EQ(DelegateManager::Instance().tickets().useCount, 0);

    Play("tap Area5\nwait 1");  // two slots
    // The same panel serves every area, and the change of area must empty the team chosen for the
    // last one.
    EXPECT_TRUE(panel->characterDataList.empty());
    Play("tap characterGroup/RiZuru_2");
    EXPECT_FALSE(panel->isActiveButton);
    Play("tap characterGroup/VoRaziVod_2");
    EXPECT_TRUE(panel->isActiveButton);
    EXPECT_NE(panel->DelegateTimeText()->GetText(), "소요 시간 : 00:00:00");
    Play("tap characterGroup/RiZuru_2");
    EXPECT_EQ(panel->characterDataList.size(), 1u);
    EXPECT_FALSE(panel->isActiveButton);
    // With RiZuru out, the other hero stays in the second slot and does not move up. The first tap
    // therefore hits nothing, and the second takes the hero out.
    Play("tap circleCharacterInfoList[1]");  // the empty first slot
    EXPECT_EQ(panel->characterDataList.size(), 1u);
    Play("tap circleCharacterInfoList[2]");
    EXPECT_TRUE(panel->characterDataList.empty());
}

// An area pays stones of one element or another, so its preview shows stones in a look of their own, none of the three.
TEST_F(Delegations, ThePreviewShowsStonesInALookOfTheirOwn) {
    const Ref<DelegatePopup> popup = Open();
    const Ref<CurrencyView> stones = popup->curDelegateInfo()->currencyViewList.at(2);
    ASSERT_TRUE(stones->node->IsActive());
    // Compares drawn pixels, so an icon under another name but with the same picture would still
    // fail.
    const auto look = [](const Sprite& sprite) { return sprite.GetPicture().Rasterize(48, 48).pixels; };
    const auto shown = look(stones->currencyIconImage->GetSprite());
    for (const char* element : {"water", "fire", "nature"}) {
        EXPECT_NE(shown, look(Sprite::Find(std::string("UI/icon_stone_") + element))) << element;
    }
}

TEST_F(Delegations, ThePetFinishesARunningDelegationAtOnce) {
    const PlayerPetData rabbit{.id = "rabbit", .pet_id = "pet_rabbit", .grade = 1};
    const PlayerPetPresetData preset{
        .id = "preset", .num = static_cast<int>(E::PetPresetType::Delegate), .pet_id = "rabbit"};
    // The popup counts direct finishes from the client's rows, while the server's action works on
    // its own, so the pet and its preset are placed in both.
    PutRow(rabbit);
    PutRow(preset);
    std::vector<bool> directFlags;
    const ReplacedAction collect("clear_player_delegate", [&](server::Context& context, const server::Params& prms) {
        // Recording each call shows both that the finish was asked for once and that it was a
        // direct one.
        directFlags.push_back(prms.Flag("is_direct"));
        if (!context.rows.Find<PlayerPetData>(rabbit.pet_id)) {
            context.rows.Put(rabbit);
            context.rows.Put(preset);
        }
        return collect.Original(context, prms);
    });
    const Ref<DelegatePopup> popup = Open();
    EXPECT_EQ(popup->RemainDirectDelegateCount(), 2);
    // The text is a prefix that fits 00:09:50 to 00:09:59, so the check does not depend on one
    // exact second.
    Play("tap AutoPresetButton\ntap StartButton\nwait-for Area1/\"00:09:5\"");
    Play("expect \"참새 펫 효과 (2회 가능)\"\ntap DirectButton\nwait-for SideRewardPopup");
    EXPECT_EQ(directFlags, std::vector<bool>{true});
    EXPECT_EQ(popup->RemainDirectDelegateCount(), 1);
    // Collecting must also release the heroes, or they would stay tied to the area.
    EXPECT_TRUE(
        RowsWhere<PlayerCharacterData>([](const auto& hero) { return !hero.join_delegate_id.empty(); }).empty());
}

}  // namespace
}  // namespace asteron

/*
 * Drives notice rules and the widgets that show them. The fixture picks player 7, registers small
 * rules and puts a NoticeManager on a new node; the tests then change a stored flag, a global or a
 * row, run a refresh and look at what is lit, drawn, counted or stored. Stored flags are keyed by
 * the current player id, so changing that id changes every later answer.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/paths.h"
#include "base/prefs.h"
#include "core/schema/rows/equipment.h"
#include "core/store/net_data_util.h"
#include "engine/layout/layout_file.h"
#include "engine/layout/prefab.h"
#include "ui/notices/notice_manager.h"
#include "ui/notices/notice_ui.h"

namespace asteron {
namespace {

bool hasAchievement = false;
int mailRequests = 0;

struct AsksOnce : BaseNotice {
    // The exchange returns the old isInit, so only a refresh that finds it false counts as a
    // request. A forced refresh has to clear it first.
    void Refresh() override { mailRequests += std::exchange(isInit, true) ? 0 : 1; }
};

struct Member : ComputedNotice {
    void Refresh() override { SetValid(hasAchievement); }
};

struct Group : ComputedNotice {
    // The verdict is read from another notice, so that one must have been refreshed earlier in the
    // same pass or this rule sees a stale answer.
    void Refresh() override { SetValid(NoticeManager::IsLit(NType::Achieve_)); }
};

class Notices : public testing::Test {
protected:
    Notices() {
        NetDataUtil::PlayerId = "7";
        mailRequests = 0;
        NoticeManager::Register<AsksOnce>({NType::Mail_});
        NoticeManager::Register<Member>({NType::Achieve_});
        NoticeManager::Register<Group>({NType::Achievement_});
        NoticeManager::Register<NewItemNotice>({NType::Equip_glove});
        Node::Create("notices")->AddComponent<NoticeManager>();
    }
};

TEST_F(Notices, FlagsAreStoredForEachPlayerAndLightTheirGroup) {
    // The key is the player id, the type's name and "Valid" joined by underscores; Mail_ brings
    // its own, hence the double one.
    Prefs::SetInt("7_Mail__Valid", 1);
    NoticeManager::Refresh(NType::Menu_);
    EXPECT_TRUE(NoticeManager::IsLit(NType::Menu_));
    NetDataUtil::PlayerId = "8";
    // No refresh is needed after the switch: the lookup now uses player 8's keys, where nothing is
    // stored.
    EXPECT_FALSE(NoticeManager::IsLit(NType::Menu_));
}

TEST_F(Notices, OnlyAForcedRefreshAsksTheServerAgain) {
    NoticeManager::Refresh(NType::Mail_);
    EXPECT_EQ(mailRequests, 1);
    NoticeManager::Refresh(NType::Mail_, true);
    EXPECT_EQ(mailRequests, 2);
}

TEST_F(Notices, TheMissionGroupSeesItsMembersFreshVerdict) {
    hasAchievement = true;
    NoticeManager::RefreshMission();
    EXPECT_TRUE(NoticeManager::IsLit(NType::Achievement_));
}

TEST_F(Notices, AWidgetFindsALateRuleAndIsRedrawnWithItsGroup) {
    LayoutFile::AddFolder(Paths::Data());
    Files::Write(Paths::Data() / "Dot.xml", R"(<NoticeUI isInitSelf="true" nType="Equip_glove" nGroupType="Equip_">
                                                 <Node name="Mark" bind="noticeObj"/></NoticeUI>)");
    Prefs::SetInt("7_Equip_glove_Valid", 1);
    const Ref<Node> first = Prefab::Load("Dot").Instantiate()->Find("Mark");
    const Ref<Node> second = Prefab::Load("Dot").Instantiate()->Find("Mark");
    EXPECT_FALSE(first->IsActive());

    NoticeManager::instance->InitForEquipContents();
    // Asking by type redraws the first of the two equal widgets only. The second waits for a
    // refresh of the group they share.
    NoticeManager::RefreshUI(NType::Equip_glove);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    NoticeManager::Refresh(NType::Equip_);
    EXPECT_TRUE(second->IsActive());
}

TEST_F(Notices, NewEquipmentIsListedUnderItsPartOnceThoseRulesExist) {
    PutRow(EquipData{.id = "2001", .type = "glove"});
    NoticeManager::instance->InitForEquipContents();
    NoticeManager::UpdateEquipNoti("2001");
    // An id without a row has no part to be listed under, so it leaves the stored list as it is.
    NoticeManager::UpdateEquipNoti("unknown");
    EXPECT_EQ(Prefs::GetString("7_Equip_glove_Valid_new_value"), R"(["2001"])");
}

}  // namespace
}  // namespace asteron

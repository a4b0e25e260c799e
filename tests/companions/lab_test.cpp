/*
 * Checks that lab changes use up the prepared outcomes in order and are recorded per slot for the
 * server.
 */
#include "companions/lab/ample_lab_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/store/rows.h"
#include "net/sync/play_ledger.h"
#include "tests/support/played_game.h"

namespace asteron {
namespace {

class Lab : public PlayedGame {
protected:
    /// Opens the lab with its first four slots, and so many common outcomes rolled ahead.
    void Open(int syringes, size_t outcomes) {
        Play("login");
        // Stage and syringes are set before the load; the outcomes are set after it, so that the
        // load does not replace them.
        PlayerInfo()->playable_stage = "100100";
        PlayerInfo()->ample_syringe = syringes;
        AmpleLabManager::instance->OnSend_R_AMPLELAB_LOAD(false, true, {});
        Play("wait 1");
        AmpleLabManager::instance->pAmpleInfoData->ample_list.assign(outcomes, "40");
    }
};

TEST_F(Lab, AChangeTakesTheNextOutcomeAndStopsFreeOfChargeAtTheEnd) {
    Open(/*syringes=*/10, /*outcomes=*/3);
    AmpleLabManager& lab = *AmpleLabManager::instance;
    const AmpleLabManager::Slots slots = lab.ChangeableSlots();
    ASSERT_EQ(slots.size(), 4u);

    // Three outcomes pay for three changes, leaving 10 - 3 = 7 syringes. The fourth change is
    // refused without a charge.
    EXPECT_TRUE(lab.ChangeSlot(*slots[0]) && lab.ChangeSlot(*slots[1]) && lab.ChangeSlot(*slots[0]));
    EXPECT_FALSE(lab.ChangeSlot(*slots[2]));

    EXPECT_EQ(PlayerInfo()->ample_syringe, BigInteger(7));
    EXPECT_EQ(slots[2]->Grade(), "");
    const auto& packets = PlayLedger::Current().lstAmpleLabPacket;
    ASSERT_EQ(packets.size(), 2u);
    // Both changes of slot 0 share one packet, with the count 2 and the last outcome.
    EXPECT_EQ(packets[0].ToString(), "AmplePacket(0/2/40)");
    EXPECT_EQ(packets[1].ToString(), "AmplePacket(1/1/40)");
}

}  // namespace
}  // namespace asteron

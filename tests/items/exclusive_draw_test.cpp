/*
 * Composes a stack on the client and spends it in an exclusive draw through the screens, to check
 * that the draw works on a piece the server has not yet named.
 */
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "items/equipment/equip_growth.h"
#include "items/model/equip_manager.h"
#include "server/local_server.h"
#include "server/shared/items.h"
#include "tests/support/played_game.h"
#include "tools/play/backend.h"

namespace asteron {
namespace {

class ExclusiveDraw : public PlayedGame {
protected:
    ExclusiveDraw() : PlayedGame("mid") {}
};

TEST_F(ExclusiveDraw, TakesAStackThatWasJustComposedAndLeavesItsRowStored) {
    Play("login");
    player.GetBackend().Server().Edit(PlayerInfo()->pid,
                                      [](server::Context& context) { Grant(context, E::ItemType::equip, "1017", 30); });
    Play("tap InventoryButton\nwait-for EquipPopup");
    const auto stack = EquipManager::GetEquipInfo("1018");
    Equip::Compose(*EquipManager::GetEquipInfo("1017"), *stack);
    // This is the state under test: the stack has no server row of its own until a later answer
    // names it.
    ASSERT_TRUE(stack->IsTemporary());

    Play("tap UnitUUU\nwait 1\ntap CardUUU/DrawExclusive\nwait 0.5\ntap Draw\nwait-for CharEquipGachaPopup/Confirm");
    EXPECT_EQ(stack->Count(), 1);
    // The store must hold one row for the piece, and it must be the object that the info points
    // to, not a copy beside it.
    EXPECT_THAT(RowsWhere<PlayerEquipData>([](const auto& row) { return row.equip_id == "1018"; }),
                testing::ElementsAre(stack->playerEquipData));
}

}  // namespace
}  // namespace asteron

/*
 * Plays the equipment screens of a scripted account, whose fixture leaves EquipPopup open before a
 * test body starts, and changes server actions or model data under the open screens.
 */
#include "items/model/equip_manager.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"

namespace asteron {
namespace {

class EquipScreens : public PlayedGame {
protected:
    EquipScreens() : PlayedGame("mid") { Play("login\ntap InventoryButton\nwait-for EquipPopup"); }
};

TEST_F(EquipScreens, EquipBestEndsAtARefusalAndShowsWhatWentOn) {
    Play("tap ComposeAll\nremember glove\nwait 1");
    {
        int wears = 0;
        // The first wear goes through to the original action and the second is refused, so the
        // batch stops partway. The block ends the replacement, which lets the later tap finish.
        const ReplacedAction onlyOne("set_playerequip", [&](server::Context& context, const server::Params& prms) {
            server::Require(++wears == 1, "ERROR_EQUIP_BUSY");
            return onlyOne.Original(context, prms);
        });
        Play("tap EquipBest\nwait 1\nexpect-not \"가장 강한 장비를 장착했습니다.\"");
        ASSERT_GT(wears, 1);
    }
    Play("expect-field glove != remembered\nexpect UnitA/Worn");
    Play("tap EquipBest\nwait-for \"가장 강한 장비를 장착했습니다.\"");
}

TEST_F(EquipScreens, AnAttributeWithoutRelicsIsAnEmptyList) {
    Play("tap RelicToggle\nexpect Relic101");
    EquipManager::Instance().relicDic.clear();
    Play("tap fire\nexpect-not LevelUp");
}

}  // namespace
}  // namespace asteron

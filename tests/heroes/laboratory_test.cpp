/*
 * Checks that the fever card offers no purchase once the last level is reached, by setting the
 * level in the player's row and opening a new popup to read the card.
 */
#include "battle/laboratory/ingame_upgrade_popup.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "server/local_server.h"
#include "tests/support/ui_scene.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// The fever card, whose table row ends at level 30.
class LaboratoryCards : public UiScene {
protected:
    LaboratoryCards() {
        ClientStore() = std::move(server::LocalServer(server::ServerOptions{}).Tables());
        PutRow(PlayerInfoData{.pid = "me", .playable_stage = "100100", .dia = 100000});
    }

    // Builds a new popup on each call, so the card is drawn from the level set just before.
    Ref<Node> FeverCard() {
        const Ref<IngameUpgradePopup> popup = PopupContainer::CreatePopup<IngameUpgradePopup>();
        popup->Init(0);
        RunFrames();
        return popup->node->Find("Fever");
    }

    static std::string TitleOf(const Ref<Node>& card) { return card->GetComponentInChildren<Text>()->GetText(); }
};

TEST_F(LaboratoryCards, NoLevelIsSoldAtOrBeyondTheLast) {
    // Level 31 lies past the end of the table and must look like the last level, not fail on a
    // missing row.
    for (const int level : {30, 31}) {
        PlayerInfo()->fever_level = level;
        const Ref<Node> card = FeverCard();
        EXPECT_THAT(TitleOf(card), testing::HasSubstr("Lv.MAX")) << level;
        EXPECT_FALSE(card->Find("Buy")->IsActive()) << level;
    }
    // One level lower the button is there, which shows that the checks above do not pass merely
    // because it is hidden for another reason.
    PlayerInfo()->fever_level = 29;
    EXPECT_TRUE(FeverCard()->Find("Buy")->IsActive());
}

}  // namespace
}  // namespace asteron

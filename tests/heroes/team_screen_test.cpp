#include "battle/team/character_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "heroes/team/hero_popup.h"
#include "heroes/team/team_setting_popup.h"
#include "tests/support/steered_game.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

using server::Context;

/// The team page of the middle sample, with a second team of the main hero and DuderUzadu saved.
class TeamScreen : public SteeredGame {
protected:
    TeamScreen() : SteeredGame("mid") {
        Play("login\ntap TeamButton\ntap Team2\nwait 1\ntap Heroes/DuderUzadu\ntap Save");
        Play("wait-for \"2팀에 저장 완료 되었습니다.\"");
    }

    /// The heroes that other players see, by their table ids.
    Json Profile() {
        Json ids;
        Edit([&](Context& context) { ids = context.State<Json>("simple_info")["char_data_ids"]; });
        return ids;
    }

    static int FieldedPreset() { return CharacterManager::instance->presetNum; }
};

// The battle takes the stored team, while others see the heroes that the page shows.
TEST_F(TeamScreen, ATeamChosenWithUnsavedSlotsIsFieldedAsStoredAndShownAsOnThePage) {
    const Json saved = Profile();
    ASSERT_EQ(saved.Size(), 2u);
    Play("tap Heroes/VoRaziVod\nexpect Slot3/Figure\ntap Select\nwait-field preset_num == 4 5");
    EXPECT_EQ(FieldedPreset(), 4);
    EXPECT_EQ(CharacterManager::instance->characterInfoList.size(), 2u);
    const Json shown = Profile();
    ASSERT_EQ(shown.Size(), 3u);
    EXPECT_EQ(shown[0], saved[0]);
    EXPECT_EQ(shown[1], saved[1]);
    const auto added = FindRowIf<PlayerCharacterData>([](const PlayerCharacterData& hero) {
        return GetRow<CharacterData>(hero.data_id)->name_text_id == "name_char_vorazivod";
    });
    ASSERT_TRUE(added);
    EXPECT_EQ(shown[2].AsString(), added->data_id);
}

TEST_F(TeamScreen, ATabTappedBeforeTheAnswerDoesNotChangeTheChosenTeam) {
    const auto team = PopupContainer::FindPopup<HeroPopup>()->node->GetComponentInChildren<TeamSettingPopup>();
    team->OnSelectClick();
    team->OnTeamPresetBtnClick(5);
    Play("expect-field preset_num == 0\nwait 1\ntap Team1\nwait 1");
    EXPECT_EQ(PlayerInfo()->preset_num, 4);
    EXPECT_EQ(FieldedPreset(), 4);
}

TEST_F(TeamScreen, ARefusedChoiceTakesTheBattleBackToTheAccountsTeam) {
    refusals["set_player_preset_num"] = kMildRefusal;
    Play("tap Select\nwait 1");
    EXPECT_EQ(PlayerInfo()->preset_num, 0);
    EXPECT_EQ(FieldedPreset(), 0);
}

/// A new account, with three slots open and the dia for the other two and one more.
class NewTeam : public SteeredGame {
protected:
    NewTeam() : SteeredGame("fresh") {
        Play("login");
        Edit([](Context& context) { context.Info().dia = 1500 + 3000 + 1; });
        Play("tap TeamButton");
    }
};

TEST_F(NewTeam, TheFourthSlotOpensBeforeTheFifthEachForItsPrice) {
    Play("tap Slot5/Buy\ntap SimpleTextPopup/\"슬롯 개방\"");
    Play("expect \"4번째 슬롯을 먼저 개방해 주세요.\"\nexpect-field max_battle_character_count == 3");
    Play("tap Slot4/Buy\ntap SimpleTextPopup/\"슬롯 개방\"\nwait-field max_battle_character_count == 4 5");
    Play("expect-field dia == 3001\nexpect-not Slot4/Buy\nexpect Slot5/Buy");
    Play("tap Slot5/Buy\ntap SimpleTextPopup/\"슬롯 개방\"\nwait-field max_battle_character_count == 5 5");
    Play("expect-field dia == 1\nexpect-not Slot5/Buy");
}

}  // namespace
}  // namespace asteron

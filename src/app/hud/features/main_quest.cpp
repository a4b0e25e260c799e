// The place that the main quest shares with the pet's present.

#include "app/hud/game_scene_ui.h"
#include "core/rules/pet_bonuses.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/component_type.h"

namespace asteron {
namespace {

constexpr Color kChosenColor{1, 165 / 255.0f, 0, 1};
constexpr Color kOtherColor{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
/// The room that the switch takes.
constexpr float kToggleWidth = 100;

const HudButton kMainQuestToggle("OnMainQuestToggleClick", &GameSceneUI::OnMainQuestToggleClick);

}  // namespace

void GameSceneUI::SetMainQuestToggleState(bool isActivePetPresent) {
    // Any positive value counts as having presents; at 0 the switch is hidden and the quest button
    // sits at x 0 instead of 100.
    const bool hasPresents = CommonUtil::GetPetParticipateValue("Stage_Random_Box", E::PetPresetType::Stage) > 0;
    // The quest number is the row's key as text. A number without a row, such as one past the last
    // quest, hides the quest button and the switch.
    const bool hasQuest = static_cast<bool>(FindRow<MainQuestData>(std::to_string(PlayerInfo()->main_quest_num)));

    mainQuestBtnUIObj->SetLocalX(hasPresents ? kToggleWidth : 0);
    petPresentToggleObj->SetActive(hasPresents && hasQuest);
    petPresentBtnUIObj->SetActive(isActivePetPresent);
    mainQuestBtnUIObj->SetActive(hasQuest && !isActivePetPresent);
    presentQuestText->SetColor(isActivePetPresent ? kOtherColor : kChosenColor);
    presentPetText->SetColor(isActivePetPresent ? kChosenColor : kOtherColor);
}

void GameSceneUI::OnMainQuestToggleClick() {
    // The quest button's own flag serves as the state: if it is on, the present is shown next, and
    // if it is off, the quest returns.
    SetMainQuestToggleState(mainQuestBtnUIObj->IsActiveSelf());
}

}  // namespace asteron

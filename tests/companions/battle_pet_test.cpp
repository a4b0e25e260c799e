/*
 * Checks which modes replace the battle pet and where the newcomer stops, including on a narrower
 * screen.
 */
#include "battle/presentation/camera_manager.h"
#include "battle/team/character_manager.h"
#include "companions/pets/pet_manager.h"
#include "engine/screen.h"
#include "tests/support/played_game.h"

namespace asteron {
namespace {

class BattlePet : public PlayedGame {
protected:
    BattlePet() : PlayedGame("late") {}
};

TEST_F(BattlePet, WalksInForTheRunningModeOnlyAndKeepsInsideANarrowScreen) {
    Play("login");
    PetManager& pets = *PetManager::instance;
    const Ref<BasePetInfo> before = pets.curBasePetInfo;
    ASSERT_TRUE(before);
    pets.InitPet(E::PetPresetType::RushTower);
    pets.InitPet(E::PetPresetType::Story);
    EXPECT_EQ(pets.curBasePetInfo, before);

    // The newcomer starts at -15 and within 1.1 seconds reaches -7 plus the camera's shift for the
    // team's size; by then the old pet is destroyed.
    pets.InitPet(E::PetPresetType::Stage);
    const Ref<Node> pet = pets.curBasePetInfo->node;
    const float shift = CameraManager::GetCameraPosX(std::ssize(CharacterManager::instance->characterInfoList));
    EXPECT_FLOAT_EQ(pet->Position().x, -15);
    Play("wait 1.1");
    EXPECT_FALSE(before);
    EXPECT_FLOAT_EQ(pet->Position().x, -7 + shift);

    // On a 4:3 screen the end point moves inward, from -7 to -5.5.
    Screen::SetSize({1024, 768});
    pets.RefreshEndPosX();
    EXPECT_FLOAT_EQ(pet->Position().x, -5.5f + shift);
}

}  // namespace
}  // namespace asteron

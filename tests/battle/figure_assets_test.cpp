/*
 * Checks how figure lists become the looks of heroes and pets, first with small lists and rows
 * made for the test, then with the content tables. Rows go into the store first, since the names
 * in a list are matched against them. Loading then ends some frames later as either initialized or
 * failed, and after that figures can be looked up. The content tests compare clips, events and
 * pictures with what the rows call for.
 */
#include <gmock/gmock.h>

#include "base/enum_names.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "battle/assets/character_prefab_container.h"
#include "battle/assets/pet_asset_container.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "core/tables/table_files.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/figure.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace asteron {
namespace {

namespace Heroes = CharacterPrefabContainer;
using testing::ElementsAre;

// Replaces the list that the next LoadHeroes works from, so it has to be called before it.
void WriteHeroLabel(std::string_view catalogue) {
    Files::Write(Paths::Data() / "labels/CharacterPrefab.json", catalogue);
}

void LoadHeroes() {
    Heroes::Init();
    RunFrames(2);
}

// A missing clip and a clip without events both give an empty list; where the difference matters,
// HasClip has to be asked.
std::vector<std::string> EventsOf(const AnimatorController& controller, std::string_view clip) {
    std::vector<std::string> names;
    if (const AnimationClip* found = controller.FindClip(clip)) {
        std::ranges::transform(found->events, std::back_inserter(names), &AnimationClip::Event::name);
    }
    return names;
}

TEST(HeroAssets, EachAssetGoesToTheLongestKeyInItsNameAndStraysAreOnlyLogged) {
    PutRow(Costume{.id = "B_1"});
    PutRow(Costume{.id = "B_10"});
    PutRow(CharacterData{.id = "1000", .anim_controller_name = "B_1"});
    // Wearing 77 leads over this row to the costume B_10, and so to the look B_2.
    PutRow(PlayerCostumeData{.id = "77", .costume_id = "B_10"});
    // The braces on both sides expand in step: B_1_UI leads to the controller B_1 and B_10_UI to
    // B_2. B_1 is also the start of B_10_UI, so the looks checked below tell which key took it.
    WriteHeroLabel(R"({"figures": ["B_{1,10}_UI = Animations/Character/B_{1,2}/Controller",
                                   "{Nobody_UI,B_1_Walk,B_1_Material} = Animations/Character/B_1/Controller"]})");
    const LogCapture log;
    LoadHeroes();
    ASSERT_TRUE(Heroes::IsInitialized());
    EXPECT_EQ(log.Count("Null Costume Data : prefab>Nobody_UI"), 1);
    EXPECT_EQ(log.Count("Character Prefab Name Error : B_1_Walk"), 1);
    EXPECT_EQ(log.Count("Character Material Name Error : B_1_Material"), 1);

    const Ref<Node> slot = Node::Create("Slot");
    // A costume id is that of an owned costume, not a look: an unknown one leaves the hero's own.
    for (const auto [worn, look] : {std::pair{"", "B_1"}, {"77", "B_2"}, {"B_10", "B_1"}}) {
        EXPECT_EQ(ShowHeroFigure(slot, PlayerCharacterData{.data_id = "1000", .costume_id = worn})->Look()->name, look);
        // A new figure takes the place of the last one rather than standing beside it.
        EXPECT_EQ(slot->ChildCount(), 1);
    }
    EXPECT_FALSE(ShowHeroFigure(slot, "B_1", Heroes::PrefabType::Attack));
    // A request that finds no figure still clears the slot.
    EXPECT_EQ(slot->ChildCount(), 0);

    LoadHeroes();
    // The two names of the first entry and the three strays make 5; over both loads this line is
    // logged once.
    EXPECT_EQ(log.Count("character prefab & Material count : 5"), 1);
}

TEST(HeroAssets, MaterialsAreOrderedByTheirLastDigit) {
    const Sprite first = Sprite::Find("Heroes/Nanki_1");
    const Sprite second = Sprite::Find("Heroes/B_2");
    // The digits decide, 1 before 2, although Nanki would come after B by name.
    EXPECT_EQ(Heroes::SortMaterial(first, second), -1);
    EXPECT_EQ(Heroes::SortMaterial(second, first), 1);
    // The 1 in the middle of B_1_bust does not count, or the answer would be -1 as above.
    EXPECT_EQ(Heroes::SortMaterial(Sprite::Find("Heroes/B_1_bust"), second), 1);
}

TEST(HeroAssets, AFailedLoadIsToldAndCanBeTriedAgain) {
    // With this row in place B_1_UI has its costume, so the failures below come from the list: one
    // without figures, and one with a controller that does not exist.
    PutRow(Costume{.id = "B_1"});
    for (const char* broken : {"{}", R"({"figures": ["B_1_UI = Animations/Character/Nobody/Controller"]})"}) {
        WriteHeroLabel(broken);
        LoadHeroes();
        EXPECT_TRUE(Heroes::HasFailed()) << broken;
        EXPECT_FALSE(Heroes::IsInitialized());
    }
    WriteHeroLabel(R"({"figures": ["B_1_UI = Animations/Character/B_1/Controller"]})");
    LoadHeroes();
    EXPECT_TRUE(Heroes::IsInitialized());
}

TEST(PetAssets, EverySpeciesHasItsFiguresAndItsIcon) {
    for (const E::PetType species : EnumValues<E::PetType>()) {
        PutRow(PetData{.id = "pet_" + EnumName(species), .prefab_name = EnumName(species)});
    }
    PetAssetContainer::Init();
    RunFrames(2);
    ASSERT_TRUE(PetAssetContainer::IsInitialized());
    for (const Row<PetData>& pet : AllRows<PetData>()) {
        EXPECT_EQ(ShowPetFigure(Node::Create("Slot"), pet->id)->Look()->name, pet->prefab_name);
        EXPECT_TRUE(PetAssetContainer::GetPetPrefab(pet->id, PetAssetContainer::PrefabType::Ingame));
        EXPECT_TRUE(PetAssetContainer::GetPetSprite(pet->id, pet->PetSpriteName())) << pet->id;
    }
    EXPECT_FALSE(PetAssetContainer::GetPetSprite("pet_Bee", "sprite_bee_01"));
    // Lookups go by the id of the row, here pet_Bee; the bare name Bee finds nothing.
    EXPECT_FALSE(PetAssetContainer::GetPetPrefab("Bee", PetAssetContainer::PrefabType::UI));
}

TEST(FigureContent, EveryCostumeHasItsFiguresAndTheEventsThatDealItsDamage) {
    LoadContentTables(ClientStore());
    LoadHeroes();
    for (const Row<Costume>& costume : AllRows<Costume>()) {
        SCOPED_TRACE(costume->id);
        ASSERT_TRUE(Heroes::GetSpinePrefab(costume->id, Heroes::PrefabType::UI));
        // Asserted rather than expected, because the controller of this prefab is dereferenced
        // right after.
        ASSERT_TRUE(Heroes::GetSpinePrefab(costume->id, Heroes::PrefabType::Idle));
        const AnimatorController& look = *Heroes::GetSpinePrefab(costume->id, Heroes::PrefabType::Idle).controller;
        const std::string& family = costume->controller_name;
        const Row<CharacterData> hero =
            FindRowIf<CharacterData>([&](const auto& row) { return row.anim_controller_name.starts_with(family); });

        // This family plays the melee clip Attack1, but the first event in it shoots a projectile
        // instead of landing a blow.
        const bool punchesBeams = family == "DuderUzadu_";
        // A projectile name of -1 means none, so such a hero needs the melee clip and six
        // pictures.
        if (hero->projectile_name == "-1" || punchesBeams) {
            EXPECT_THAT(EventsOf(look, "Attack1"),
                        ElementsAre(punchesBeams ? "ShootProjectile" : "MeleeAttackEvent", "MeleeAttackFinish"));
            const std::vector<Sprite> frames = Sprite::List("Images/Character/MeleeCharacter/" + costume->id);
            ASSERT_EQ(frames.size(), 6u);
            // The family name ends in an underscore: DuderUzadu_ gives duderuzadu_attack_blur.
            EXPECT_EQ(frames.back().Name(), ToLower(family) + "attack_blur");
        } else {
            EXPECT_FALSE(look.HasClip("Attack1"));
            EXPECT_THAT(EventsOf(look, "Attack"), ElementsAre("ShootProjectile"));
        }
        // Joined into one text, so that a clip without events, or no clip at all, compares equal
        // to the empty text.
        EXPECT_EQ(Join(EventsOf(look, "SkillAttack"), " "),
                  punchesBeams || family == "Nanki_" ? "ShootProjectile" : "");
    }
}

TEST(FigureContent, EveryEnemyOfTheTablesHasItsControllerAndPortrait) {
    LoadContentTables(ClientStore());
    for (const Row<EnemyData>& enemy : AllRows<EnemyData>()) {
        for (const std::string& name : enemy->anim_controller_name) {
            // Random in this list is not the name of a controller, so it is let through without a
            // search.
            EXPECT_TRUE(name == "Random" || AnimatorController::Find("Animations/Enemy/" + name + "/Controller"))
                << name;
        }
        // A sprite name of -1 marks an enemy without a portrait.
        EXPECT_TRUE(enemy->profile_sprite == "-1" || Sprite::TryFind("UI/" + enemy->profile_sprite)) << enemy->id;
    }
}

}  // namespace
}  // namespace asteron

// What the stat rules need to know about the running fight.
#include "app/wiring/wiring.h"
#include "battle/damage/damage_calculator.h"
#include "battle/mode_controller.h"
#include "battle/team/character_manager.h"
#include "battle/units/base_character_info.h"
#include "core/rules/rule_hooks.h"
#include "skills/framework/base_skill.h"

namespace asteron::Wiring {
namespace {

std::vector<FightingHero> FightingHeroes() {
    std::vector<FightingHero> heroes;
    for (const Ref<BaseCharacterInfo>& unit : HeroTeam::CurrentUnits()) {
        // The reference is good only until the next emplace_back may move the elements, so it
        // stays inside one round of the loop.
        FightingHero& hero = heroes.emplace_back(FightingHero{unit->playerCharacterId});
        // A unit without this skill is still listed, with its passives left as they were created.
        if (unit->skill2) {
            hero.passives = unit->skill2->skillStruct.stage_passives;
        }
    }
    return heroes;
}

std::optional<int> PresetInPlay() {
    // An empty result means that there is no CharacterManager, which no preset number could tell
    // the caller.
    return CharacterManager::instance ? std::optional(CharacterManager::instance->presetNum) : std::nullopt;
}

}  // namespace

void ConnectBattle() {
    // Sources are assigned but events are added to, so connecting twice would refresh the heroes
    // twice for each change.
    RuleSources& sources = Rules::Sources();
    sources.fightingHeroes = FightingHeroes;
    sources.presetInPlay = PresetInPlay;
    sources.petPresetInPlay = ModeController::CurrentPetPreset;
    // Wrapped to fix the argument. The table is fetched each time the rules ask, not once while
    // connecting.
    sources.characterEquipFinalDamage = [] {
        return DamageCalculator::GetFinalDamageTable(E::FinalDamageBuffType::CharacterEquip);
    };
    sources.ampleLabFinalDamage = [] {
        return DamageCalculator::GetFinalDamageTable(E::FinalDamageBuffType::AmpleLab);
    };

    Rules::Events().heroStatsChanged.Add([] {
        // Stats can change while no CharacterManager exists; there is then nothing to refresh.
        if (CharacterManager::instance) {
            CharacterManager::instance->RefreshCharacterStatAll();
        }
    });
}

}  // namespace asteron::Wiring

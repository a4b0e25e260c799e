/*
 * Builds the one-hero team of a floor and watches its health. Init picks the unit's class by hero
 * family, sets the unit up and takes the team's health from it. When that health is gone, the loss
 * popup opens only if RushTowerManager lets the fight end.
 */
#include "modes/rush_tower/rush_tower_hero_side.h"

#include "battle/damage/damage_calculator.h"
#include "battle/presentation/character_ui_info.h"
#include "core/rules/final_stats.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/heroes.h"
#include "engine/layout/describe.h"
#include "modes/rush_tower/rush_tower_manager.h"

namespace asteron {
namespace {

/// Where a colleague stands; the main hero always takes the front slot.
constexpr int kHeroSlot = 1;

}  // namespace

DESCRIBE(RushTowerCharacterManager) {
    FIELDS(characterUIInfo);
}

DESCRIBE(RushTowerPlayerInfo) {}
DESCRIBE(RushTowerColleagueInfo) {}

void RushTowerCharacterManager::Awake() {
    HeroTeam::Awake();
    instance = this;
}

void RushTowerCharacterManager::Init(const Row<PlayerCharacterData>& hero) {
    rushTowerPlayerCharData = hero;
    if (IsOfFamily(CommonUtil::GetCharacterData(hero)->anim_controller_name, kMainHeroFamily)) {
        mainCharacterInfo = HeroUnit::Create<RushTowerPlayerInfo>();
    } else {
        mainCharacterInfo = HeroUnit::Create<RushTowerColleagueInfo>();
    }
    characterUIInfo->SetActive(true);
    // Init closes the chain, so slot, preset, id and health display are already set when it runs.
    mainCharacterInfo->SetIndex(kHeroSlot)
        .SetPresetNum(CommonUtil::kNoPreset)
        .SetPlayerCharacterId(hero->id)
        .SetCharacterUIInfo(characterUIInfo)
        .Init(hero->id);
    mainCharacterInfo->ChargeFullSP();
    characterInfoList = {mainCharacterInfo};

    // With a single hero, the unit's maximum is the team's, and the fight starts at full health.
    characterTotalMaxHp = mainCharacterInfo->maxHp;
    SetCharacterTotalCurHp(characterTotalMaxHp);
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::TeamBuff, CommonUtil::kNoPreset);
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::Passive);
}

void RushTowerCharacterManager::OnHealthChanged(int /*percent*/) {
    // EndFight is asked last because asking it ends the fight; a hit that leaves health above zero
    // must not get that far. A false answer means that a win or the timer came first.
    if (CharacterTotalCurHp() <= 0 && RushTowerManager::instance->EndFight()) {
        KnockOutAll();
        OpenGameOverPopup();
    }
}

void RushTowerCharacterManager::OpenGameOverPopup() {
    RushTowerManager::instance->OpenLossPopup("txt_gameover", "RushTower");
}

bool RushTowerPlayerInfo::MayStartAttack() const {
    return RushTowerManager::instance && !RushTowerManager::instance->IsGameOver();
}

}  // namespace asteron

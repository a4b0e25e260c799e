#pragma once

#include "battle/team/hero_team.h"
#include "battle/units/colleague_info.h"
#include "battle/units/player_info.h"

namespace asteron {

/// The tower's team of one: the owned hero of the floor's family, without team buffs.
class RushTowerCharacterManager : public HeroTeam {
    COMPONENT(RushTowerCharacterManager, HeroTeam);

public:
    static inline Ref<RushTowerCharacterManager> instance;

    void Init(const Row<PlayerCharacterData>& hero);
    void OpenGameOverPopup();

    Row<PlayerCharacterData> rushTowerPlayerCharData;

private:
    void Awake() override;
    void OnHealthChanged(int percent) override;

    Ref<CharacterUIInfo> characterUIInfo;
};

/// The main hero in the tower.
class RushTowerPlayerInfo : public Battle::PlayerInfo {
    COMPONENT(RushTowerPlayerInfo, Battle::PlayerInfo);

protected:
    bool MayStartAttack() const override;
};

/// Any other hero in the tower. Alone on the field, it fills the fever gauge itself and never stops to rest.
class RushTowerColleagueInfo : public ColleagueInfo {
    COMPONENT(RushTowerColleagueInfo, ColleagueInfo);

protected:
    bool MayStartAttack() const override { return true; }
    bool FightsInFlurry() const override { return true; }
    bool FillsFeverGauge() const override { return true; }
    E::Direction MeleeNumberDirection() const override { return E::Direction::Right; }
};

}  // namespace asteron

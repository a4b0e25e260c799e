#pragma once

#include <string>
#include <vector>

#include "battle/team/hero_team.h"
#include "core/schema/enums.h"
#include "core/store/row.h"
#include "engine/tween/tween.h"

namespace asteron {

class CharacterUIInfo;
class Graphic;
struct PlayerCharacterData;

/// Builds and holds the heroes of the stage, the story, the gold land, the deal rank and the collect event. In the
/// scene "Game" it builds its team by itself, before anything starts; elsewhere the mode calls `InitCharacter`.
class CharacterManager : public HeroTeam {
    COMPONENT(CharacterManager, HeroTeam);

public:
    static inline Ref<CharacterManager> instance;

    /// Once for each manager.
    void InitCharacter(E::GameMode gameMode);

    /// The owned heroes that a story fight starts with, by controller name; before `InitCharacter`.
    CharacterManager& SetStoryBattleStartCharacterControllerList(const std::vector<std::string>& controllerNames);

    /// Applies another preset during the stage battle; heroes that keep their slots fight on.
    void RefreshBattleCharacters(int newPresetNum);

    /// Replaces the hero whom that costume fits by a new unit, dressed as the hero's row now says.
    void ChangeCostume(const std::string& costumeId);

    /// A guest joins the running story fight.
    void AddCharacter(const std::string& characterId, int level);

    /// Does nothing for a hero that is not in the fight.
    void RefreshCharacterStat(const std::string& playerCharacterId);
    bool IsValidCharByID(const std::string& playerCharacterId) const;

    /// Fills an empty pool and ends the stage's pause.
    void Revive();

    void ResetPosByCharacterAll();
    void SkillFullCharge();
    void ResetSkillUIState();

    /// Opens the popup of a story fight that has run out of time.
    void GameOverStoryMode();

    /// The five HUD cells, in slot order.
    std::vector<Ref<CharacterUIInfo>> characterUIInfoList;

    /// Shown while the pool is empty on the stage or in a story; the potion button blinks on the stage.
    Ref<Node> emptyHealthEffectObj;
    Ref<Node> emptyHealthTextObj;
    Ref<Graphic> potionBgImage;

    int presetNum = 0;
    E::GameMode mode = E::GameMode::Battle;

    /// The units by preset slot. On the stage and in the deal rank an empty slot has an empty entry.
    std::vector<Ref<BaseCharacterInfo>> characterInfoListForRefresh;
    std::vector<Row<PlayerCharacterData>> storyBattleStartPlayerCharacterDataList;

private:
    /// Who a new unit is and where it stands.
    struct Recruit;

    void Awake() override;

    void BuildPresetTeam(int teamPresetNum);
    void BuildStoryTeam();
    Ref<BaseCharacterInfo> CreateUnit(const Recruit& recruit);
    void Dismiss(int slot);
    void FillSlot(int slot, const Ref<BaseCharacterInfo>& unit);
    Ref<BaseCharacterInfo> FindUnit(const std::string& playerCharacterId) const;

    void OnHealthChanged(int percent) override;
    void ChangeShare(const BigInteger& maxHp);
    void UsePotion();
    void ShowEmptyHealth();
    void BlinkPotionButton();

    Tween potionBgTweener;
    /// This emptying of the pool has been answered.
    bool isEmptyHp = false;
};

}  // namespace asteron

/*
 * Holds the state of one arena replay and the statics through which other screens hand it data.
 * VSReadyView fills the statics, the scene builds its fighters from the copied record, and the
 * result popup reads both through this class.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/mode_controller.h"
#include "core/schema/records/pvp.h"
#include "engine/layout/prefab.h"

namespace asteron {

class CanvasGroup;
class CharacterUIInfo;
class Image;
class PvPChaInfo;
class SpriteRenderer;
class Text;

/// The controller of the scene "PVP", which replays the fight that `PvPCalculator` decided last.
class PVPManager : public ModeController {
    COMPONENT(PVPManager, ModeController);

public:
    // Set in Awake; the result popup reaches the record and the scene change through it.
    static inline Ref<PVPManager> instance;

    /// Handed over before the scene loads: the payload of "pvpdone", and the opponent's name and level.
    static inline Json pvpDoneResponse;
    static inline std::string enemyID;
    static inline int enemyLV = 0;

    BattleMode Mode() const override { return BattleMode::PvP; }
    std::vector<Ref<PvPUnit>> PvPUnits(E::PvPTeam team) const override;

    void SceneChange(const std::string& sceneName) override;
    void SetCurtainOnOff(bool isOnOff, Action callback = {});

    void OnGameSpeedClick();
    void OnBackClick() { SceneChange("Lobby"); }

    // Public because the result popup picks its lines by the result in it.
    S::PvPStruct pvpStruct;

private:
    using Fighters = std::vector<Ref<PvPChaInfo>>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Fighters CreateTeam(E::PvPTeam team, const Json& preset, const Ref<CharacterUIInfo>& firstCell);
    Fighters AllFighters() const;
    // Whatever is not Player gives the enemy's list.
    const Fighters& Side(E::PvPTeam team) const { return team == E::PvPTeam::Player ? playerChaList : enemyChaList; }

    Routine StartPvP();
    Routine CoCountDown();
    Routine CoPlayTurn(S::PvPFlowStruct flow);
    void AgeBuffs();
    void ShowGameSpeed();

    Fighters playerChaList;
    Fighters enemyChaList;
    // Turns true after the countdown; until then speed clicks are ignored.
    bool isPvPStart = false;

    Ref<SpriteRenderer> backgroundSprite;
    Ref<CanvasGroup> curtainCanvasGroup;
    Prefab pvpCharacterPrefab;
    // The first cell of each row, which CreateTeam copies for further members.
    Ref<CharacterUIInfo> playerDefaultCharacterUIInfo;
    Ref<CharacterUIInfo> enemyDefaultCharacterUIInfo;
    Ref<Image> startCountImage;
    Ref<Text> playerIDText;
    Ref<Text> playerLVText;
    Ref<Text> enemyIDText;
    Ref<Text> enemyLVText;
    Ref<Text> gameSpeedText;
};

}  // namespace asteron

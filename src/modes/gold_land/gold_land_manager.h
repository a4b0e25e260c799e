#pragma once

#include <string>

#include "core/rules/gold_land_buffs.h"
#include "core/schema/records/progress.h"
#include "core/store/row.h"
#include "modes/solo/solo_mode_controller.h"

namespace asteron {

class Response;
struct EnemyData;
struct GoldLandInfoData;

/// The controller of the scene "GoldLand": the gold land's team of three against one enemy, against the clock. A kill
/// is reported and paid in gold; a loss costs nothing and is not reported.
class GoldLandManager : public SoloModeOf<GoldLandManager, BattleMode::GoldLand> {
    COMPONENT(GoldLandManager, SoloModeController);

public:
    /// The level of the next run, and its buff group; the lobby sets them before the scene opens.
    static inline std::string goldLandId = "1";
    static inline S::PlayerGoldLandStruct curGoldLandStruct = GoldLand::BaseGroup();
    static void SetCurrentGoldLandId(std::string id) { goldLandId = std::move(id); }
    static void SetCurrentGoldLandStruct(S::PlayerGoldLandStruct group) { curGoldLandStruct = std::move(group); }

    /// The penguin in the gold land's pet preset, in percent more gold; 0 without it.
    static float GetGoldBuffByPenguinPet();

    void OnEnemyKilled() override { GoldLandClear(); }
    void OnTeamDefeated() override { CommonGameOver(); }

    /// The enemy has fallen: the run is reported once.
    void GoldLandClear();
    /// The team has fallen, or the time is out.
    void CommonGameOver();

private:
    void Awake() override;
    void OnDestroy() override;
    void ShowStageInfo() override;
    void BeginFight() override;
    void OnTimeOver() override;
    Action LobbyOpener() const override;

    Routine CoGoldLandClear();
    void ShowClear(const Response& response);

    Row<GoldLandInfoData> goldLandData;
    Row<EnemyData> enemyData;
    Ref<Node> coinPoolParentTr;
};

}  // namespace asteron

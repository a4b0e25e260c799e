#pragma once

#include <string>

#include "core/store/row.h"
#include "modes/solo/solo_mode_controller.h"
#include "net/request.h"

namespace asteron {

struct EnemyData;
struct PlayerCharacterData;
struct RushTowerData;

/// The controller of the scene "RushTower": one hero against the boss of one floor.
class RushTowerManager : public SoloModeOf<RushTowerManager, BattleMode::RushTower> {
    COMPONENT(RushTowerManager, SoloModeController);

public:
    /// The `RushTowerData` id of the floor that the scene fights when it is next loaded; a win moves it one floor up.
    static inline std::string rushTowerId;
    static void SetRushTowerId(std::string selectRushTowerId) { rushTowerId = std::move(selectRushTowerId); }

    /// The report of a won fight or of `count` sweeps; the caller says what its answer does.
    static Request NewClearRequest(const RushTowerData& floor, int count);
    /// What the answer to `count` clears changes on the account: its rewards and tickets, and the clears counted.
    static void ApplyClear(const Response& response, int count);

    /// The boss has fallen.
    void RushTowerClear();
    /// The panel of a won fight, from the answer to its report.
    void ShowClear(const Response& response);

private:
    void Awake() override;
    void ShowStageInfo() override;
    void BeginFight() override;
    void OnTimeOver() override;
    Action LobbyOpener() const override;

    Routine CoRushTowerClear();
    void AddNextFloorButton(SideRewardPopup& popup);

    Row<RushTowerData> rushTowerData;
    Row<EnemyData> enemyData;
    Row<PlayerCharacterData> playerCharData;
};

}  // namespace asteron

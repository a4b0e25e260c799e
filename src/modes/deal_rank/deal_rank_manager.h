#pragma once

#include <set>
#include <string>

#include "core/store/row.h"
#include "modes/solo/solo_mode_controller.h"

namespace asteron {

class Json;
struct DealRankEnemyInfoData;

/// The controller of the scene "DealRank": five heroes against a line-up of ever stronger enemies. The run ends with
/// the time, the team's health or the line-up, and its score is the damage dealt.
class DealRankManager : public SoloModeOf<DealRankManager, BattleMode::DealRank> {
    COMPONENT(DealRankManager, SoloModeController);

public:
    /// The id of the line-up of the next run. Should it name none, the first line-up is fought.
    static inline std::string dealRankId;
    static void SetDealRankIndex(std::string id) { dealRankId = std::move(id); }

    std::string CurEnemyId() const override;
    int CurEnemyIndex() const override { return curEnemyIndex; }
    void SetCurrentEnemyIndex(int index) { curEnemyIndex = index; }
    void SetRecentAttacker(const std::string& characterId) override;
    void OnEnemyKilled() override { CheckDealRankState(); }
    void OnTeamDefeated() override { DealRankClearReady(); }

    BigInteger TotalCharDealValue() const;

private:
    void Awake() override;
    void ShowStageInfo() override;
    void BeginFight() override;
    void OnTimeOver() override;
    Action LobbyOpener() const override;

    bool HasEnemyLeft() const;
    void ShowEnemyLevel();
    void CheckDealRankState();
    void DealRankClearReady();
    Routine CoDealRankClear(Json prms, BigInteger shown);
    Routine CoResetHeroes();

    Routine CoSpawnTweenEnemy();
    void SpawnTweenEnemies(int count);

    Row<DealRankEnemyInfoData> dealRankEnemyInfoData;
    int curEnemyIndex = 0;
    /// The spawn points on which small fry stand.
    std::set<int> occupiedPoints;
};

}  // namespace asteron

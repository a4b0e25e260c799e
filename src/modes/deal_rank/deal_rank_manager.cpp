/*
 * Runs a timed fight against a fixed series of enemies and reports the damage dealt. `Awake` picks
 * the enemy row, `BeginFight` starts the heroes, the enemies, the timer and the side spawns, and
 * `CheckDealRankState` steps to the next enemy. Running out of enemies or of time leads to
 * `DealRankClearReady`, which either shows an unranked result or sends the score. `curEnemyIndex`
 * drives the series, while `occupiedPoints` belongs to the small enemies that spawn alongside.
 */
#include "modes/deal_rank/deal_rank_manager.h"

#include "app/hud/game_scene_ui.h"
#include "base/format.h"
#include "base/random.h"
#include "base/runs.h"
#include "battle/battle_pools.h"
#include "battle/team/character_manager.h"
#include "companions/pets/pet_manager.h"
#include "core/rules/heroes.h"
#include "core/schema/records/deal_rank.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/layout/describe.h"
#include "modes/deal_rank/deal_rank_clear_popup.h"
#include "modes/deal_rank/deal_rank_rules.h"
#include "modes/deal_rank/deal_rank_scene_ui.h"
#include "modes/deal_rank/deal_rank_tween_enemy_info.h"
#include "net/net_connection.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/pools/object_pool_container.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr int kSmallPoolCount = 10;

constexpr float kLevelUpFromY = -320;
constexpr float kLevelUpToY = -250;
constexpr float kLevelUpSeconds = 1;
/// Long enough for a dash that was under way to have ended.
constexpr float kResetDelay = 0.11f;

// Taken from the position array, so each index below it has a position.
constexpr int kSpawnPoints = DealRankTweenEnemyInfo::defaultPosArray.size();
constexpr int kLeastFirstSpawns = 3;
constexpr float kMinSpawnTerm = 1;
constexpr float kMaxSpawnTerm = 1.5f;
constexpr float kSpawnFromPercent = 50;

}  // namespace

DESCRIBE(DealRankManager) {}

void DealRankManager::Awake() {
    SoloModeOf::Awake();
    BattlePools::CreateFightPools();
    BattlePools::Create("TweenEnemy", kSmallPoolCount);
    BattlePools::Create("GroundSmoke", kSmallPoolCount);
    dealRankEnemyInfoData = FindRow<DealRankEnemyInfoData>(dealRankId);
    // An unknown id falls back to the first row, since the methods below use the row without
    // checking it.
    if (!dealRankEnemyInfoData) {
        dealRankEnemyInfoData = AllRows<DealRankEnemyInfoData>().at(0);
    }
}

std::string DealRankManager::CurEnemyId() const {
    // Valid only while `HasEnemyLeft` is true; past the last enemy the index has no entry.
    return dealRankEnemyInfoData->enemy_ids.at(curEnemyIndex);
}

bool DealRankManager::HasEnemyLeft() const {
    return curEnemyIndex < std::ssize(dealRankEnemyInfoData->enemy_ids);
}

void DealRankManager::SetRecentAttacker(const std::string& characterId) {
    DealRankSceneUI::instance->SetRecentAttackerCharId(characterId);
}

BigInteger DealRankManager::TotalCharDealValue() const {
    return DealRankSceneUI::instance->TotalCharDealValue();
}

void DealRankManager::ShowStageInfo() {
    DealRankSceneUI& view = *DealRankSceneUI::instance;
    ShowEnemyLevel();
    view.SetCharDealMeterUIInfos();
    // The level and the meters are drawn before this, so they appear even when no enemy is left to
    // describe.
    if (!HasEnemyLeft()) {
        return;
    }
    const Row<EnemyData> enemy = GetRow<EnemyData>(CurEnemyId());
    const int winners = CommonUtil::GetPresetWinAttributeCountByEnemy(
        NetDataUtil::ToEnum<E::Attribute>(enemy->attribute), DealRank::DEALRANK_PRESET_NUM);
    // The bonus grows with each hero whose attribute wins: at 10 percent apiece, three winners
    // read 30%.
    view.SetTextAttributeBuff(
        Format("속성 버프: 전체 최종 대미지 {0}%", DealRank::WinAttributePer() * static_cast<float>(winners)));
    view.ShowEnemy(*enemy, enemy->boss == 1);
}

void DealRankManager::ShowEnemyLevel() {
    // The index starts at 0 and the level at 1, so index 0 reads "Lv.1".
    DealRankSceneUI::instance->SetTextStageName(Format("펑고이드 <size=55>Lv.{0}</size>", curEnemyIndex + 1));
}

void DealRankManager::BeginFight() {
    CharacterManager::instance->InitCharacter(E::GameMode::DealRank);
    EnemyManager::instance->Init(dealRankEnemyInfoData);
    StartTimer(NetDataUtil::GetGlobalSettingFloat("deal_rank_battle_time"));
    StartRoutine(CoSpawnTweenEnemy());
    if (PetManager::instance) {
        PetManager::instance->InitPet(E::PetPresetType::DealRank);
    }
}

void DealRankManager::OnTimeOver() {
    // The result is worked out first; the heroes go back to their places only after the delay.
    DealRankClearReady();
    StartRoutine(CoResetHeroes());
}

Routine DealRankManager::CoResetHeroes() {
    co_await Seconds(kResetDelay);
    CharacterManager::instance->ResetPosByCharacterAll();
}

void DealRankManager::CheckDealRankState() {
    // Advances before checking: with three enemies, the call that moves the index from 2 to 3 ends
    // the fight, and nothing more is spawned.
    ++curEnemyIndex;
    if (!HasEnemyLeft()) {
        return DealRankClearReady();
    }
    EnemyManager::instance->SpawnDealRankEnemy();
    ShowEnemyLevel();
    DealRankSceneUI::instance->SetTweenYEnemyLevelUp(kLevelUpFromY, kLevelUpToY, kLevelUpSeconds);
}

void DealRankManager::DealRankClearReady() {
    // When `EndFight` returns false, no popup is made and nothing is sent.
    if (!EndFight()) {
        return;
    }
    const BigInteger total = TotalCharDealValue();
    // A total below the minimum never reaches the server; the popup then shows a dash for the rank
    // and the record.
    if (total < DealRank::kMinTotalDamage) {
        PopupContainer::CreatePopup<DealRankClearPopup>()->InitByFault();
        return SimpleNoti::Show("전체 딜량 1억 미만은 랭킹에 등록되지 않습니다.");
    }
    Json team = Json::Array();
    for (const Row<PlayerCharacterData>& hero : CommonUtil::GetPresetHeroes(DealRank::DEALRANK_PRESET_NUM)) {
        team.Add(hero->data_id);
    }
    // The division drops what is below one unit, and multiplying back gives the figure to show.
    // With a unit of 1,000, a total of 123,456 sends 123 and shows 123,000, so the screen agrees
    // with the score that was sent.
    const BigInteger dmg = total / DealRank::ScoreUnit();
    const BigInteger shown = dmg * DealRank::ScoreUnit();
    DealRankSceneUI::instance->ShowTotalCharDealValue(shown);
    // The damage travels as a string, which keeps all its digits whatever its size.
    StartRoutine(CoDealRankClear(Json::Object({{"preset_info", team}, {"dmg", dmg.ToString()}}), shown));
}

Routine DealRankManager::CoDealRankClear(Json prms, BigInteger shown) {
    co_await NetConnection::NewRequest("clear_dealrank")
        .AddParam("prms", std::move(prms))
        .SetOnSucceedEvenBare(WhileAlive([shown](const Response& response) {
            // `my_rank` may be null; `Init` then slides the popup in without filling it.
            PopupContainer::CreatePopup<DealRankClearPopup>()->Init(response.Payload()["my_rank"], shown);
        }))
        .CoCall();
}

Action DealRankManager::LobbyOpener() const {
    // Captures nothing, so it can still be called once this manager is gone.
    return [] { GameSceneUI::Instance()->OnDealRankClick(); };
}

Routine DealRankManager::CoSpawnTweenEnemy() {
    // The upper bound is exclusive, hence the + 1: the first wave is anything from three up to all
    // the points.
    SpawnTweenEnemies(Random::Range(kLeastFirstSpawns, kSpawnPoints + 1));
    float elapsed = 0;
    while (!isGameOver) {
        elapsed += Time::kFixedDelta;
        // The threshold is drawn again at each step. Below 1 second it never passes and by 1.5 it
        // has to; at 1.25 about half the draws pass, so waits lean towards the short end.
        if (elapsed >= Random::Range(kMinSpawnTerm, kMaxSpawnTerm)) {
            elapsed = 0;
            const int freePoints = kSpawnPoints - static_cast<int>(occupiedPoints.size());
            // About half of the due spawns are skipped, and the wait starts over either way
            // because `elapsed` is already reset.
            if (freePoints > 0 && Random::Range(0.0f, 100.0f) >= kSpawnFromPercent) {
                // Never asks for more than the free points, which `SpawnTweenEnemies` depends on.
                SpawnTweenEnemies(Random::Range(1, freePoints + 1));
            }
        }
        co_await NextFixedStep();
    }
}

void DealRankManager::SpawnTweenEnemies(int count) {
    // Draws points until `count` free ones are found, so `count` must not exceed the number of
    // free points, or the loop would not end.
    while (count > 0) {
        const int point = Random::Range(0, kSpawnPoints);
        // A failed insert means the point is taken; the draw is repeated without lowering `count`.
        if (!occupiedPoints.insert(point).second) {
            continue;
        }
        const auto enemy = ObjectPoolContainer::Instance()->Pop("TweenEnemy")->GetComponent<DealRankTweenEnemyInfo>();
        enemy->Init("Tween_Fungoid_Small", point);
        // The point stays reserved until this action runs, which keeps two of these enemies from
        // sharing a place.
        enemy->SetDieAction(WhileAlive([this, point] { occupiedPoints.erase(point); }));
        --count;
    }
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(DealRankManager::dealRankId);

}  // namespace

}  // namespace asteron

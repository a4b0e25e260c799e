/*
 * Plays an already decided arena fight back on screen, turn by turn. Start copies the calculator's
 * cached record, builds both teams from their presets, and launches the StartPvP routine once the
 * background request has answered. That routine counts down, walks the flow list in order and ends
 * by opening the result popup, which reads the record and the server's answer from this class. The
 * opponent's name and level must be in the statics before Start runs. The speed is a stored
 * preference, applied as the time scale.
 */
#include "story_pvp/pvp/replay/pvp_manager.h"

#include "app/scenes/curtain.h"
#include "base/format.h"
#include "base/prefs.h"
#include "base/runs.h"
#include "battle/battle_pools.h"
#include "battle/presentation/character_ui_info.h"
#include "core/rules/small_helpers.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/assets/content_loader.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "skills/framework/base_buff.h"
#include "story_pvp/pvp/fight/pvp_calculator.h"
#include "story_pvp/pvp/fight/pvp_team.h"
#include "story_pvp/pvp/replay/pvp_cha_info.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr std::string_view kSpeedKey = "Arena_Game_Speed";
constexpr int kSlowSpeed = 2;
constexpr int kFastSpeed = 3;
constexpr int kPoolSize = 50;
constexpr float kMarkSeconds = 0.2f;
constexpr float kEndPauseSeconds = 1;

constexpr std::array kStartCountSprites{"UI/pvp_count_3", "UI/pvp_count_2", "UI/pvp_count_1", "UI/pvp_count_fight"};
constexpr Vector2 kCountStart{250, 43};
constexpr float kCountDriftX = 50;
constexpr float kCountFadeSeconds = 0.15f;
constexpr float kCountDriftSeconds = 0.6f;

// Read from the preferences on each call, so the label and the time scale follow the same stored
// choice. Without one it answers 2.
int GameSpeed() {
    return Prefs::GetInt(kSpeedKey, kSlowSpeed);
}

}  // namespace

DESCRIBE(PVPManager) {
    FIELDS(backgroundSprite, curtainCanvasGroup, pvpCharacterPrefab, playerDefaultCharacterUIInfo,
           enemyDefaultCharacterUIInfo, startCountImage, playerIDText, playerLVText, enemyIDText, enemyLVText,
           gameSpeedText);
    HANDLERS(OnGameSpeedClick, OnBackClick);
}

void PVPManager::Awake() {
    ModeController::Awake();
    instance = this;
}

void PVPManager::Start() {
    playerIDText->SetText(PlayerInfo()->name);
    playerLVText->SetText(Format("LV.{0}", NetDataUtil::PlayerAccountLevel()));
    enemyIDText->SetText(enemyID);
    enemyLVText->SetText(Format("LV.{0}", enemyLV));
    for (const char* pool : {"DamageFrame", "BlueHit", "RedHit"}) {
        BattlePools::Create(pool, kPoolSize);
    }

    // A copy of its own: StartPvP walks its flow list across many waits, and the list must not
    // change if the cache is filled again meanwhile.
    pvpStruct = PvPCalculator::cachedPvPStruct;
    playerChaList =
        CreateTeam(E::PvPTeam::Player, OwnPvPPreset(pvpStruct.playerPresetNum), playerDefaultCharacterUIInfo);
    enemyChaList = CreateTeam(E::PvPTeam::Enemy, pvpStruct.enemyPreset, enemyDefaultCharacterUIInfo);

    // The curtain opens and the fight starts inside the callback, so nothing moves before the
    // background request is answered. An empty sprite skips only the background; the replay runs
    // all the same.
    ContentLoader::LoadSprite("Backgrounds/PvP_bg", WhileAlive([this](Sprite background) {
                                  if (background) {
                                      backgroundSprite->SetSprite(background);
                                  }
                                  SetCurtainOnOff(false);
                                  StartRoutine(StartPvP());
                              }));
}

// The back button leaves in the middle of the replay, whose speed must not follow the player.
void PVPManager::OnDestroy() {
    Time::SetScale(1);
}

// The first member takes the cell that the layout already holds; later ones get copies of it under
// the same parent. Positions count up from 0 in the order in which ReadPvPTeam lists the members.
PVPManager::Fighters PVPManager::CreateTeam(E::PvPTeam team, const Json& preset,
                                            const Ref<CharacterUIInfo>& firstCell) {
    Fighters fighters;
    for (const PvPMember& member : ReadPvPTeam(preset)) {
        const Ref<Node> cell = fighters.empty() ? firstCell->node : firstCell->node->Copy(firstCell->node->Parent());
        if (team == E::PvPTeam::Player) {
            cell->SetSiblingIndex(0);  // the player's side lines up leftward
        }
        // Init closes the chain, so it runs when health, level, cell, team and position are
        // already set.
        const Ref<PvPChaInfo> fighter = pvpCharacterPrefab.Instantiate<PvPChaInfo>();
        fighter->SetPvPCharacterHp(member.hp)
            .SetCharacterLevel(member.level)
            .SetCharacterUIInfo(cell->GetComponent<CharacterUIInfo>())
            .SetPvPTeam(team)
            .SetPvPPos(static_cast<int>(fighters.size()))
            .Init(member.hero->id);
        fighters.push_back(fighter);
    }
    return fighters;
}

PVPManager::Fighters PVPManager::AllFighters() const {
    Fighters all = playerChaList;
    all.insert(all.end(), enemyChaList.begin(), enemyChaList.end());
    return all;
}

// Builds a new list, because a vector of PvPChaInfo Refs cannot pass for a vector of PvPUnit Refs.
std::vector<Ref<PvPUnit>> PVPManager::PvPUnits(E::PvPTeam team) const {
    return {Side(team).begin(), Side(team).end()};
}

Routine PVPManager::StartPvP() {
    co_await NextFixedStep();
    ShowGameSpeed();
    co_await CoCountDown();

    // From here on the speed button reacts. The chosen scale is applied only now, so it does not
    // shorten the countdown.
    isPvPStart = true;
    Time::SetScale(static_cast<float>(GameSpeed()));
    for (const Ref<PvPChaInfo>& fighter : AllFighters()) {
        fighter->characterUIInfo->SkillPointInit(PvPSpPerSecond(*GetRow<CharacterData>(fighter->id)));
    }
    for (const S::PvPFlowStruct& flow : pvpStruct.flowList) {
        // A passed turn still ages the buffs of both teams; only its play is left out.
        AgeBuffs();
        if (!flow.isTurnPass) {
            co_await CoPlayTurn(flow);
        }
    }

    co_await Fixed::WaitForSeconds(kEndPauseSeconds);
    // Back to normal before the popup opens, which would otherwise appear at the replay's speed.
    Time::SetScale(1);
    PopupContainer::CreatePopup(PopupType::PvPResultPopup)->Init(-1);
}

Routine PVPManager::CoCountDown() {
    const Ref<Node> count = startCountImage->node;
    startCountImage->SetColor(kWhite.WithAlpha(0));
    count->SetActive(true);
    for (const char* frame : kStartCountSprites) {
        startCountImage->SetSprite(Sprite::Find(frame));
        startCountImage->SetNativeSize();
        count->SetAnchoredPosition(kCountStart);
        // Each picture slides in from x 250 to 50 while it fades in, drifts on to -50, then leaves
        // to -250 while it fades out. That takes 0.15 + 0.6 + 0.15 = 0.9 seconds, which fits the
        // wait of one second, so the next picture finds the sequence finished.
        Tween::Sequence(count)
            .Append(Tween::Fade(startCountImage, 1, kCountFadeSeconds))
            .Join(Tween::AnchoredX(count, kCountDriftX, kCountFadeSeconds))
            .Append(Tween::AnchoredX(count, -kCountDriftX, kCountDriftSeconds))
            .Append(Tween::AnchoredX(count, -kCountStart.x, kCountFadeSeconds))
            .Join(Tween::Fade(startCountImage, 0, kCountFadeSeconds));
        co_await Fixed::WaitForSeconds(1);
    }
    count->SetActive(false);
}

void PVPManager::AgeBuffs() {
    for (const Ref<PvPChaInfo>& fighter : AllFighters()) {
        // Backward, so that a buff dropped from the list during its own step does not shift those
        // still to be visited.
        ExtensionContainer::ForEachReverse(fighter->buffList, [](const Ref<BaseBuff>& buff) { buff->IncreaseTurn(); });
    }
}

// The two indexes count in different lists: with team Player, index 0 and targetIndex 2, the first
// player fighter acts on the third enemy. An index outside its team throws at the lookup.
Routine PVPManager::CoPlayTurn(S::PvPFlowStruct flow) {
    const Ref<PvPChaInfo> actor = Side(flow.team).at(flow.index);
    const Ref<PvPChaInfo> target = Side(PvPCalculator::Opponent(flow.team)).at(flow.targetIndex);
    actor->attackerMarkObj->SetActive(true);
    co_await Fixed::WaitForSeconds(kMarkSeconds);
    target->targetMarkObj->SetActive(true);
    co_await Fixed::WaitForSeconds(kMarkSeconds);

    // Play only starts the turn and answers its length; the wait below holds back the next record
    // until then. The actor's health bar stays hidden meanwhile.
    const float delay = actor->Play(flow);
    actor->hpBarParentObj->SetActive(false);
    co_await Fixed::WaitForSeconds(delay);
    actor->hpBarParentObj->SetActive(true);

    // A skill without a replay of its own leaves the marks on.
    actor->attackerMarkObj->SetActive(false);
    target->targetMarkObj->SetActive(false);
}

void PVPManager::OnGameSpeedClick() {
    if (!isPvPStart) {
        return;
    }
    // Turns 2 into 3 and anything else into 2. The preference is written first, because the scale
    // and the label both read it back.
    Prefs::SetInt(kSpeedKey, GameSpeed() == kSlowSpeed ? kFastSpeed : kSlowSpeed);
    Time::SetScale(static_cast<float>(GameSpeed()));
    ShowGameSpeed();
}

void PVPManager::ShowGameSpeed() {
    gameSpeedText->SetText(Format("x{0}", GameSpeed()));
}

void PVPManager::SceneChange(const std::string& sceneName) {
    ChangeSceneBehind(curtainCanvasGroup, sceneName);
}

void PVPManager::SetCurtainOnOff(bool isOnOff, Action callback) {
    FadeCurtain(curtainCanvasGroup, isOnOff, std::move(callback));
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd =
    Runs::Restores(PVPManager::pvpDoneResponse, PVPManager::enemyID, PVPManager::enemyLV);

}  // namespace

}  // namespace asteron

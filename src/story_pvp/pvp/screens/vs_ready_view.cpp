/*
 * Shows the player's team against the opponent's, sells another opponent and starts the fight.
 * SetPlayer and SetOpponent store the match data and must run before Init, which deals the cards.
 * A change of opponent runs SetOpponent and Init again. CoFight lets the calculator decide the
 * fight, reports it to the server, applies the answer and only then enters the replay scene, for
 * which the opponent's name, level and the answer lie ready in PVPManager's statics.
 */
#include "story_pvp/pvp/screens/vs_ready_view.h"

#include <optional>

#include "app/game/game_manager.h"
#include "app/hud/screen_load.h"
#include "app/lobby/lobby_manager.h"
#include "base/format.h"
#include "core/rules/arena_prices.h"
#include "core/rules/fixed_point.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "heroes/cards/rect_character_view.h"
#include "modes/solo/solo_mode_controller.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "story_pvp/pvp/boards/pvp_leagues.h"
#include "story_pvp/pvp/fight/pvp_calculator.h"
#include "story_pvp/pvp/fight/pvp_team.h"
#include "story_pvp/pvp/replay/pvp_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/item_icons.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/currency_button_ui_info.h"
#include "ui/widgets/currency_view.h"

namespace asteron {
namespace {

// The sides are signs: multiplied into the x positions, they mirror one layout for both teams.
constexpr float kLeft = -1;
constexpr float kRight = 1;
constexpr float kCardScale = 1.1f;
constexpr float kFirstCardStartX = 1267;
constexpr float kCardSpacing = 250;
constexpr float kCardTravel = 1000;
constexpr float kCardSeconds = 0.2f;
constexpr float kCardDelayPerSlot = 0.05f;
constexpr float kPowerCountSeconds = 0.4f;

void ApplyOpponentChange(const Response& response) {
    // Without a dia value in the answer the present balance stays.
    PlayerInfo()->dia = response.Payload()["player_account_info"]["dia"].AsInt(PlayerInfo()->dia);
    GameManager::RefreshWealth();
}

/// A fight counts as a used ticket even when honour coins paid for it.
void ApplyFight(const Json& done, bool isWin) {
    // Kept for the result popup, which reads the rewards from it after the scene change.
    PVPManager::pvpDoneResponse = done;
    CommonUtil::GetDrops(FromJson<std::vector<S::DropStruct>>(done["reward"]));
    const Row<PlayerInfoData> info = PlayerInfo();
    // Written after the drops are granted, so the server's totals have the last word; a total that
    // is missing leaves the local one.
    info->pvp_ticket = done["player_account_info"]["pvp_ticket"].AsInt(info->pvp_ticket);
    info->h_coin = done["player_account_info"]["h_coin"].AsInt(info->h_coin);
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::USE_RESOURCE, "PVP_TICKET", 1);
    if (isWin) {
        AchievementManager::Instance().AddTrackingDataValue(E::GoalType::PVP_WIN, "COUNT", 1);
    }
}

}  // namespace

DESCRIBE(VSReadyView) {
    FIELDS(changeTargetButtonUIInfo, fightButtonUIInfo, honorCoinCurrencyView, diaCurrencyView, playerNameText,
           enemyNameText, winStreakObj, winStreakText, playerLeagueText, enemyLeagueText, playerLeagueImage,
           enemyLeagueImage, playerTotalPowerText, enemyTotalPowerText, rectCharacterPrefab);
    HANDLERS(OnChangeClick, OnFightClick);
}

VSReadyView& VSReadyView::SetPlayer(const Json& playerPvP) {
    playerPresetNum = playerPvP["preset_num"].AsInt();
    // Sets the price of entering with honour coins once the tickets are used up.
    honorPlayCount = playerPvP["honor_player_count"].AsInt();
    playerNameText->SetText(PlayerInfo()->name);
    const std::string league = playerPvP["league"].AsString();
    playerLeagueText->SetText(PvPLeagues::Name(league));
    playerLeagueImage->SetSprite(PvPLeagues::Emblem(league));
    const int streak = playerPvP["win_streak"].AsInt();
    // A streak of 0 hides the badge and empties its text.
    winStreakObj->SetActive(streak > 0);
    winStreakText->SetText(streak > 0 ? Format("{0}{1}", streak, ToText("text_win_streak")) : "");
    return *this;
}

VSReadyView& VSReadyView::SetOpponent(const Json& playerPvP, const Json& preset) {
    enemyPreset = preset;
    enemyChangeCount = playerPvP["enemy_change_count"].AsInt();
    // Stored in the manager's statics, since the replay scene shows them after this view is gone.
    PVPManager::enemyID = playerPvP["enemy_name"].AsString();
    PVPManager::enemyLV = playerPvP["enemy_level"].AsInt();
    enemyNameText->SetText(PVPManager::enemyID);
    const std::string league = playerPvP["enemy_league"].AsString();
    enemyLeagueText->SetText(PvPLeagues::Name(league));
    enemyLeagueImage->SetSprite(PvPLeagues::Emblem(league));
    return *this;
}

void VSReadyView::Init() {
    SetActive(true);
    // The player's own team, the prices and the listener are set up once; a second pass would deal
    // the own cards twice.
    if (std::exchange(isFirstInit, false)) {
        ShowTeam(OwnPvPPreset(playerPresetNum), kLeft, playerTotalPowerText);
        ShowChangePrice();
        SetUpFightButton();
        RefreshWealth();
        // In the lobby there is no GameManager to listen to, so ShowNewOpponent refreshes the
        // balances itself.
        if (GameManager::instance) {
            Listen(GameManager::instance->wealthChanged, &VSReadyView::RefreshWealth);
        }
    }
    // The opponent's cards are dealt anew on each Init, so the old ones go first. Coming back to
    // the tab replays their entrance too.
    for (const Ref<Node>& card : enemyRectCharacterList) {
        card->Destroy();
    }
    enemyRectCharacterList = ShowTeam(enemyPreset, kRight, enemyTotalPowerText);
}

std::vector<Ref<Node>> VSReadyView::ShowTeam(const Json& preset, float side, const Ref<Text>& powerText) {
    std::vector<Ref<Node>> cards;
    for (const PvPMember& member : ReadPvPTeam(preset)) {
        const Ref<RectCharacterView> card = rectCharacterPrefab.Instantiate<RectCharacterView>(node);
        card->SetHero(member.hero, member.level);
        // On the right the first card starts at 1267 and stops at 267, the second goes from 1517
        // to 517; the left side mirrors this. Places count the cards dealt, while the delay below
        // follows the member's slot.
        const float startX = side * (kFirstCardStartX + kCardSpacing * static_cast<float>(cards.size()));
        card->node->SetScale(kCardScale);
        card->node->SetAnchoredPosition({startX, 0});
        Tween::AnchoredX(card->node, startX - side * kCardTravel, kCardSeconds)
            .SetDelay(kCardDelayPerSlot * static_cast<float>(member.slot));
        cards.push_back(card->node);
    }
    // An earlier count on the same text must stop, or two would write to it in turn.
    Tween::KillAll(powerText);
    // Counts a share from 0 to 1 and scales the total by it, so halfway a power of 1000 reads as
    // 500. The total is worked out once, when the tween is made.
    Tween::Value(powerText, 0, 1, kPowerCountSeconds, [powerText, power = PvPTeamPower(preset)](float share) {
        powerText->SetText(Format("{0} {1}", ToText("text_power"), PvPPowerText(CommonUtil::Multiply(power, share))));
    });
    return cards;
}

void VSReadyView::ShowChangePrice() {
    const int price = ArenaPrices::OpponentChange(enemyChangeCount);
    changeTargetButtonUIInfo->SetPrice(CurrencyIcon("dia"), ToString(price, "N0"), PlayerInfo()->dia >= price);
}

void VSReadyView::SetUpFightButton() {
    // Tickets come before honour coins. The number on the button is how many the player has left,
    // not a price.
    if (const int tickets = PlayerInfo()->pvp_ticket; tickets > 0) {
        fightButtonUIInfo->SetTextTitle("FIGHT!").SetPrice(CurrencyIcon("pvp_ticket"), std::to_string(tickets), true);
        return;
    }
    const int cost = ArenaPrices::HonorEntry(honorPlayCount);
    fightButtonUIInfo->SetTextTitle(ToText("text_enter_honor_coin"))
        .SetPrice(CurrencyIcon("h_coin"), ToString(cost, "N0"), PlayerInfo()->h_coin >= cost);
}

void VSReadyView::RefreshWealth() {
    honorCoinCurrencyView->SetTextCurrency(ToString(PlayerInfo()->h_coin, "N0"));
    diaCurrencyView->SetTextCurrency(ToString(PlayerInfo()->dia, "N0"));
}

void VSReadyView::OnChangeClick() {
    // CoFight reads the opponent's id after a wait, so the preset must not be swapped between the
    // decision and the report.
    if (IsRoutineRunning("CoFight")) {
        return;
    }
    if (PlayerInfo()->dia < ArenaPrices::OpponentChange(enemyChangeCount)) {
        return SimpleNoti::ShowText("noti_need_more_dia");
    }
    NetConnection::NewRequest("pvpmatching")
        .SetParams({{"preset_num", playerPresetNum}, {"is_enemy_change", true}})
        .SetOnObject(ApplyOpponentChange)
        .SetOnObject(WhileAlive(&VSReadyView::ShowNewOpponent))
        .Call();
}

void VSReadyView::ShowNewOpponent(const Response& response) {
    const Json& match = response.Payload();
    if (!match["player_pvp"].IsObject()) {
        return;
    }
    SetOpponent(match["player_pvp"], match["enemy_preset_info_all"]["player_preset"]);
    // SetOpponent has just stored the new change count, on which the next price depends.
    ShowChangePrice();
    RefreshWealth();
    Init();
}

void VSReadyView::OnFightClick() {
    // Either a ticket or enough honour coins will do; the player is turned away only when both are
    // lacking.
    if (PlayerInfo()->pvp_ticket < 1 && PlayerInfo()->h_coin < ArenaPrices::HonorEntry(honorPlayCount)) {
        return SimpleNoti::ShowText("noti_need_more_h_coin");
    }
    // The routine's name guards against a second click, which would report another fight.
    if (!IsRoutineRunning("CoFight")) {
        StartRoutine("CoFight", CoFight());
    }
}

Routine VSReadyView::CoFight() {
    // Decided before the request, which carries the result. PVPManager later replays the record
    // that the calculator keeps.
    const bool isWin = PvPCalculator::GetPvpFlow(playerPresetNum, enemyPreset).result == PvPCalculator::kWin;
    SoundManager::PlaySFX(SFXType::ef_btn_go);
    std::optional<ModeDeparture> departure;  // the lobby has no battle to pause
    if (GameManager::instance) {
        departure.emplace();
    }
    co_await FlushPlayEvents();

    ScreenLoad load;
    load.Add("pvpdone")
        .SetParams({{"is_win", isWin}, {"enemy_id", std::as_const(enemyPreset)["pid"].AsString()}})
        // The server has taken the fight, so it counts and its replay follows also without the answer's object.
        .SetOnSucceedEvenBare([isWin](const Response& response) { ApplyFight(response.Payload(), isWin); });
    co_await load.CoCall();
    // On failure nothing is applied and the view stays. The departure is a local, so it ends with
    // this routine.
    if (!load.IsSucceed()) {
        co_return;
    }
    if (departure) {
        departure->EnterScene("PVP");
    } else {
        LobbyManager::instance->SceneChange("PVP");
    }
}

}  // namespace asteron

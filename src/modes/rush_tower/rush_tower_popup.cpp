/*
 * Shows the tower of one hero family and acts on its selected floor. Choosing a family or a stage
 * button sets selectStageValue, and Refresh redraws the lobby from it and from the family's
 * progress row. The row's stage_num is the floor to challenge next, so any floor below it counts
 * as cleared; that decides between the start button and the sweep buttons. Purchases and sweeps
 * change the account first and redraw the shown family afterwards, which brings ticket counts and
 * buttons up to date.
 */
#include "modes/rush_tower/rush_tower_popup.h"

#include "app/game/game_manager.h"
#include "app/guides/guide_ui.h"
#include "base/format.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/describe.h"
#include "modes/rush_tower/rush_tower_manager.h"
#include "modes/rush_tower/rush_tower_views.h"
#include "modes/rush_tower/tower_floors.h"
#include "modes/solo/answer_rewards.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/hero_toggles/common_char_toggle_group.h"
#include "ui/item_icons.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"
#include "ui/widgets/common_currency_group.h"

namespace asteron {
namespace {

constexpr float kReceivedAlpha = 0.8f;

int DailyChargeLimit() {
    return NetDataUtil::GetGlobalSettingInt("rush_tower_ticket_charge_count");
}

int TicketPrice() {
    return NetDataUtil::GetGlobalSettingInt("rush_tower_add_ticket_price");
}

// The cells are fixed by the layout and the items by the floor. With four cells and two items, the
// first two are filled and the others hidden; items beyond the last cell are not shown.
void FillRewardCells(const std::vector<Ref<PopupRewardInfo>>& cells, const std::vector<S::ItemStruct>& items) {
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < items.size());
        if (i >= items.size()) {
            continue;
        }
        const S::ItemStruct& item = items[i];
        // The UI atlas is tried first, and the shop's atlas is asked only when that yields no
        // picture.
        const Sprite icon = ItemIcon(item.item_type, item.item_value, E::AtlasType::UI);
        cells[i]
            ->SetRewardIconImageByOriginSize(icon ? icon
                                                  : ItemIcon(item.item_type, item.item_value, E::AtlasType::ShopUI))
            .SetTitleText(ItemName(item.item_type, item.item_value))
            .SetRewardCountText(ExtensionContainer::ToShortString(item.item_amount));
    }
}

/// The server decides the price and the tickets; the account takes its three values as they come. Without the account
/// they stay as they were, and the toast still tells what was bought.
void ApplyTicketCharge(const Response& response) {
    if (const Json& account = response.Payload()["player_account_info"]; account.IsObject()) {
        PlayerInfo()->tower_ticket = account["tower_ticket"].AsInt();
        PlayerInfo()->tower_charge_count = account["tower_charge_count"].AsInt();
        PlayerInfo()->dia = account["dia"].AsInt();
    }
    // Only ticket entries raise a toast, one for each entry.
    for (const Json& reward : response.Payload()["rewards"].Items()) {
        if (reward["reward_value"].AsString() == "tower_ticket") {
            SimpleNoti::Show(Format("티켓 {0}장 구매 성공 !", reward["reward_amount"].AsInt()));
        }
    }
}

void ShowSweepRewards(const Response& response) {
    PopupContainer::CreatePopup<SideRewardPopup>()
        ->SetActiveCloseButton(true)
        .SetActiveConfirmButton(true)
        .SetTextTitle("소탕 보상")
        .SetReward(RewardsOf(response.Payload()));
}

}  // namespace

DESCRIBE(RushTowerPopup) {
    FIELDS(currencyGroup, charToggleGroup, characterUIInfo, stageUIInfo, firstRewardInfos, repeatRewardInfos,
           firstRewardCompleteObj, firstRewardCanvasGroup, ticketText, dailyChargeText, priceText, chargeButton,
           startButton, repeatButtons);
    HANDLERS(OnStageInfoClick, OnTicketChargeClick, OnRepeatClearClick, OnInGameStartClick);
}

void RushTowerPopup::Init() {
    currencyGroup->Init({"gold", "dia"});
    // The callback is in place before the group's Init, so a family selected during Init is not
    // missed.
    charToggleGroup->onEnterToggleInfo = WhileAlive(&RushTowerPopup::RefreshToggleView);
    charToggleGroup->Init();
    GuideUI::Open(Guide::Type::Rush);
}

void RushTowerPopup::Close() {
    BasePopup::Close();
    // The tower's own dot comes first, since the hub's dot takes it in as a member.
    NoticeManager::Refresh(NType::Rushtower_);
    NoticeManager::Refresh(NType::Dungeon_);
}

int RushTowerPopup::EndStageValue() const {
    return TowerFloors::Top(playerRushTowerData->char_name);
}

bool RushTowerPopup::IsEndStageClear() const {
    // stage_num passes the top floor only when that floor is won: with a top of 50, 50 is still
    // open and 51 means done.
    return EndStageValue() < playerRushTowerData->stage_num;
}

bool RushTowerPopup::IsFirstClear() const {
    // With stage_num at 8, floor 7 is cleared and floor 8 is not.
    return selectStageValue < playerRushTowerData->stage_num;
}

Row<RushTowerData> RushTowerPopup::SelectRushTowerData() const {
    return playerRushTowerData ? TowerFloors::Find(playerRushTowerData->char_name, selectStageValue) : nullptr;
}

void RushTowerPopup::RefreshToggleView(Upgrade::CharacterType characterType) {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // The enumerator's name with an underscore is the key of the progress rows, so renaming an
    // enumerator breaks this lookup.
    const std::string family = EnumName(characterType) + "_";
    const Row<PlayerRushTowerData> progress = FindRow<PlayerRushTowerData>(family);
    // A newly chosen family starts at its floor to challenge. Without a progress row the selection
    // is 0 and Refresh leaves no current family, so neither a fight nor a sweep can start.
    selectStageValue = progress ? progress->stage_num : 0;
    Refresh(family);
}

// The name is taken by value because RefreshShownFamily passes the char_name of the very row that
// the first assignment replaces; a reference could be left without its string.
void RushTowerPopup::Refresh(std::string commonCharAnimName) {
    playerRushTowerData = FindRow<PlayerRushTowerData>(commonCharAnimName);
    if (!playerRushTowerData) {
        return;
    }
    // A finished tower has a stage_num past its last floor, where there is nothing to show. With a
    // top of 50 and a stage_num of 51 the selection becomes 50, which is cleared and can be swept.
    if (IsEndStageClear()) {
        selectStageValue = EndStageValue();
    }
    const Row<RushTowerData> floor = SelectRushTowerData();
    if (!floor) {
        return;
    }
    const Row<PlayerCharacterData> hero = NetDataUtil::GetPlayerCharacterDataByController(commonCharAnimName);
    characterUIInfo->RefreshPlayerUIInfo(hero);
    characterUIInfo->RefreshEnemyUIInfo(FindRow<EnemyData>(floor->enemy_id));
    stageUIInfo->RefreshStageUIInfo(TowerHeroName(hero), playerRushTowerData->stage_num, EndStageValue(),
                                    selectStageValue);
    RefreshRewards(*floor);
    RefreshTickets();
}

void RushTowerPopup::RefreshShownFamily() {
    if (playerRushTowerData) {
        Refresh(playerRushTowerData->char_name);
    }
}

void RushTowerPopup::RefreshRewards(const RushTowerData& floor) {
    FillRewardCells(firstRewardInfos, floor.first_reward_json);
    FillRewardCells(repeatRewardInfos, floor.repeat_reward_json);
    firstRewardCompleteObj->SetActive(IsFirstClear());
    firstRewardCanvasGroup->alpha = IsFirstClear() ? kReceivedAlpha : 1;
}

void RushTowerPopup::RefreshTickets() {
    const int tickets = PlayerInfo()->tower_ticket;
    // With a limit of five and two bought today, three purchases are left; at zero or below the
    // charge button is disabled.
    const int chargesLeft = DailyChargeLimit() - PlayerInfo()->tower_charge_count;
    // A cleared floor offers the sweep buttons and an uncleared one the start button, never both.
    // Without tickets the offered buttons stay visible but cannot be pressed.
    for (const Ref<Button>& button : repeatButtons) {
        button->SetActive(IsFirstClear());
        button->SetInteractable(tickets > 0);
    }
    startButton->SetActive(!IsFirstClear());
    startButton->SetInteractable(tickets > 0);
    chargeButton->SetInteractable(chargesLeft > 0);
    const int ticketCount = NetDataUtil::GetGlobalSettingInt("rush_tower_ticket_count");
    ticketText->SetText(Format("{0}/{1}", tickets, ticketCount));
    // The purchases left stand over the ticket count, as on the ticket line, not over the daily limit: the label names
    // five tickets, and the tables give both settings five.
    dailyChargeText->SetText(Format("하루 최대 5장 구매 가능 ({0}/{1})", chargesLeft, ticketCount));
    priceText->SetText(ToString(TicketPrice()));
}

void RushTowerPopup::OnStageInfoClick(const std::string& stageState) {
    // At stage_num 1 there is no floor below to go back to.
    if (!playerRushTowerData || (stageState == "before" && playerRushTowerData->stage_num <= 1)) {
        return;
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // With stage_num at 8, "current" selects floor 8 and "before" floor 7. On a finished tower
    // Refresh moves either choice to the top floor.
    selectStageValue = playerRushTowerData->stage_num - (stageState == "current" ? 0 : 1);
    RefreshShownFamily();
}

void RushTowerPopup::OnTicketChargeClick() {
    // The checks run in turn, and only the first that fails is told: tickets held, then purchases
    // today, then the price. The limit on tickets held is a setting apart from the daily count
    // shown in the lobby.
    const int maxTickets = NetDataUtil::GetGlobalSettingInt("rush_tower_take_max_ticket");
    if (PlayerInfo()->tower_ticket >= maxTickets) {
        SimpleNoti::Show(Format("최대 {0}개 보유 가능합니다. 티켓을 소모해주세요.", maxTickets));
    } else if (PlayerInfo()->tower_charge_count >= DailyChargeLimit()) {
        SimpleNoti::Show("일일 충전 가능한 횟수가 부족합니다.");
    } else if (PlayerInfo()->dia < TicketPrice()) {
        SimpleNoti::Show("재화가 부족합니다.");
    } else {
        SoundManager::PlaySFX(SFXType::ef_popup_stage_clear);
        StartRoutine(CoTicketCharge());
    }
}

Routine RushTowerPopup::CoTicketCharge() {
    co_await FlushPlayEvents();
    // The account takes its new values before the wealth display and the lobby read them. Only the
    // redraw is bound to the popup's life; the booking does not touch the popup.
    co_await NetConnection::NewRequest("charge_tower_ticket")
        .SetOnObject(ApplyTicketCharge)
        .SetOnSucceed([](const Response&) { GameManager::RefreshWealth(); })
        .SetOnSucceed(WhileAlive(&RushTowerPopup::RefreshShownFamily))
        .CoCall();
}

void RushTowerPopup::OnRepeatClearClick(const std::string& id) {
    const int tickets = PlayerInfo()->tower_ticket;
    if (tickets < 1) {
        return SimpleNoti::Show("티켓이 부족합니다.");
    }
    // The check above keeps the count at one or more. With four tickets "MAX" asks for four
    // clears.
    StartRoutine(CoRepeatClear(id == "MAX" ? tickets : 1));
}

Routine RushTowerPopup::CoRepeatClear(int count) {
    // The floor is fixed before the first wait, so choosing another one meanwhile does not change
    // what is swept.
    const Row<RushTowerData> floor = SelectRushTowerData();
    if (!floor) {
        co_return;
    }
    co_await FlushPlayEvents();
    // ApplyClear gets the same count that was sent, so the achievement grows by what was asked.
    // The redraw comes last and shows the tickets that are left.
    co_await RushTowerManager::NewClearRequest(*floor, count)
        .SetOnObject([count](const Response& response) { RushTowerManager::ApplyClear(response, count); })
        .SetOnObject(WhileAlive([](const Response& response) { ShowSweepRewards(response); }))
        .SetOnSucceed(WhileAlive(&RushTowerPopup::RefreshShownFamily))
        .CoCall();
}

void RushTowerPopup::OnInGameStartClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    if (const Row<RushTowerData> floor = SelectRushTowerData()) {
        StartRoutine(CoMoveRushTower(floor->id));
    }
}

// The id is held by value because the routine goes on after the click handler and its row are
// gone.
Routine RushTowerPopup::CoMoveRushTower(std::string floorId) {
    // The departure lives as long as the routine, across the whole sync. When the sync does not
    // succeed, it ends without entering a scene.
    ModeDeparture departure;
    // The flag is shared with the callback, so it stays valid even if the callback outlives this
    // routine.
    const auto isSynced = std::make_shared<bool>(false);
    co_await IngameNetManager::CoSync(/*isWait=*/true, /*isShotLoading=*/true, /*isDroneCheck=*/false,
                                      [isSynced](const Response&) { *isSynced = true; });
    if (*isSynced) {
        // The id must be set before the scene is entered, since RushTowerManager::Awake reads it
        // to choose floor, boss and hero.
        RushTowerManager::SetRushTowerId(floorId);
        departure.EnterScene("RushTower");
    }
}

}  // namespace asteron

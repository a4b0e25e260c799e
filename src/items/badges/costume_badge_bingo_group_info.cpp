/*
 * Runs the bingo board of the badge tab: starting, rolling, completing and retiring it. The board
 * lives in EquipManager, and a missing one means that no game is running. A click handler checks
 * the conditions, a routine sends the request, a free Take function writes the answer into the
 * store, and a member then redraws from there. That order matters, because the redraw reads only
 * what has been stored. The isPlay flags of the dice refuse a second roll and hold back the line
 * buttons until the dice rest.
 */
#include "items/badges/costume_badge_bingo_group_info.h"

#include <algorithm>

#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/costumes.h"
#include "core/store/rows.h"
#include "engine/layout/describe.h"
#include "items/badges/costume_badge_bingo_button_info.h"
#include "items/badges/costume_badge_dice.h"
#include "items/badges/costume_badge_info.h"
#include "items/badges/costume_badge_tab_view.h"
#include "items/model/equip_manager.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

bool IsRunning() {
    return EquipManager::Instance().playerBingoInfo.has_value();
}

/// The running board, or else one without dice, rolls or locks.
PlayerBingoInfo Board() {
    return EquipManager::Instance().playerBingoInfo.value_or(PlayerBingoInfo());
}

// A tap on a lock changes only the client's board, and this list carries the locks to the server
// with a roll. It names them by the line's Id(), although the board keeps them under LockId().
Json GetLockLineIdList() {
    Json lineIds = Json::Array();
    for (const Bingo::Line line : Bingo::kRolledLines) {
        if (Bingo::IsLocked(Board(), line)) {
            lineIds.Add(line.Id());
        }
    }
    return lineIds;
}

/// Takes text ids.
Question BingoQuestion(const char* title, const char* desc, const char* yes) {
    return {.title = ToText(title),
            .desc = ToText(desc, /*isMulLine=*/true),
            .no = ToText("btn_cancel"),
            .yes = ToText(yes)};
}

void TakeBoard(const Response& answer) {
    // An answer without a board object leaves the current board as it is.
    if (const Json& board = answer.Payload()["player_bingo"]; board.IsObject()) {
        EquipManager::Instance().SetPlayerBingoInfo(FromJson<PlayerBingoInfo>(board));
    }
}

void TakeStart(const Response& answer) {
    if (const Json& account = answer.Payload()["player_account_info"]; !account.IsNull()) {
        // The balance is taken from the answer rather than reduced by the price here, and without
        // account data it stays as it was.
        PlayerInfo()->dice = account["dice"].AsInt();
    }
    TakeBoard(answer);
    SimpleNoti::ShowText("text_bingo_start");
}

/// The stored costume whose slots a completed board's answer writes; none when the answer carries no such costume.
Row<PlayerCostumeData> WrittenCostume(const Response& answer) {
    // Reading into an optional turns a missing costume into none. Only the id is used from the
    // answer; the row returned is the one in the store, so writing to it changes the player's
    // costume.
    const auto written = FromJson<std::optional<PlayerCostumeData>>(answer.Payload()["player_costume_info"]);
    return written ? FindRow<PlayerCostumeData>(written->id) : Row<PlayerCostumeData>();
}

/// A success ends the board, also when its answer carries no costume to write.
void TakeBadges(const Response& answer) {
    if (const Row<PlayerCostumeData> stored = WrittenCostume(answer)) {
        const auto written = FromJson<PlayerCostumeData>(answer.Payload()["player_costume_info"]);
        // Only the three slots are copied, so the costume's other fields keep their stored values.
        stored->slot_0 = written.slot_0;
        stored->slot_1 = written.slot_1;
        stored->slot_2 = written.slot_2;
    }
    EquipManager::Instance().SetPlayerBingoInfo(std::nullopt);
    SimpleNoti::ShowText("text_bingo_slot_equip_success");
}

void TakeRetirement(const Response&) {
    EquipManager::Instance().SetPlayerBingoInfo(std::nullopt);
    SimpleNoti::ShowText("text_bingo_retire_success");
}

}  // namespace

DESCRIBE(CostumeBadgeBingoGroupInfo) {
    FIELDS(diceInfos, bingoButtonInfoList, leftDiagonalObj, rightDiagonalObj, startButtonObj, completeButtonObj,
           resetButtonObj, playerDiceCountText, needDiceCountText, curBingoStateText, curBingoBadgeInfo);
    FIELDS(go_DailyReward_Button, go_DailyReward_Process, go_DailyReward_Complete, label_DailyRewardAmount,
           label_Progress);
    HANDLERS(OnBingoStartClick, OnBingoCompleteClick, OnBingoResetClick, OnDailyRewardClick);
}

void CostumeBadgeBingoGroupInfo::Init(const Ref<CostumeBadgeTabView>& tab) {
    costumeBadgeTabView = tab;
    needDiceCountText->SetText(std::to_string(Bingo::COST_DICE_COUNT));
    for (const Ref<CostumeBadgeBingoButtonInfo>& button : bingoButtonInfoList) {
        // The capture copies the Ref, since the loop variable is gone by the time the button is
        // tapped.
        button->onRoll = WhileAlive([this, button] { OnRollButtonClick(*button); });
    }
}

void CostumeBadgeBingoGroupInfo::Refresh() {
    const PlayerBingoInfo board = Board();
    // The dice get their values before anything asks whether they play. While one does, the line
    // buttons and diagonals wait in CoLockAnim, so they do not give the result away early. The
    // routine is restarted by name, so a second refresh replaces the waiting one instead of adding
    // another.
    RefreshBingo(board);
    if (IsExistPlayingDice()) {
        RestartRoutine("CoLockAnim", CoLockAnim());
    } else {
        RefreshLockUI();
    }
    // Starting and the daily reward are offered only without a board, completing and retiring only
    // with one.
    startButtonObj->SetActive(!IsRunning());
    go_DailyReward_Button->SetActive(!IsRunning());
    completeButtonObj->SetActive(IsRunning());
    resetButtonObj->SetActive(IsRunning());

    playerDiceCountText->SetText(std::to_string(PlayerInfo()->dice));
    const int bingoCount = Bingo::GetBingoCount(board);
    // The text takes the sum of the dice, then the bingo count plus one, then the count itself:
    // two bingos pass 3 and 2.
    curBingoStateText->SetText(Format(ToText("text_bingo_total_stat_desc", /*isMulLine=*/true),
                                      Bingo::BingoDiceAddValue(board), bingoCount + 1, bingoCount));
    curBingoBadgeInfo->Init(Bingo::ResultAddValue(board));
    RefreshUI();
}

void CostumeBadgeBingoGroupInfo::RefreshBingo(const PlayerBingoInfo& board) {
    // Going through the rows alone reaches each cell once; the columns would only repeat them.
    for (int row = 0; row < Bingo::kSide; ++row) {
        for (const Bingo::Cell cell : Bingo::Line{BingoType::Row, row}.Cells()) {
            DiceAt(cell).Init(board.GetValue(cell.Id()));
        }
    }
}

Routine CostumeBadgeBingoGroupInfo::CoLockAnim() {
    co_await Until([this] { return !IsExistPlayingDice(); });
    // RefreshLockUI reads the board again after the wait, so it draws the state of that moment and
    // not the one at the start.
    RefreshLockUI();
}

void CostumeBadgeBingoGroupInfo::RefreshLockUI() {
    for (const Ref<CostumeBadgeBingoButtonInfo>& button : bingoButtonInfoList) {
        button->Refresh();
    }
    // The diagonals have no button to draw their mark, so it is set here.
    leftDiagonalObj->SetActive(Bingo::IsBingo(Board(), {BingoType::LeftDiagonal}));
    rightDiagonalObj->SetActive(Bingo::IsBingo(Board(), {BingoType::RightDiagonal}));
}

// A die counts as playing from the tap on, before the server has answered, so this also covers a
// request under way.
bool CostumeBadgeBingoGroupInfo::IsExistPlayingDice() const {
    return std::ranges::any_of(diceInfos, [](const Ref<CostumeBadgeDice>& die) { return die->isPlay; });
}

CostumeBadgeDice& CostumeBadgeBingoGroupInfo::DiceAt(Bingo::Cell cell) const {
    // The list has to hold the dice row by row. With a side of 3, for example, row 1 and column 2
    // give 1 × 3 + 2 = 5. An index outside the list makes at() throw.
    return *diceInfos.at(cell.row * Bingo::kSide + cell.column);
}

// The count is the one on the button: while the last roll's dice tumble, the board has already spent it.
void CostumeBadgeBingoGroupInfo::OnRollButtonClick(const CostumeBadgeBingoButtonInfo& button) {
    const Bingo::Line line = button.Line();
    const PlayerBingoInfo board = Board();
    if (button.RemainRollCount() < 1) {
        return SimpleNoti::ShowText("text_bingo_lack_roll_count_alert");
    }
    if (Bingo::IsLocked(board, line)) {
        return SimpleNoti::ShowText("text_bingo_roll_lock_alert");
    }
    if (IsExistPlayingDice()) {
        return SimpleNoti::ShowText("text_bingo_roll_multi_touch_alert");
    }
    for (const Bingo::Cell cell : line.Cells()) {
        // A cell of this open line can itself be locked, and then its die stays still. Setting the
        // flags before the request makes a second tap fail the test above while the answer is
        // awaited.
        DiceAt(cell).isPlay = !Bingo::IsLocked(board, cell);
    }
    StartRoutine(CoRoll(line));
}

Routine CostumeBadgeBingoGroupInfo::CoRoll(Bingo::Line line) {
    co_await NetConnection::NewRequest("play_bingo")
        .SetParams({{"lock_list", GetLockLineIdList()}, {"line_id", line.Id()}})
        .SetOnObject(TakeBoard)
        .SetOnSucceed(WhileAlive(&CostumeBadgeBingoGroupInfo::Refresh))
        .SetOnFault(WhileAlive(&CostumeBadgeBingoGroupInfo::CancelRoll))
        .CoCall();
}

// A failed roll brings no new values, so the flags set at the tap are taken back here. Otherwise
// the dice would count as playing and each further roll would be refused.
void CostumeBadgeBingoGroupInfo::CancelRoll() {
    for (const Ref<CostumeBadgeDice>& die : diceInfos) {
        die->isPlay = false;
    }
}

void CostumeBadgeBingoGroupInfo::OnBingoStartClick() {
    if (PlayerInfo()->dice < Bingo::COST_DICE_COUNT) {
        return SimpleNoti::ShowText("text_bingo_play_miss_desc");
    }
    const auto selected = costumeBadgeTabView->SelectBadgeParentInfo();
    if (!selected) {
        return;
    }
    // Costume and slot are fixed at the tap, so the board starts for them even if the selection
    // changes while the question is open.
    const Row<PlayerCostumeData> costume = selected->playerCostumeData;
    const int slot = costumeBadgeTabView->SelectedBadgeSlotId();
    const Action start = WhileAlive([this, costume, slot] { StartRoutine(CoBingoStart(costume->id, slot)); });
    // A value below 1 means an empty slot, and the board starts at once; a filled slot asks first.
    if (Bingo::SlotValue(*costume, slot) < 1) {
        start();
    } else {
        Confirm(BingoQuestion("text_notice", "text_bingo_start_alert_desc", "btn_start"), start);
    }
}

// The id is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle. The play events are flushed before the request, so that the server knows
// what was played so far when it starts the board.
Routine CostumeBadgeBingoGroupInfo::CoBingoStart(std::string costumeId, int slot) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("set_player_bingo")
        .SetParams({{"costume_id", costumeId}, {"slot", slot}})
        .SetOnSucceedEvenBare(TakeStart)
        .SetOnSucceed(WhileAlive(&CostumeBadgeBingoGroupInfo::RefreshTab))
        .CoCall();
}

void CostumeBadgeBingoGroupInfo::OnBingoCompleteClick() {
    if (!Bingo::IsFilled(Board())) {
        return SimpleNoti::ShowText("text_bingo_complete_miss_desc");
    }
    const auto selected = costumeBadgeTabView->SelectBadgeParentInfo();
    if (!selected) {
        return;
    }
    // The result has to beat the badge in the board's slot: against a 12, another 12 is refused
    // and 13 passes.
    if (Bingo::SlotValue(*selected->playerCostumeData, Board().slot) >= Bingo::ResultAddValue(Board())) {
        return SimpleNoti::ShowText("text_bingo_complete_error_alert_1");
    }
    Confirm(BingoQuestion("btn_complete", "text_bingo_complete_desc", "btn_complete"),
            WhileAlive([this] { StartRoutine(CoBingoComplete()); }));
}

Routine CostumeBadgeBingoGroupInfo::CoBingoComplete() {
    co_await NetConnection::NewRequest("end_bingo")
        .SetParams({{"is_setting", 1}})
        .SetOnSucceedEvenBare(TakeBadges)
        .SetOnSucceedEvenBare(WhileAlive(&CostumeBadgeBingoGroupInfo::ShowEquippedBadge))
        .CoCall();
}

// The badge slams into its slot only when the answer has written it there.
void CostumeBadgeBingoGroupInfo::ShowEquippedBadge(const Response& answer) {
    // The tab is redrawn first and the selection asked for afterwards, so that the tween plays on
    // the badge as it now stands.
    RefreshTab();
    costumeBadgeTabView->OnDragScroll();
    const auto selected = costumeBadgeTabView->SelectBadgeParentInfo();
    if (selected && WrittenCostume(answer)) {
        selected->badgeInfoList.at(costumeBadgeTabView->SelectedBadgeSlotId())->EquipTweenBadge();
    }
}

// Retiring has no condition beyond the question; the board may be unfilled.
void CostumeBadgeBingoGroupInfo::OnBingoResetClick() {
    Question question = BingoQuestion("btn_retire", "text_bingo_retire_desc", "btn_retire");
    question.subDesc = ToText("text_bingo_retire_sub_desc");
    Confirm(question, WhileAlive([this] { StartRoutine(CoBingoReset()); }));
}

Routine CostumeBadgeBingoGroupInfo::CoBingoReset() {
    co_await NetConnection::NewRequest("end_bingo")
        .SetParams({{"is_setting", 0}})
        .SetOnSucceedEvenBare(TakeRetirement)
        .SetOnSucceed(WhileAlive(&CostumeBadgeBingoGroupInfo::RefreshTab))
        .CoCall();
}

// Starting, completing and retiring redraw through the whole tab, while a roll redraws only this
// group.
void CostumeBadgeBingoGroupInfo::RefreshTab() {
    costumeBadgeTabView->Refresh();
}

}  // namespace asteron

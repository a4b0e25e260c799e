// The costume badges' dice bingo.

#include "core/rules/bingo.h"

#include <algorithm>

#include "core/schema/records/player_bingo_info.h"
#include "core/schema/rows/costumes.h"
#include "server/feature.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

// Runs one bingo board at a time: it is paid for with dice, its lines are rolled until their rolls
// run out, and its result may replace a badge value on the costume. The handlers share the board
// in state, where an empty costume_id means that none is in progress. StartBoard needs it empty,
// while RollLine and EndBoard refuse that. Rolling costs no dice, only one of the line's rolls.
constexpr int kDieFaces = 6;
// Enough to start two boards.
constexpr int kTutorialDice = 2 * Bingo::COST_DICE_COUNT;

/// It names no costume while none is in progress.
PlayerBingoInfo& Board(Context& context) {
    return context.State<PlayerBingoInfo>("bingo");
}

PlayerBingoInfo& RequireBoard(Context& context) {
    Require(!Board(context).costume_id.empty());
    return Board(context);
}

bool& HasTakenTutorial(Context& context) {
    return context.State<bool>("bingo_tuto");
}

/// The equipment popup reads this each time it opens.
Json GetBingo(Context& context) {
    Json answer =
        Json::Object({{"player_account_info", context.AccountInfo()}, {"is_bingo_tuto", HasTakenTutorial(context)}});
    // Without a board the key is left out, so the client does not get an empty one.
    if (!Board(context).costume_id.empty()) {
        answer.Set("player_bingo", ToJson(Board(context)));
    }
    return answer;
}

Json StartBoard(Context& context, const Params& prms) {
    PlayerBingoInfo& board = Board(context);
    Require(board.costume_id.empty());
    Pay(context, "dice", Bingo::COST_DICE_COUNT);
    board.costume_id = Require(context.rows.Find<PlayerCostumeData>(prms.Text("costume_id")))->id;
    board.slot = prms.Int("slot", 0, Bingo::kSlotCount - 1);
    for (const Bingo::Line line : Bingo::kRolledLines) {
        // What is kept under a line's id is its number of rolls left; the dice sit under the ids
        // of its cells.
        board.SetValue(line.Id(), context.SettingInt("badge_line_change_count"));
    }
    return Json::Object({{"player_account_info", context.AccountInfo()}, {"player_bingo", ToJson(board)}});
}

/// Only a bingo can be locked.
void TakeLocks(PlayerBingoInfo& board, const std::vector<std::string>& lineIds) {
    for (const Bingo::Line line : Bingo::kRolledLines) {
        // Sets the state of every rolled line, so a line missing from the list is unlocked again.
        // A listed line without a bingo stays unlocked and raises no error.
        board.SetLockState(line.LockId(), std::ranges::count(lineIds, line.Id()) > 0 && Bingo::IsBingo(board, line));
    }
}

Json RollLine(Context& context, const Params& prms) {
    PlayerBingoInfo& board = RequireBoard(context);
    // Locks come first, because the check below and the choice of cells to roll both read them
    // from the board.
    TakeLocks(board, prms.Get<std::vector<std::string>>("lock_list"));
    const auto line = std::ranges::find(Bingo::kRolledLines, prms.Text("line_id"), &Bingo::Line::Id);
    Require(line != std::end(Bingo::kRolledLines));
    const int rollsLeft = board.GetValue(line->Id());
    Require(rollsLeft > 0 && !Bingo::IsLocked(board, *line), "ERROR_BINGO_CANNOT_ROLL");
    board.SetValue(line->Id(), rollsLeft - 1);
    for (const Bingo::Cell cell : line->Cells()) {
        // A cell may also belong to a locked line that crosses this one. It keeps its value, or
        // the roll could break that line's bingo.
        if (!Bingo::IsLocked(board, cell)) {
            // The upper bound is itself left out, so 7 gives 1 to 6.
            board.SetValue(cell.Id(), context.random.Range(1, kDieFaces + 1));
        }
    }
    return Json::Object({{"player_bingo", ToJson(board)}});
}

Json EndBoard(Context& context, const Params& prms) {
    // Takes the board out and leaves an empty one, so a new board can start whether or not the
    // result is kept.
    const PlayerBingoInfo board = std::exchange(RequireBoard(context), {});
    const auto costume = Require(context.rows.Find<PlayerCostumeData>(board.costume_id));
    if (prms.Flag("is_setting")) {
        int& badge = Bingo::SlotValue(*costume, board.slot);
        // The result has to beat the badge: with a badge of 12, a result of 12 is refused and 13
        // replaces it.
        Require(Bingo::IsFilled(board) && Bingo::ResultAddValue(board) > badge);
        badge = Bingo::ResultAddValue(board);
    }
    return Json::Object({{"player_costume_info", ToJson(costume)}});
}

Json FinishTutorial(Context& context) {
    // Reads the old flag and raises it in one step. A repeat gets empty rewards, not an error, and
    // Grant is not called for it.
    const bool isRepeat = std::exchange(HasTakenTutorial(context), true);
    return Json::Object({{"rewards", ToJson(isRepeat ? Drops() : Grant(context, "dice", kTutorialDice))}});
}

void StockDice(Context& context, const Sample& sample) {
    // The tutorial flag is left alone, so this sample can still finish the tutorial for its dice.
    if (sample.kind == Sample::Kind::Late) {
        Grant(context, "dice", kTutorialDice);
    }
}

const Feature kBingo = Feature()
                           .Action("get_player_bingo", GetBingo)
                           .GuardedBy(Unlocked(UnLockType::Stage100179_Badge))
                           .Action("set_player_bingo", StartBoard)
                           .Action("play_bingo", RollLine)
                           .Action("end_bingo", EndBoard)
                           .Action("tuto_bingo", FinishTutorial)
                           .On(Hooks::sampleAccount, StockDice);

}  // namespace
}  // namespace asteron::server

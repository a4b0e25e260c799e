/*
 * Draws one roll button of the bingo board, with its rolls left, its bingo mark and the lock of
 * its line. Each refresh reads the shared board in EquipManager anew and takes a missing board as
 * no rolls, no bingo and no lock. A tap on the lock writes into that board, while a tap on the
 * button only calls onRoll, whose owner decides about the roll.
 */
#include "items/badges/costume_badge_bingo_button_info.h"

#include "core/store/net_data_util.h"
#include "engine/layout/describe.h"
#include "items/model/equip_manager.h"
#include "ui/atlas_container.h"
#include "ui/ui_util.h"

namespace asteron {

/// The lock of a line, which only a bingo offers. The server learns of it with the next roll.
class CostumeBadgeBingoLockInfo : public Component {
    COMPONENT(CostumeBadgeBingoLockInfo, Component);

public:
    void Init(Bingo::Line ownLine) {
        line = ownLine;
        Refresh();
    }

private:
    void Refresh() {
        const auto& board = EquipManager::Instance().playerBingoInfo;
        const bool isBingo = board && Bingo::IsBingo(*board, line);
        const bool isLocked = board && Bingo::IsLocked(*board, line);
        lockStateText->SetText(isLocked ? "<color=gray>잠김</color>" : "<color=red>열림</color>");
        lockStateImage->SetSprite(isLocked ? AtlasContainer::GetSprite(E::AtlasType::RenewUI, "icon_lock")
                                           : AtlasContainer::GetSprite(E::AtlasType::BadgeUI, "unlock_icon"));
        // The icon shows for any bingo, open or locked, but the background only for a locked one.
        lockBgObj->SetActive(isLocked && isBingo);
        lockStateImage->SetActive(isBingo);
    }

    // While the dice tumble, the lock of a bingo that is already gone still shows. Locked, it could not be opened.
    void OnLockStateClick() {
        auto& board = EquipManager::Instance().playerBingoInfo;
        if (board && Bingo::IsBingo(*board, line)) {
            // The board is held by reference, so this changes the shared one, where the next roll
            // collects its locks. The lock is stored under LockId(), apart from the rolls left
            // under Id().
            board->SetLockState(line.LockId(), Bingo::IsLocked(*board, line) ? 0 : 1);
            Refresh();
        }
    }

    Ref<Node> lockBgObj;
    Ref<Image> lockStateImage;
    Ref<Text> lockStateText;
    Bingo::Line line;
};

DESCRIBE(CostumeBadgeBingoLockInfo) {
    FIELDS(lockBgObj, lockStateImage, lockStateText);
    HANDLERS(OnLockStateClick);
}

DESCRIBE(CostumeBadgeBingoButtonInfo) {
    FIELDS(remainRollCountText, bingoLineObj, bingoLockInfo);
    PROPERTIES(buttonId, bingoType);
    HANDLERS(OnRollButtonClick);
}

void CostumeBadgeBingoButtonInfo::Refresh() {
    const auto& board = EquipManager::Instance().playerBingoInfo;
    // The count is kept as drawn, so it stays behind the board until the next Refresh. Below 1,
    // which includes having no board, the text turns red.
    remainRollCount = board ? board->GetValue(Line().Id()) : 0;
    remainRollCountText->SetText(Format(remainRollCount < 1 ? "ROLL\n<color=red>{0}</color>/{1}" : "ROLL\n{0}/{1}",
                                        remainRollCount, NetDataUtil::GetGlobalSettingInt("badge_line_change_count")));
    bingoLineObj->SetActive(board && Bingo::IsBingo(*board, Line()));
    bingoLockInfo->Init(Line());
}

}  // namespace asteron

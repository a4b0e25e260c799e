#pragma once

#include <string>
#include <vector>

#include "core/store/row.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class Button;
class CanvasGroup;
class CommonCharToggleGroup;
class CommonCurrencyGroup;
class PopupRewardInfo;
class RushTowerCharacterUIInfo;
class RushTowerStageUIInfo;
class Text;
struct PlayerRushTowerData;
struct RushTowerData;

/// The lobby of the rush tower. For one hero family it offers a fight on the floor to challenge, a sweep of the last
/// cleared floor, and more tickets.
class RushTowerPopup : public BasePopup {
    COMPONENT(RushTowerPopup, BasePopup);

public:
    using BasePopup::Init;
    void Init();
    void Close() override;

    Ref<CommonCharToggleGroup> CharToggleGroup() const { return charToggleGroup; }

    /// Takes "before" or "current".
    void OnStageInfoClick(const std::string& stageState);
    void OnTicketChargeClick();
    /// "MAX" sweeps with every ticket, any other id with one.
    void OnRepeatClearClick(const std::string& id);
    void OnInGameStartClick();

private:
    int EndStageValue() const;
    bool IsEndStageClear() const;
    /// The shown floor has been cleared already.
    bool IsFirstClear() const;
    /// None while no family or no floor is shown.
    Row<RushTowerData> SelectRushTowerData() const;

    void RefreshToggleView(Upgrade::CharacterType characterType);
    void Refresh(std::string commonCharAnimName);
    void RefreshShownFamily();
    void RefreshRewards(const RushTowerData& floor);
    void RefreshTickets();

    Routine CoTicketCharge();
    Routine CoRepeatClear(int count);
    Routine CoMoveRushTower(std::string floorId);

    Row<PlayerRushTowerData> playerRushTowerData;
    /// The floor to challenge, or the one below it.
    int selectStageValue = 0;

    Ref<CommonCurrencyGroup> currencyGroup;
    Ref<CommonCharToggleGroup> charToggleGroup;
    Ref<RushTowerCharacterUIInfo> characterUIInfo;
    Ref<RushTowerStageUIInfo> stageUIInfo;
    std::vector<Ref<PopupRewardInfo>> firstRewardInfos;
    std::vector<Ref<PopupRewardInfo>> repeatRewardInfos;
    Ref<Node> firstRewardCompleteObj;
    Ref<CanvasGroup> firstRewardCanvasGroup;
    Ref<Text> ticketText;
    Ref<Text> dailyChargeText;
    Ref<Text> priceText;
    Ref<Button> chargeButton;
    Ref<Button> startButton;
    std::vector<Ref<Button>> repeatButtons;
};

}  // namespace asteron

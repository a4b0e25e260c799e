/*
 * Declares the row that shows one growth track of a pet and offers its next step. Init fixes the
 * track and hands the marble dialog on to the row's marble button; Refresh may then be called
 * again with another pet. The click handlers act on the pet and track last set.
 */
#pragma once

#include <string>

#include "companions/pets/pet_stat_line.h"
#include "engine/component.h"

namespace asteron {

class Image;
class PetMarbleButtonInfo;
class Slider;
class Text;
class UsePetMarbleInfo;

/// The row of one growth track of the selected pet. Its rules are those of `PetStatLine`.
class PetPieceUpgradeView : public Component {
    COMPONENT(PetPieceUpgradeView, Component);

public:
    void Init(const std::string& shownPetId, int statIndex, const Ref<UsePetMarbleInfo>& marbleDialog);
    void Refresh(const std::string& shownPetId);

    void OnLevelUpButtonClick();
    void OnStarUpgradeButtonClick();
    void OnCombineButtonClick();

private:
    // Built anew on each call, so a tap is judged by the current rows and not by those last drawn.
    PetStatLine Line() const { return PetStatLine(petId, id); }
    void SetButtonState(const PetStatLine& line);
    void ShowPieces(const PetStatLine& line);
    void ShowPrices(const PetStatLine& line);
    void ShowStat(const PetStatLine& line);
    // Shows the refusal or starts the request; the caller judges isAllowed.
    void Send(bool isAllowed, const std::string& refusal, Routine request);

    std::string petId;
    /// The index of its track.
    int id = 0;

    Ref<Text> levelUpButtonText;
    Ref<Text> levelUpNeedGoldText;
    Ref<Text> combineButtonText;
    Ref<Text> statStateText;
    Ref<Text> playerPieceLevelText;
    Ref<Text> pieceStateText;
    Ref<Image> petIconImage;
    Ref<Slider> pieceStateSlider;
    Ref<Image> pieceStateFillImage;
    Ref<Node> levelUpButtonObj;
    Ref<Node> levelUpDimmedButtonObj;
    Ref<Node> starUpgradeButtonObj;
    Ref<Node> starUpgradeDimmedButtonObj;
    Ref<Node> combineUpButtonObj;
    Ref<Node> combineUpDimmedButtonObj;
    Ref<PetMarbleButtonInfo> petMarbleButtonInfo;
};

}  // namespace asteron

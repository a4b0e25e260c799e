#pragma once

#include <string>
#include <vector>

#include "core/store/row.h"
#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class CommonPetSelectView;
class PetPieceUpgradeView;
class Text;
class UsePetMarbleInfo;
struct PetData;
struct PlayerPetData;

/// The tab in which the player picks a pet, unlocks it and grows its six tracks.
class PetUpgradeTabView : public Component {
    COMPONENT(PetUpgradeTabView, Component);

public:
    /// Selects the first pet of the table.
    void Init();
    /// Selects that pet and draws all of it anew.
    void Refresh(const std::string& petId);

    void OnPetBuyClick();
    /// Opens or closes the information bubble.
    void OnToolTipClick();
    void OnToolTipClose();
    void OnPresentRateClick();

    Ref<UsePetMarbleInfo> usePetMarbleInfo;

private:
    void InitBottomPetViewList();
    void InitPieceUpgradeView();
    void RefreshBottomPetView();
    void RefreshPieceUpgradeView();
    void ShowEffects(const Row<PlayerPetData>& owned);

    std::string curSelectPetId;
    Row<PetData> petData;
    std::vector<Ref<CommonPetSelectView>> selectViewList;

    /// Each serves the track of its position.
    std::vector<Ref<PetPieceUpgradeView>> pieceUpgradeViewList;
    std::vector<Ref<Node>> starObjList;
    Ref<Node> petLockStateObj;
    Ref<Node> toolTipObj;
    Ref<Node> petPresentRateButtonObj;
    Ref<Text> buyNeedDiaText;
    Ref<Text> petNameText;
    Ref<Text> petLevelText;
    Ref<Text> participateNameText;
    Ref<Text> participateEffectText;
    Ref<Text> nextParticipateEffectText;
    Ref<Text> ownEffectText;
    Ref<Node> petSpineRootTr;
    Ref<Node> petSelectViewRootTr;
    Prefab commonPetSelectView;
};

}  // namespace asteron

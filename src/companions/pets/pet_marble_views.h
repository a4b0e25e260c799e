// A marble buys one level of a pet's S, R or U track, in the place of gold and pieces.
#pragma once

#include <functional>
#include <string>

#include "core/schema/enums.h"
#include "engine/component.h"

namespace asteron {

class Image;
class Slider;
class Text;

/// The dialog that asks how many marbles to use. It stays open until the answer closes it.
class UsePetMarbleInfo : public Component {
    COMPONENT(UsePetMarbleInfo, Component);

public:
    /// Opens at the largest count: what the player holds, and no more than the levels that are left.
    void Init(int heldCount, E::PetPieceGradeType grade, const std::string& petDataId);
    void SetActionUseMarble(std::function<void(int count)> action) { onActionUseMarble = std::move(action); }

    void OnValueChangedUseCount();
    void OnUseMarbleClick();
    void OnCloseClick() { SetActive(false); }

private:
    void Refresh();

    E::PetPieceGradeType petPieceGradeType{};
    int useCount = 0;
    std::function<void(int)> onActionUseMarble;

    Ref<Slider> marbleCountSlider;
    Ref<Text> useMarbleCountText;
};

/// The marbles of one track's row; hidden on the tracks that have none.
class PetMarbleButtonInfo : public Component {
    COMPONENT(PetMarbleButtonInfo, Component);

public:
    void Init(int statIndex, const std::string& shownPetId, const Ref<UsePetMarbleInfo>& marbleDialog);
    void Refresh(int statIndex, const std::string& shownPetId);
    void OnMarbleButtonClick();

private:
    E::PetPieceGradeType Grade() const { return static_cast<E::PetPieceGradeType>(pieceId); }
    int HeldCount() const;

    int pieceId = -1;
    std::string petId;
    Ref<UsePetMarbleInfo> dialog;

    Ref<Image> marbleIconImage;
    Ref<Text> marbleCountText;
};

}  // namespace asteron

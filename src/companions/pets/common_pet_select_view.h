#pragma once

#include <string>
#include <vector>

#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class Image;
class Text;
struct PetData;

/// One pet in the list at the bottom of either tab.
class CommonPetSelectView : public Component {
    COMPONENT(CommonPetSelectView, Component);

public:
    void Init(const Row<PetData>& pet, const std::string& curSelectPetId);
    /// An empty selection marks nothing.
    void Refresh(const std::string& curSelectPetId);
    void OnSelectClick();

    Action onSelectAction;

private:
    void ShowIcon(bool isOwned);

    Row<PetData> petData;

    std::vector<Ref<Node>> starObjList;
    Ref<Image> petIconImage;
    Ref<Node> lockBgObj;
    Ref<Node> lockIconObj;
    Ref<Node> selectObj;
    Ref<Text> petLevelText;
};

/// Shows the first `grade` marks.
void ShowPetStars(const std::vector<Ref<Node>>& stars, int grade);

/// Replaces the pet's model under `root`, at the anchored y that suits how it moves; no pet only removes the old one.
void ShowPetModel(const Ref<Node>& root, const Row<PetData>& pet, float flyY, float bottomY);

/// What the pet does for its preset's mode with that many stars.
std::string ParticipateEffectText(const PetData& pet, int grade);

}  // namespace asteron

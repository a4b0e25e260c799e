#pragma once

#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class DelegateInfo;
class Image;
class Text;
struct CharacterData;
struct PlayerCharacterData;

/// One slot of the team that an area asks for.
class DelegateCircleCharacterInfo : public Component {
    COMPONENT(DelegateCircleCharacterInfo, Component);

public:
    void InitData(const Row<CharacterData>& hero, const Ref<DelegateInfo>& panel);
    void SetActiveObject(bool isFilled, bool isShown);
    Action& SetOnClick(Action callback);
    /// Empties the slot, unless its hero is away on this area.
    void OnReleaseSlotClick();
    void HideAdvantage();

    bool isAcitveSlot = false;
    /// Its hero is away on this area's delegation, so the slot cannot be emptied.
    bool isDelegating = false;
    Row<CharacterData> characterData;
    Row<PlayerCharacterData> playerCharacterData;
    Ref<DelegateInfo> delegateInfo;
    Action onClick;

    Ref<Image> characterIconImage;
    Ref<Image> attributeBgImage;
    /// The mark of the advantage over the boss.
    Ref<Text> attributeText;
};

}  // namespace asteron

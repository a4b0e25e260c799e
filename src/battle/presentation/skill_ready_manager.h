#pragma once

#include "engine/component.h"

namespace asteron {

class BaseCharacterInfo;
class Image;

/// The cut-in of a hero who casts an active skill. A scene gets it from `Widgets/Battle/SkillCutIn`.
class SkillReadyManager : public Component {
    COMPONENT(SkillReadyManager, Component);

public:
    static inline Ref<SkillReadyManager> instance;

    void Show(const Ref<BaseCharacterInfo>& baseCharacterInfo);

    /// A cut-in is playing, and no other hero may cast.
    bool isDirection = false;

private:
    void Awake() override;
    Routine CoSkillReady(Ref<BaseCharacterInfo> unit);

    Ref<Image> readyImage;
    /// The panel that slides in with the picture.
    Ref<Node> readyRectTr;
};

}  // namespace asteron

#pragma once

#include "app/guides/base_guide.h"

namespace asteron::Guide {

class EquipCharGuideUI : public BaseGuide {
    COMPONENT(EquipCharGuideUI, BaseGuide);

public:
    void OnLoaded() override;
};

class BuffGuideUI : public BaseGuide {
    COMPONENT(BuffGuideUI, BaseGuide);

public:
    void OnLoaded() override;
};

class CardGuideUI : public BaseGuide {
    COMPONENT(CardGuideUI, BaseGuide);

public:
    void OnLoaded() override;
};

class RushGuideUI : public BaseGuide {
    COMPONENT(RushGuideUI, BaseGuide);

public:
    void OnLoaded() override;
};

class AmpleGuideUI : public BaseGuide {
    COMPONENT(AmpleGuideUI, BaseGuide);

public:
    void OnLoaded() override;
};

class GoldLandGuideUI : public BaseGuide {
    COMPONENT(GoldLandGuideUI, BaseGuide);

public:
    void OnLoaded() override;
};

class DealRankGuideUI : public BaseGuide {
    COMPONENT(DealRankGuideUI, BaseGuide);

public:
    void OnLoaded() override;
};

class PetEnchantGuideUI : public BaseGuide {
    COMPONENT(PetEnchantGuideUI, BaseGuide);

public:
    void OnLoaded() override;
};

class PetPresetGuideUI : public BaseGuide {
    COMPONENT(PetPresetGuideUI, BaseGuide);

public:
    void OnLoaded() override;
};

/// The story's fight waits while it is open.
class StoryGuideUI : public BaseGuide {
    COMPONENT(StoryGuideUI, BaseGuide);

public:
    void OnLoaded() override;
    void Close() override;

    Action onFinish;
};

/// It is never marked as read, and the only way out of it is the tutorial button on its last page.
class TutorialGuide : public BaseGuide {
    COMPONENT(TutorialGuide, BaseGuide);

public:
    void Close() override {}
    void OnTuto();

    Action onTuto;

private:
    void OnTyped() override;

    Ref<Node> goTutoButton;
};

class CostumeGuideUI : public TutorialGuide {
    COMPONENT(CostumeGuideUI, TutorialGuide);

public:
    static Ref<CostumeGuideUI> Open() { return OpenGuide<CostumeGuideUI>(); }

    void OnLoaded() override;
};

/// Points at one part of a picture of the bingo board after another.
class BadgeGuideUI : public TutorialGuide {
    COMPONENT(BadgeGuideUI, TutorialGuide);

public:
    static Ref<BadgeGuideUI> Open(bool isOverlay) { return OpenGuide<BadgeGuideUI>(isOverlay); }

    void OnLoaded() override;
    void OnUpdate() override;

private:
    Ref<Node> goBingo;
    std::vector<Ref<Node>> goArray;
};

}  // namespace asteron::Guide

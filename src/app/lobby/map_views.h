// The parts of the map popup: its targets, its two panels and the heroes.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace asteron {

class CanvasGroup;
class Image;
class Text;

/// The furthest stage, as a target on the map.
class MapBattleTargetInfo : public Component {
    COMPONENT(MapBattleTargetInfo, Component);

public:
    void Init();
    void EnableTarget();
    void DisableTarget();

private:
    Ref<Node> onObj;
    Ref<Image> circleImage;
    Ref<Image> bossImage;
    Ref<Text> bossNameText;
    Ref<Text> bossHpText;
    Ref<Image> flagImage;
    Ref<Text> stageNumText;
};

/// An expedition on the map; none can be played yet.
class MapDispatchInfo : public Component {
    COMPONENT(MapDispatchInfo, Component);

public:
    void Init(int id);
    void DisableTarget();

private:
    void OnDispatchClick();

    Ref<Node> onObj;
    Ref<Node> targetParentTr;
    bool isDispatching = false;
    int dispatchId = 0;
};

/// One slot of a panel.
class MapCircleCharacterInfo : public Component {
    COMPONENT(MapCircleCharacterInfo, Component);

public:
    void Init();

private:
    void OnBattleCharacterClick();
    void BuySlot();

    Ref<Image> characterIconImage;
    Ref<Image> characterBgImage;
    Ref<Image> attributeBgImage;
    /// The hero's attribute beats the boss's.
    Ref<Node> attributeObj;
    Ref<Node> plusObj;
    /// From 0.
    int index = 0;
    bool isDispatch = false;
};

/// A panel that slides in from the right.
class MapPanel : public Component {
    COMPONENT(MapPanel, Component);

public:
    bool IsShown() const { return node->IsActiveSelf(); }

protected:
    /// Does nothing while it is shown.
    void SlideIn();
};

/// The party's panel.
class MapBattleParentInfo : public MapPanel {
    COMPONENT(MapBattleParentInfo, MapPanel);

public:
    void Show();
    void RefreshUI();

private:
    std::vector<Ref<MapCircleCharacterInfo>> characterInfoList;
};

/// An expedition's panel.
class MapDispatchParentInfo : public MapPanel {
    COMPONENT(MapDispatchParentInfo, MapPanel);

public:
    void Show(int /*dispatchId*/) { SlideIn(); }
};

/// An owned hero in the strip at the bottom; a tap puts it into the party or takes it out.
class MapBottomCharacterInfo : public Component {
    COMPONENT(MapBottomCharacterInfo, Component);

public:
    void Init(const std::string& ownedId);
    void RefreshUI();

private:
    void OnCharacterClick();

    Ref<Image> characterIconImage;
    Ref<Text> nameText;
    Ref<Node> dispatchOnObj;
    Ref<Node> battleOnObj;
    std::string characterId;
    std::string playerCharId;
};

}  // namespace asteron

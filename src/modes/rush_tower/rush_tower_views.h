#pragma once

#include <string>

#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

class Image;
class StageBossUIInfo;
class Text;
struct EnemyData;
struct PlayerCharacterData;

/// The hero and the boss of the floor that the tower's popup shows.
class RushTowerCharacterUIInfo : public Component {
    COMPONENT(RushTowerCharacterUIInfo, Component);

public:
    /// Each does nothing for none.
    void RefreshPlayerUIInfo(const Row<PlayerCharacterData>& hero);
    void RefreshEnemyUIInfo(const Row<EnemyData>& boss);

private:
    Ref<Image> heroIconImage;
    Ref<Image> heroAttributeBgImage;
    Ref<Text> heroNameText;
    Ref<Text> heroLevelText;
    Ref<Text> heroPowerText;
    Ref<StageBossUIInfo> bossUIInfo;
    Ref<Text> bossNameText;
    Ref<Image> bossAttributeImage;
};

/// The picture of the tower, with the last cleared floor, the floor to challenge and the one after it.
class RushTowerStageUIInfo : public Component {
    COMPONENT(RushTowerStageUIInfo, Component);

public:
    /// `stageNum` is the floor to challenge, `endStage` the top floor.
    void RefreshStageUIInfo(const std::string& heroName, int stageNum, int endStage, int selectedStage);

private:
    Ref<Image> towerImage;
    Ref<Text> stageNameText;
    Ref<Text> nextFloorText;
    Ref<Text> currentTitleText;
    Ref<Text> currentFloorText;
    Ref<Text> beforeTitleText;
    Ref<Text> beforeFloorText;
};

/// Empty for no hero, and when the text table lacks the name.
std::string TowerHeroName(const Row<PlayerCharacterData>& hero);

}  // namespace asteron

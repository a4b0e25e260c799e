/*
 * Fills the two panels of the tower's popup from table rows and floor numbers. One panel takes its
 * hero and its boss through separate calls, so either half can be refreshed alone. The other
 * derives the floors before and after from a single floor number. A refresh overwrites the widgets
 * that the layout has bound, and nothing else is remembered between calls.
 */
#include "modes/rush_tower/rush_tower_views.h"

#include "base/format.h"
#include "core/rules/heroes.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "stage/boss/stage_boss_ui_info.h"
#include "ui/atlas_container.h"
#include "ui/display_sprites.h"
#include "ui/hero_toggles/hero_order.h"

namespace asteron {
namespace {

// The text is set even on a hidden label, so at floor 1 the hidden label of the floor before holds
// "0F".
void ShowFloor(const Ref<Text>& label, bool isShown, std::string_view format, int floor) {
    label->SetActive(isShown);
    label->SetText(Format(format, floor));
}

}  // namespace

std::string TowerHeroName(const Row<PlayerCharacterData>& hero) {
    if (!hero) {
        return {};
    }
    const std::string textId = CommonUtil::GetCharacterData(hero)->name_text_id;
    const std::string name = ToText(textId);
    // `ToText` giving back the id itself counts as a missing name, so the raw id never reaches a
    // label.
    return name == textId ? std::string() : name;
}

DESCRIBE(RushTowerCharacterUIInfo) {
    FIELDS(heroIconImage, heroAttributeBgImage, heroNameText, heroLevelText, heroPowerText, bossUIInfo, bossNameText,
           bossAttributeImage);
}

void RushTowerCharacterUIInfo::RefreshPlayerUIInfo(const Row<PlayerCharacterData>& hero) {
    // Without a hero the widgets keep what they showed before; nothing is cleared or hidden.
    if (!hero) {
        return;
    }
    const Row<CharacterData> data = CommonUtil::GetCharacterData(hero);
    heroIconImage->SetSprite(CommonUtil::GetCircleIcon(data));
    heroAttributeBgImage->SetSprite(CommonUtil::GetCircleAttributeBg(data));
    heroNameText->SetText(TowerHeroName(hero));
    heroLevelText->SetText(Format("Lv.{0}", hero->level));
    heroPowerText->SetText("전투력 " + ExtensionContainer::ToShortString(Upgrade::Utility::GetFinalStat(data)));
}

void RushTowerCharacterUIInfo::RefreshEnemyUIInfo(const Row<EnemyData>& boss) {
    if (!boss) {
        return;
    }
    bossUIInfo->Init(boss);
    // The sprite is looked up by a name built from the row, so a new attribute value needs an
    // atlas sprite with the same ending.
    bossAttributeImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, "attribute_icon_" + boss->attribute));
    bossNameText->SetText(ToText(boss->name_text_id));
}

DESCRIBE(RushTowerStageUIInfo) {
    FIELDS(towerImage, stageNameText, nextFloorText, currentTitleText, currentFloorText, beforeTitleText,
           beforeFloorText);
}

void RushTowerStageUIInfo::RefreshStageUIInfo(const std::string& heroName, int stageNum, int endStage,
                                              int selectedStage) {
    // At floor 5 of 10 the labels read 6F, 5F and 4F; at floor 1 the two labels for the floor
    // before are hidden. `hasNext` governs the current floor's labels as well as the next one's.
    const bool hasBefore = stageNum > 1;
    const bool hasNext = stageNum < endStage;
    towerImage->SetSprite(
        Sprite::Find(std::string("Images/NoAtlas/tower_navi_") + (stageNum == selectedStage ? "current" : "before")));
    stageNameText->SetText(heroName + "의 훈련탑");
    ShowFloor(nextFloorText, hasNext, "{0}F", stageNum + 1);
    ShowFloor(currentTitleText, hasNext, "{0}층 도전", stageNum);
    ShowFloor(currentFloorText, hasNext, "{0}F", stageNum);
    ShowFloor(beforeTitleText, hasBefore, "{0}층 재도전", stageNum - 1);
    ShowFloor(beforeFloorText, hasBefore, "{0}F", stageNum - 1);
}

}  // namespace asteron

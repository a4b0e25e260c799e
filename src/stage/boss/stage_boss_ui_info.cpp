/*
 * Fills the boss card and folds it open and shut. Init stores the row, Refresh writes the texts,
 * and a stage boss then opens through CoOpenUI, which folds the card again after its wait. Taps go
 * through OnClickBossInfo. Reset ends both the waiting routine and the scale tweens before either
 * path starts anew, so an old wait cannot fold a card just opened.
 */
#include "stage/boss/stage_boss_ui_info.h"

#include "battle/mode_controller.h"
#include "core/rules/display_texts.h"
#include "core/rules/growth.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/battle.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/atlas_container.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr int kFirstModeBossId = 60001;
constexpr float kScaleSeconds = 0.3f;
constexpr float kOpenSeconds = 5;

}  // namespace

DESCRIBE(StageBossUIInfo) {
    FIELDS(cardTr);
    OPTIONAL_FIELDS(bossProfileImage, attributeIconImage, attributeText, hpText, shieldText, atkText, defText);
    HANDLERS(OnClickBossInfo);
}

void StageBossUIInfo::Init(const Row<EnemyData>& boss) {
    bossData = boss;
    Refresh();
    if (IsStageBoss()) {
        Reset();
        coOpenUI = StartRoutine(CoOpenUI());
    } else if (!ModeController::Is(BattleMode::Stage)) {
        SpawnTween();
    }
}

bool StageBossUIInfo::IsStageBoss() const {
    return std::stoi(bossData->id) < kFirstModeBossId;
}

void StageBossUIInfo::Refresh() {
    // Needs a row stored by Init. The level is read from the boss record now, so a later change
    // shows only after another Refresh.
    const EnemyData& boss = *bossData;
    const int level = IngameNetManager::bossStruct.level;
    const auto grown = [level](const BigInteger& value, const BigInteger& growth) {
        return ExtensionContainer::ToShortString(CommonUtil::GetBigGrowthValue(value, growth, level));
    };
    const std::string profile = boss.profile_sprite == "-1" ? "boss_profile_001" : boss.profile_sprite;
    UIUtil::SetSprite(bossProfileImage, AtlasContainer::GetSprite(E::AtlasType::UI, profile));
    UIUtil::SetSprite(attributeIconImage,
                      AtlasContainer::GetSprite(E::AtlasType::UI, "attribute_icon_" + boss.attribute));
    UIUtil::SetText(attributeText, CommonUtil::GetTextRelicType(boss.attribute));
    UIUtil::SetText(hpText, "체력:" + grown(boss.hp, boss.hp_growth));
    UIUtil::SetText(shieldText, "실드:" + grown(boss.shield, boss.shield_growth));
    UIUtil::SetText(atkText, "공격력:" + grown(boss.attack, boss.attack_growth));
    UIUtil::SetText(defText, "방어력:{0}%", CommonUtil::GetGrowthValuePer(boss.def, boss.def_growth, level));
}

void StageBossUIInfo::SpawnTween() {
    cardTr->SetScale(0);
    Tween::Scale(cardTr, 1, kScaleSeconds);
}

void StageBossUIInfo::EndTween() {
    Tween::Scale(cardTr, 0, kScaleSeconds);
}

Routine StageBossUIInfo::CoOpenUI() {
    SpawnTween();
    co_await RealSeconds(kOpenSeconds);
    // The mode is looked at after the wait: in RushTower the card stays open until it is tapped.
    if (!ModeController::Is(BattleMode::RushTower)) {
        EndTween();
    }
}

void StageBossUIInfo::Reset() {
    coOpenUI.Stop();
    Tween::KillAll(cardTr);
}

void StageBossUIInfo::OnClickBossInfo() {
    if (!bossData || (!IsStageBoss() && ModeController::Is(BattleMode::Stage))) {
        return;
    }
    Reset();
    // A card caught on its way in or out has a scale above 0 and folds; one at 0 opens, again with
    // the timed wait.
    if (cardTr->Scale().x > 0) {
        EndTween();
    } else {
        coOpenUI = StartRoutine(CoOpenUI());
    }
}

}  // namespace asteron

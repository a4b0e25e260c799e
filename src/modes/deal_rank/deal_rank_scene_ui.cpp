/*
 * Counts the damage of each hero during a run and shows it as a share of the team's. A hit reaches
 * every meter through dealRankHitAction, but only the meter of the recent attacker adds it, so the
 * attacker must be set before the hit is announced. That meter then has DealRankSceneUI redraw
 * them all, because one hero's damage changes everyone's share. The total is not stored but summed
 * from the meters on each call.
 */
#include "modes/deal_rank/deal_rank_scene_ui.h"

#include "base/format.h"
#include "core/rules/heroes.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/heroes.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "modes/deal_rank/deal_rank_rules.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/display_sprites.h"

namespace asteron {
namespace {

constexpr float kLevelUpX = 270;

}  // namespace

DESCRIBE(CharDealMeterUIInfo) {
    FIELDS(rateText, gaugeRectTr, attributeBgImage, circleIconImage);
}

void CharDealMeterUIInfo::Init(const Row<CharacterData>& hero) {
    InitData(hero);
    // Without an enemy manager there is nothing to listen to, and the meter stays at 0.
    if (EnemyManager::instance) {
        Listen(EnemyManager::instance->dealRankHitAction, &CharDealMeterUIInfo::RefreshTotalDealValue);
    }
}

void CharDealMeterUIInfo::InitData(const Row<CharacterData>& hero) {
    charData = hero;
    attributeBgImage->SetSprite(CommonUtil::GetCircleAttributeBg(hero));
    circleIconImage->SetSprite(CommonUtil::GetCircleIcon(hero));
    rateText->SetText("0%");
    gaugeRectTr->SetScale({0, 1});
}

void CharDealMeterUIInfo::RefreshTotalDealValue(const BigInteger& hitDamageValue) {
    // Each meter hears each hit, so the others have to drop it here. Without the test, a hit of
    // 100 would add 500 to the score of a team of five.
    if (DealRankSceneUI::instance && DealRankSceneUI::instance->IsRecentAttacker(charData->id)) {
        totalDealValue += hitDamageValue;
        DealRankSceneUI::instance->RefreshMeters();
    }
}

void CharDealMeterUIInfo::Refresh() {
    // With 250 of 1000 the share is 0.25: the text reads "25.00%" and the gauge is scaled to a
    // quarter of its width.
    const float share = DealRank::Share(totalDealValue, DealRankSceneUI::instance->TotalCharDealValue());
    rateText->SetText(Format("{0:F2}%", share * 100));
    gaugeRectTr->SetScale({share, 1});
}

DESCRIBE(DealRankSceneUI) {
    FIELDS(attributeBuffText, totalDealText, enemyLevelUpRectTr, meterRootTr, meterPrefab);
}

void DealRankSceneUI::Awake() {
    SoloSceneUI::Awake();
    instance = this;
}

void DealRankSceneUI::SetCharDealMeterUIInfos() {
    // Meters are appended, so this must run once per scene. A second call would add another
    // listening meter for each hero and count hits twice.
    for (const Row<PlayerCharacterData>& hero : CommonUtil::GetPresetHeroes(DealRank::DEALRANK_PRESET_NUM)) {
        charDealMeterUIInfoSet.push_back(meterPrefab.Instantiate<CharDealMeterUIInfo>(meterRootTr));
        charDealMeterUIInfoSet.back()->Init(CommonUtil::GetCharacterData(hero));
    }
    totalDealText->SetText("0");
}

BigInteger DealRankSceneUI::TotalCharDealValue() const {
    BigInteger total;
    for (const Ref<CharDealMeterUIInfo>& meter : charDealMeterUIInfoSet) {
        total += meter->totalDealValue;
    }
    return total;
}

void DealRankSceneUI::RefreshMeters() {
    for (const Ref<CharDealMeterUIInfo>& meter : charDealMeterUIInfoSet) {
        meter->Refresh();
    }
    ShowTotalCharDealValue(TotalCharDealValue());
}

void DealRankSceneUI::ShowTotalCharDealValue(const BigInteger& total) {
    totalDealText->SetText(ExtensionContainer::ToShortString(total));
}

void DealRankSceneUI::SetTextAttributeBuff(const std::string& text) {
    attributeBuffText->SetText(text);
}

void DealRankSceneUI::SetTweenYEnemyLevelUp(float startY, float endY, float duration) {
    const Ref<Node> label = enemyLevelUpRectTr;
    // A new level may come while the label is still moving. The old tween goes first, so that it
    // neither pulls at the label nor hides it during the new one.
    Tween::KillAll(label);
    label->SetAnchoredPosition({kLevelUpX, startY});
    label->SetActive(true);
    Tween::AnchoredY(label, endY, duration).OnComplete([label] { label->SetActive(false); });
}

}  // namespace asteron

// The account, the wallet and the stage on the HUD.

#include <algorithm>

#include "app/game/game_manager.h"
#include "app/unlocks/unlock_manager.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/rules/short_text.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "core/store/rows.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

// Takes the last row whose threshold is reached, so the rows have to come in rising order. With
// thresholds 0, 100 and 300, an exp of 150 gives the second row. Null when no threshold is
// reached.
Row<PlayerLevelData> LevelReachedWith(const BigInteger& exp) {
    const auto reached =
        RowsWhere<PlayerLevelData>([&](const PlayerLevelData& row) { return row.before_level_total_exp <= exp; });
    return reached.empty() ? nullptr : reached.back();
}

/// In whole percents. The last level needs nothing, and its bar stays empty.
float ExpFraction(const BigInteger& gained, const BigInteger& needed) {
    if (needed == 0) {
        return 0;
    }
    // The division is done in big integers, and the cap at `needed` keeps the result at 100 or
    // below, so `ToInt` cannot overflow. For 333 of 1000 it is 33300 / 1000 = 33, hence 0.33.
    return static_cast<float>((std::min(gained, needed) * 100 / needed).ToInt()) * 0.01f;
}

}  // namespace

// For callers that hold no controller; it does nothing while there is none.
void GameManager::RefreshWealth() {
    if (instance) {
        instance->RefreshWealthUI();
    }
}

void GameManager::RefreshWealthUI() {
    const Row<PlayerInfoData> account = PlayerInfo();
    gemText->SetText(ToString(account->dia, "N0"));
    goldText->SetText(ExtensionContainer::ToShortString(account->gold));
    potionText->SetText(Format("x{0:N0}", account->potion_heal));
    equipCoinText->SetText(ExtensionContainer::ToShortString(account->equip_coin));
    // Raised after the texts are set, first for this controller's listeners and then for the UI's.
    wealthChanged();
    Ui::Events().wealthChanged();
}

void GameManager::RefreshExpUI() {
    const BigInteger exp = PlayerInfo()->exp;
    const Row<PlayerLevelData> level = LevelReachedWith(exp);
    // Returns before any widget is touched, so the last good level stays on the screen.
    if (!level) {
        Log::Error("Cur Level Data Error");
        return;
    }
    // The exp inside the current level: 150 in all with a threshold of 100 leaves 50.
    const BigInteger gained = exp - level->before_level_total_exp;
    accountLevelText->SetText(Format("Lv.{0}", level->level.empty() ? "1" : level->level));
    accountExpText->SetText(Format("EXP {0}/{1}", gained, level->exp));
    accountExpSlider->SetValue(ExpFraction(gained, level->exp));
}

void GameManager::SetStageName(const Row<StageData>& stageData) {
    const int wave = PlayerInfo()->playing_wave;
    // `stageName` holds the name of the background sprite and not the title that the player reads.
    stageName = stageData->background_sprite;
    stageNameText->SetText(ToText(stageData->name_stage));
    stageNumberText->SetText(CommonUtil::StageAndWave(stageData->id, wave));
    waveText->SetText(Format("{0}/{1} Wave", wave, stageData->max_wave));
    // The lower bound of 1 keeps the divisor from being 0; wave 3 of 5 fills the bar to 0.6.
    waveSlider->SetValue(static_cast<float>(wave) / static_cast<float>(std::max(stageData->max_wave, 1)));
}

void GameManager::SetNicknameUI() {
    // Reads the account row, so a new name has to be stored there before this is called.
    nickNameText->SetText(PlayerInfo()->name);
}

void GameManager::SetImagePortrait(Sprite sprite) {
    portraitImage->SetSprite(sprite);
}

void GameManager::SetActiveCollectEventButton(bool isActive) {
    collectEventButtonObj->SetActive(isActive);
}

void GameManager::SetActivePassEventButton(bool isActive) {
    passEventButtonObj->SetActive(isActive);
}

void GameManager::SetActiveShopNoti(bool isActive) {
    shopNoti->SetActive(isActive);
}

void GameManager::CostumeNotiCheck() {
    // Two conditions light it: costumes are unlocked and `is_skein` is not set.
    costumeNotiObj->SetActive(!UnLockManager::IsLocked(UnLockType::Stage100059_Costume) && !PlayerInfo()->is_skein);
}

void GameManager::GoogleDiscountNotiCheck() {
    googleDiscountObj->SetActive(false);
}

}  // namespace asteron

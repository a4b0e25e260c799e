/*
 * Draws one growth track of a pet and starts the request for its next step: a level up, a star
 * upgrade or a combination of pieces. Refresh builds one PetStatLine and passes it to the four
 * drawing methods, so buttons, pieces, prices and stat are judged from the same line. A tap builds
 * a fresh line, asks it again whether the step is allowed, and goes through Send. The row does not
 * redraw itself after a request; it waits for the next Refresh.
 */
#include "companions/pets/pet_piece_upgrade_view.h"

#include "base/format.h"
#include "companions/pets/pet_marble_views.h"
#include "companions/pets/pet_requests.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"
#include "engine/canvas/slider.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/contents_color.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr auto kCannotPay = "재화가 부족합니다";

}  // namespace

DESCRIBE(PetPieceUpgradeView) {
    FIELDS(levelUpButtonText, levelUpNeedGoldText, combineButtonText, statStateText, playerPieceLevelText);
    FIELDS(pieceStateText, petIconImage, pieceStateSlider, pieceStateFillImage, petMarbleButtonInfo);
    FIELDS(levelUpButtonObj, starUpgradeButtonObj, combineUpButtonObj);
    FIELDS(levelUpDimmedButtonObj, starUpgradeDimmedButtonObj, combineUpDimmedButtonObj);
    HANDLERS(OnLevelUpButtonClick, OnStarUpgradeButtonClick, OnCombineButtonClick);
}

void PetPieceUpgradeView::Init(const std::string& shownPetId, int statIndex,
                               const Ref<UsePetMarbleInfo>& marbleDialog) {
    // The index must be set before Refresh, because Line() and the marble button both work from
    // it.
    id = statIndex;
    petMarbleButtonInfo->Init(id, shownPetId, marbleDialog);
    Refresh(shownPetId);
}

void PetPieceUpgradeView::Refresh(const std::string& shownPetId) {
    // Line() reads petId, so the new pet has to be stored before the line is built.
    petId = shownPetId;
    const PetStatLine line = Line();
    petMarbleButtonInfo->Refresh(id, petId);
    SetButtonState(line);
    ShowPieces(line);
    ShowPrices(line);
    ShowStat(line);
}

void PetPieceUpgradeView::SetButtonState(const PetStatLine& line) {
    // When no step is possible, the level decides which button is shown dimmed. Below the top
    // level it is the level up. At the top level with the star already taken, 3 pieces of a needed
    // 10 make 3 / 10 = 0 combinations, so it is the combination.
    const bool isStuck = !line.IsEnableLevelUp() && !line.IsEnableCombine() && !line.IsEnableStarUpgrade();
    const bool isLevelUpDimmed = isStuck && !line.IsMaxLevel();
    const bool isCombineDimmed = isStuck && line.IsMaxLevel();
    levelUpButtonObj->SetActive(line.IsEnableLevelUp() || isLevelUpDimmed);
    levelUpDimmedButtonObj->SetActive(isLevelUpDimmed);
    combineUpButtonObj->SetActive(line.IsEnableCombine() || isCombineDimmed);
    combineUpDimmedButtonObj->SetActive(isCombineDimmed);
    starUpgradeButtonObj->SetActive(line.IsEnableStarUpgrade());
    // The star upgrade costs no material, so it is either on offer or hidden and has no dimmed
    // state.
    starUpgradeDimmedButtonObj->SetActive(false);
}

void PetPieceUpgradeView::ShowPieces(const PetStatLine& line) {
    const Color color = line.IsMaxLevel() ? ContentsColor::PURPLE : ContentsColor::GREEN;
    // At the top level pieces no longer buy levels, so the target changes to the price of one
    // combination.
    const int need = line.IsMaxLevel() ? line.GetCombineNeedPieceCount() : line.GetLevelUpNeedPieceCount();
    const int held = line.PieceCount();
    pieceStateFillImage->SetColor(color);
    pieceStateText->SetColor(color);
    pieceStateText->SetText(Format(held <= need ? "<color=red>{0}</color>/{1}" : "{0}/{1}", held, need));
    // Both counts are cast first, since 15 / 20 as integers would be 0 instead of 0.75.
    pieceStateSlider->SetValue(static_cast<float>(held) / static_cast<float>(need));
    petIconImage->SetSprite(CommonUtil::GetSprite(line.petPieceData->icon_name, E::AtlasType::PetUI));
}

void PetPieceUpgradeView::ShowPrices(const PetStatLine& line) {
    // With at least one level affordable, the button shows the number of levels and their total
    // gold. Otherwise it shows the price of a single level under a red label, and the price's own
    // colour tells whether gold is lacking: a green price means that the gold suffices.
    if (const auto step = line.GetEnableLevelUpMaterial(); step.levels >= 1) {
        levelUpButtonText->SetText(Format("레벨업 ({0})", step.levels));
        levelUpNeedGoldText->SetText(ExtensionContainer::ToShortString(step.gold));
    } else {
        const BigInteger& price = line.GetLevelUpNeedGoldValue();
        levelUpButtonText->SetText("<color=red>레벨업 (1)</color>");
        levelUpNeedGoldText->SetText(Format("<color={0}>{1}</color>", PlayerInfo()->gold >= price ? "#38FF1E" : "red",
                                            ExtensionContainer::ToShortString(price)));
    }
    combineButtonText->SetText(Format("합성 ({0})", line.GetEnableCombineCount()));
}

void PetPieceUpgradeView::ShowStat(const PetStatLine& line) {
    const std::string name = line.StatName();
    const float current = line.GetCurrentLevelStatValue();
    playerPieceLevelText->SetText(Format("Lv.{0}", line.Level()));
    statStateText->SetText(line.IsMaxLevel()
                               ? Format("{0} {1}%   >>  MAX", name, current)
                               : Format("{0} {1}%   >>  {2} {3}%", name, current, name, line.GetNextLevelStatValue()));
}

void PetPieceUpgradeView::OnLevelUpButtonClick() {
    Send(Line().IsEnableLevelUp(), kCannotPay, PetRequests::CoLevelUp(petId, id));
}

void PetPieceUpgradeView::OnStarUpgradeButtonClick() {
    Send(Line().IsEnableStarUpgrade(), "승급 조건을 달성하지 못했습니다.", PetRequests::CoStarUpgrade(petId, id));
}

void PetPieceUpgradeView::OnCombineButtonClick() {
    Send(Line().IsEnableCombine(), kCannotPay, PetRequests::CoCombine(petId, id));
}

// The caller has already made the routine when this runs, so a refusal drops it without passing it
// to StartRoutine. The sound marks the sending, not the server's success.
void PetPieceUpgradeView::Send(bool isAllowed, const std::string& refusal, Routine request) {
    if (!isAllowed) {
        return SimpleNoti::Show(refusal);
    }
    SoundManager::PlaySFX(SFXType::ef_upgrade);
    StartRoutine(std::move(request));
}

}  // namespace asteron

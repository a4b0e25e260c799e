/*
 * Fills the faces of buff cards from the card's table row and the player's progress. The base
 * class draws picture, grade and stat lines, while the derived faces choose the picture and the
 * stat values. The collection face decides at each refresh between its owned side and a nested
 * lock face, to which it hands the same card. Init stores the card before it calls Refresh, and
 * Refresh reads that card unchecked, so it needs an earlier Init with a card that is not null.
 */
#include "companions/cards/card_faces.h"

#include "app/game/game_manager.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/rules/display_texts.h"
#include "core/schema/rows/cards.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/display_sprites.h"

namespace asteron {
namespace {

/// By the number of the grade's letters, so that all badges begin at the same place.
constexpr float kLockedGradeX[] = {0, 211, 230, 250};

}  // namespace

DESCRIBE(BaseBuffCardUIInfo) {
    FIELDS(cardImage, gradeImage);
    OPTIONAL_FIELDS(cardStatNameTextList, cardStatValueTextList, cardNameText, enchantStatBonusText);
}

void BaseBuffCardUIInfo::SetImageCard(Sprite sprite) {
    cardImage->SetSprite(sprite);
}

void BaseBuffCardUIInfo::SetImageGrade(Sprite sprite) {
    gradeImage->SetSprite(sprite);
}

void BaseBuffCardUIInfo::SetPosXGrade(float x) {
    // Moves the badge sideways only; the height set by the layout is kept.
    gradeImage->node->SetAnchoredPosition({x, gradeImage->node->AnchoredPosition().y});
}

void BaseBuffCardUIInfo::SetTextCardName(const std::string& value) {
    if (cardNameText) {
        cardNameText->SetText(value);
    }
}

void BaseBuffCardUIInfo::SetTextEnchantStatBonus(const std::string& value) {
    if (enchantStatBonusText) {
        enchantStatBonusText->SetText(value);
    }
}

void BaseBuffCardUIInfo::SetTextStatGroup(const std::vector<S::StatStruct>& stats) {
    for (size_t line = 0; line < cardStatValueTextList.size(); ++line) {
        const bool isUsed = line < stats.size();
        // The checked at() throws if the layout has fewer name lines than value lines; the plain
        // indexing below relies on that.
        cardStatNameTextList.at(line)->SetActive(isUsed);
        cardStatValueTextList[line]->SetActive(isUsed);
        if (isUsed) {
            cardStatNameTextList[line]->SetText(CommonUtil::GetTextStatus(EnumName(stats[line].stat_type)));
            // The value comes through a virtual call, which is how the lock face shows level 1
            // with the same loop.
            cardStatValueTextList[line]->SetText(Format("+{0}%", ShownStatPer(stats[line])));
        }
    }
}

float BaseBuffCardUIInfo::ShownStatPer(const S::StatStruct& stat) const {
    return charBuffCardInfo->GetTotalStatPer(stat);
}

void BaseBuffCardUIInfo::ShowFace(const std::string& pictureName) {
    const std::vector<S::StatStruct>& stats = charBuffCardInfo->buffCardStatStruct;
    // Sprite names use small letters: grade "SS" becomes icon_grade_ss.
    const std::string grade = ToLower(charBuffCardInfo->charCardData->grade);
    SetImageGrade(CommonUtil::GetSprite("icon_grade_" + grade, E::AtlasType::UI));
    SetImageCard(GameManager::GetSpriteBuffCard(pictureName));
    SetTextStatGroup(stats);
    // Only the first stat's bonus is shown. A card without stats writes an empty text, so that no
    // line of an earlier card remains.
    SetTextEnchantStatBonus(stats.empty() ? "" : Format("+1 강화 시 {0}% 증가", stats.front().base_enchant_stat_per));
}

DESCRIBE(BuffCardLockUIInfo) {}

void BuffCardLockUIInfo::Init(const std::shared_ptr<BuffCardInfo>& card) {
    SetBuffCardInfo(card);
    Refresh();
}

void BuffCardLockUIInfo::Refresh() {
    SetPosXGrade(GetPosXGrade());
    // The back depends on the first letter alone, so "S" and "SS" share buff_card_back_s.
    ShowFace(Format("buff_card_back_{0}", ToLower(charBuffCardInfo->charCardData->grade.substr(0, 1))));
}

float BuffCardLockUIInfo::GetPosXGrade() const {
    const size_t letters = charBuffCardInfo->charCardData->grade.size();
    // "A" has one letter and gives 211, "SS" gives 230. An empty grade, or one of four letters or
    // more, gives 0.
    return letters < std::size(kLockedGradeX) ? kLockedGradeX[letters] : 0;
}

DESCRIBE(BuffCardCollectionUIInfo) {
    FIELDS(buffCardLockUIInfo, activeStateObj, enchantLevelImage);
}

void BuffCardCollectionUIInfo::Init(const std::shared_ptr<BuffCardInfo>& card) {
    SetBuffCardInfo(card);
    Refresh();
}

// Which side shows is decided at every refresh, because a combine can make the shown card owned.
void BuffCardCollectionUIInfo::Refresh() {
    const bool isOwned = charBuffCardInfo->IsOwned();
    activeStateObj->SetActive(isOwned);
    buffCardLockUIInfo->SetActive(!isOwned);
    if (isOwned) {
        ShowOwnedCard();
    } else {
        // The card is handed over again each time, since the lock face keeps its own pointer and
        // would otherwise still show the previous card.
        buffCardLockUIInfo->Init(charBuffCardInfo);
    }
}

void BuffCardCollectionUIInfo::ShowOwnedCard() {
    ShowFace(charBuffCardInfo->charCardData->Icon());
    SetTextCardName(charBuffCardInfo->Name());

    const int enchantLevel = charBuffCardInfo->EnchantLevel();
    // Level 0 has no badge: the sprite stays empty, and the frame is hidden with it below. Level 3
    // takes icon_enchant_number_3.
    const Sprite badge = enchantLevel > 0
                             ? CommonUtil::GetSprite(Format("icon_enchant_number_{0}", enchantLevel), E::AtlasType::UI)
                             : Sprite();
    enchantLevelImage->SetSprite(badge);
    enchantLevelImage->node->Parent()->SetActive(static_cast<bool>(badge));
}

}  // namespace asteron

/*
 * Fills the panel that shows one hero's buff cards and starts the bulk enchant and combine
 * requests. The card given to `Init` supplies the hero key, from which the shown row, the texts
 * and the state of both buttons follow. The same two checks dim a button and guard its click, so
 * look and behaviour agree.
 */
#include "companions/cards/buff_card_character_ui_info.h"

#include <algorithm>

#include "base/strings.h"
#include "companions/cards/buff_card_manager.h"
#include "companions/cards/card_requests.h"
#include "core/rules/hero_family.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/contents_color.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/hero_toggles/hero_order.h"

namespace asteron {
namespace {

constexpr float kDimmedAlpha = 0.3f;
constexpr auto kLacksCards = "카드가 부족합니다.";

void ShowBulkButton(Text& label, CanvasGroup& group, bool hasWork, Color litColor) {
    // A button without work is only dimmed. It still takes clicks, which the handlers answer with
    // a notice.
    label.SetColor(hasWork ? litColor : ContentsColor::WHITE);
    group.alpha = hasWork ? 1 : kDimmedAlpha;
}

/// A numbered chip has a text of its own for its hero's name.
std::string ChipOwnerName(const CharacterData& hero) {
    // A chip id of `7` leads to the text `name_char_007`; an id that is not a number falls back to
    // the hero's own name.
    const std::optional<int> number = TryParseInt(hero.chip_id);
    return ToText(number ? Format("name_char_{0:D3}", *number) : hero.name_text_id);
}

}  // namespace

Row<CharacterData> ShownHeroOf(const std::string& heroKey) {
    // An owned hero is shown at the grade it has reached.
    if (const auto owned = NetDataUtil::GetPlayerCharacterDataByController(heroKey)) {
        return GetRow<CharacterData>(owned->data_id);
    }
    const auto family =
        RowsWhere<CharacterData>([&](const auto& hero) { return IsOfFamily(hero.anim_controller_name, heroKey); });
    // Ids are compared as numbers, since as text `10` would come before `9`. For a hero not owned,
    // this picks the family's first row.
    const auto lowest = std::ranges::min_element(family, {}, [](const auto& hero) { return ParseInt(hero->id); });
    // Null when no row belongs to the key.
    return lowest != family.end() ? *lowest : nullptr;
}

DESCRIBE(BuffCardCharacterUIInfo) {
    FIELDS(teamMarkObj, collectionNotiObj, charCircleImage, charAttributeImage);
    FIELDS(charNameText, charChipViewText, playerChipCountText, charPowerText);
    FIELDS(enchantAllText, combineAllText, enchantAllCanvasGroup, combineAllCanvasGroup);
    HANDLERS(OnEnchantAllByCharacterClick, OnCombineAllByCharacterClick);
}

void BuffCardCharacterUIInfo::Init(const std::shared_ptr<BuffCardInfo>& card) {
    // The key is read through this card, so it must be set before anything else here is called.
    charBuffCardInfo = card;
    Refresh();
}

const std::string& BuffCardCharacterUIInfo::HeroKey() const {
    return charBuffCardInfo->HeroKey();
}

void BuffCardCharacterUIInfo::Refresh() {
    // `Refresh` needs a key with at least one hero row, because the row is read throughout.
    const Row<CharacterData> hero = ShownHeroOf(HeroKey());
    teamMarkObj->SetActive(Upgrade::Utility::IsCharTeamSettingOrder(hero));
    collectionNotiObj->SetActive(BuffCardManager::Instance().IsExistCollectionRewardByCharacter(hero));
    charCircleImage->SetSprite(CommonUtil::GetCircleIcon(hero));
    charAttributeImage->SetSprite(CommonUtil::GetCircleAttributeBg(hero));
    ShowBulkButton(*enchantAllText, *enchantAllCanvasGroup, CanEnchantAll(), ContentsColor::GREEN);
    ShowBulkButton(*combineAllText, *combineAllCanvasGroup, CanCombineAll(), ContentsColor::PURPLE);

    const auto chips = FindRow<PlayerChipData>(hero->chip_id);
    charChipViewText->SetText(ChipOwnerName(*hero) + " 캐릭터 칩");
    charNameText->SetText(ToText(hero->name_text_id) + " 버프카드");
    // A hero whose chips the player has never held has no row, which counts as 0.
    playerChipCountText->SetText(std::to_string(chips ? chips->count : 0));
    charPowerText->SetText("전투력 " + ExtensionContainer::ToShortString(Upgrade::Utility::GetFinalStat(hero)));
}

bool BuffCardCharacterUIInfo::CanEnchantAll() const {
    return !BuffCardManager::Instance().GetPlayerCardIdArrayByEnchantAll(HeroKey()).IsEmpty();
}

bool BuffCardCharacterUIInfo::CanCombineAll() const {
    return BuffCardManager::Instance().CheckEnableCombineByCharacter(HeroKey());
}

void BuffCardCharacterUIInfo::OnEnchantAllByCharacterClick() {
    // Asked again at the click, since the cards may have changed after the last `Refresh`.
    if (!CanEnchantAll()) {
        return SimpleNoti::Show(kLacksCards);
    }
    StartRoutine(CardRequests::CoEnchantAllByCharacter(HeroKey()));
}

void BuffCardCharacterUIInfo::OnCombineAllByCharacterClick() {
    if (!CanCombineAll()) {
        return SimpleNoti::Show(kLacksCards);
    }
    StartRoutine(CardRequests::CoCombineAllByCharacter(HeroKey()));
}

}  // namespace asteron

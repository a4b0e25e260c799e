/*
 * Turns an item's type and value into the name, icon and amount text that screens show. Names and
 * most icons go through the item's data row, and a missing row gives an empty result instead of an
 * error. OfferIcon chooses the atlas by type and then mostly relies on ItemIcon.
 */
#include "ui/item_icons.h"

#include "base/format.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "ui/atlas_container.h"
#include "ui/display_sprites.h"
#include "ui/ui_hooks.h"

namespace asteron {

std::string ItemName(E::ItemType type, std::string_view value) {
    const Row<IItemKey> item = NetDataUtil::GetItemData(type, value);
    return item ? ToText(item->NameId()) : std::string();
}

Sprite ItemIcon(E::ItemType type, std::string_view value, E::AtlasType atlas) {
    const Row<IItemKey> item = NetDataUtil::GetItemData(type, value);
    return item ? AtlasContainer::GetSprite(atlas, item->Icon()) : Sprite();
}

Sprite OfferIcon(E::ItemType type, std::string_view value) {
    switch (type) {
        case E::ItemType::equip:
            return ItemIcon(type, value, E::AtlasType::EquipUI);
        case E::ItemType::relic:
            return ItemIcon(type, value, E::AtlasType::RelicUI);
        case E::ItemType::randombox:
        case E::ItemType::gacha_coupon:
            return ItemIcon(type, value, E::AtlasType::ShopUI);
        // A card's picture comes from a UI hook instead of an atlas, so the row is fetched here
        // and checked before its icon is read.
        case E::ItemType::card: {
            const Row<IItemKey> card = NetDataUtil::GetItemData(type, value);
            return card ? Ui::Sources().buffCardSprite(card->Icon()) : Sprite();
        }
        case E::ItemType::costume:
            // All costumes share this icon; the value is not used and no row is looked up.
            return AtlasContainer::GetSprite(E::AtlasType::UI, "icon_mail_costume");
        default:
            return ItemIcon(type, value, E::AtlasType::UI);
    }
}

std::string OfferAmountText(E::ItemType type, std::string_view value, const BigInteger& amount) {
    // The type is tested too, so a value "gold" under another type is still written in full.
    const bool isHuge = type == E::ItemType::currency && (value == "gold" || value == "equip_coin");
    return isHuge ? ExtensionContainer::ToShortString(amount) : ToString(amount, "N0");
}

Sprite CurrencyIcon(std::string_view key) {
    return ItemIcon(E::ItemType::currency, key, E::AtlasType::UI);
}

Sprite ChipHeroIcon(std::string_view chipId) {
    // The chip is matched through the hero rows, and the first row that names it supplies the
    // picture.
    const auto hero = FindRowIf<CharacterData>([&](const CharacterData& row) { return row.chip_id == chipId; });
    return hero ? CommonUtil::GetSpriteRectCharacterOnIcon(hero) : Sprite();
}

std::string CurrencyText(std::string_view key, const BigInteger& amount) {
    // Only gold is shortened here; equip_coin, which OfferAmountText shortens, comes out grouped,
    // as 1234567 becomes 1,234,567.
    return key == "gold" ? ExtensionContainer::ToShortString(amount) : ToString(amount, "N0");
}

}  // namespace asteron

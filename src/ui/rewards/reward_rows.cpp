/*
 * Turns a list of drops into rows, one for each distinct item, with repeats merged into the row
 * already there. Build asks the caller for an empty row and Fill draws it: heroes and chips
 * through ShowHero, other kinds through a Look that LookOf finds. The form decides which kinds are
 * drawn and some details of icon, title and amount. The result of Fill decides whether a row is
 * entered in rewardInfoDic, which both merging and Multiply rely on.
 */
#include "ui/rewards/reward_rows.h"

#include <optional>

#include "base/format.h"
#include "base/strings.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/collect_event.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "ui/atlas_container.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/rewards/popup_reward_info.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

using Form = RewardRows::Form;
using E::AtlasType;
using E::ItemType;

constexpr float kTokenScale = 2.5f;
constexpr float kStoneScale = 2;
constexpr float kHeroEquipScale = 0.7f;
constexpr float kCardScale = 0.3f;

// What a normal row needs besides its amount; `scale` is a factor on the sprite's own size.
struct Look {
    std::string title;
    Sprite icon;
    float scale = 1;
};

std::string TitleOf(std::string_view key) {
    // The key "gold" asks for the text "title_reward_gold".
    return ToText(Format("title_reward_{0}", key));
}

// Each set contains the one before it: Centred, then Offline, Boxes and Side. A kind outside the
// form's set leaves the row's parts as the layout has them.
bool IsKnownTo(Form form, ItemType type) {
    using enum E::ItemType;
    const bool isCommon =
        type == currency || type == chip || type == stone || type == equip || type == relic || type == gacha_coupon;
    const bool isNamedByRow = isCommon || type == character_equip || type == card || type == hero;
    switch (form) {
        case Form::Side:
            // Accepts every kind here; LookOf still turns down those it has no case for.
            return true;
        case Form::Centred:
            return isCommon;
        case Form::Offline:
            return isNamedByRow;
        case Form::Boxes:
            return isNamedByRow || type == costume;
    }
    return false;
}

// Searches by comparison instead of by key, because the reward's key may differ from the row's in
// case.
std::optional<Look> HeroEquipLook(const std::string& key) {
    const auto equip = FindRowIf<CharacterEquipData>([&](const auto& row) { return EqualsIgnoreCase(row.key, key); });
    if (!equip) {
        return std::nullopt;
    }
    return Look{ToText(equip->name_text_id), Sprite::Find("Images/SpecialEquip/" + equip->icon_name), kHeroEquipScale};
}

/// The offline reward names a card by its item alone; the other lists by its hero and grade.
Look CardLook(const std::string& id, Form form) {
    // A missing item still yields a look, only with an empty sprite.
    const Row<IItemKey> item = NetDataUtil::GetItemData(ItemType::card, id);
    Look look{ItemName(ItemType::card, id), item ? Ui::Sources().buffCardSprite(item->Icon()) : Sprite(), kCardScale};
    if (form == Form::Offline) {
        return look;
    }
    // The title changes only if both the card and a hero of its family are found; otherwise the
    // item's name stays. The first matching hero gives the name.
    if (const auto card = FindRow<CharacterCardData>(id)) {
        const auto isOwner = [&](const auto& hero) {
            return IsOfFamily(hero.anim_controller_name, card->controller_name);
        };
        if (const auto hero = FindRowIf<CharacterData>(isOwner)) {
            look.title = Format("{0}\n{1} 버프카드", ToText(hero->name_text_id), card->grade);
        }
    }
    return look;
}

std::optional<Look> EventCoinLook(const std::string& eventId) {
    const auto event = FindRow<CollectEventInfoData>(eventId);
    if (!event) {
        return std::nullopt;
    }
    return Look{"수집 이벤트 보상", AtlasContainer::GetSprite(AtlasType::UI, event->icon_name), kTokenScale};
}

std::optional<Look> LookOf(ItemType type, const std::string& key, Form form) {
    const auto fromItemRow = [&](AtlasType atlas, float scale = 1) {
        return Look{ItemName(type, key), ItemIcon(type, key, atlas), scale};
    };
    switch (type) {
        case ItemType::currency: {
            // These two are enlarged in the side form alone; elsewhere they keep the sprite's size
            // like other currencies.
            const bool isToken = form == Form::Side && (key == "dice" || key == "guild_point");
            return Look{TitleOf(key), CurrencyIcon(key), isToken ? kTokenScale : 1};
        }
        case ItemType::stone:
            return Look{TitleOf("stone"), ItemIcon(type, key, AtlasType::UI), kStoneScale};
        case ItemType::equip:
            return fromItemRow(AtlasType::EquipUI);
        case ItemType::character_equip:
            return HeroEquipLook(key);
        case ItemType::relic:
            return fromItemRow(AtlasType::RelicUI);
        case ItemType::gacha_coupon:
            return fromItemRow(form == Form::Centred ? AtlasType::UI : AtlasType::ShopUI);
        case ItemType::card:
            return CardLook(key, form);
        case ItemType::costume:
            return Look{ToText("costume_name_" + ToLower(key)),
                        AtlasContainer::GetSprite(AtlasType::UI, "icon_mail_costume")};
        case ItemType::collect_event:
            return EventCoinLook(key);
        case ItemType::pet_marble:
            return fromItemRow(AtlasType::PetUI, kStoneScale);
        case ItemType::pet_piece:
            return fromItemRow(AtlasType::PetUI);
        // Heroes and chips would end here too, but Fill handles them before it asks for a look.
        default:
            return std::nullopt;
    }
}

std::string AmountText(const S::DropStruct& reward, Form form) {
    if (reward.reward_type != ItemType::currency) {
        return Format("x{0:N0}", reward.reward_amount);
    }
    // A currency of zero gives an empty text, except in the centred form. Other kinds show their
    // amount even at zero.
    const bool isShown = reward.reward_amount > 0 || form == Form::Centred;
    return isShown ? "x" + CurrencyText(reward.reward_value, reward.reward_amount) : std::string();
}

// Needs SetRewardInfo to have run, since the title comes from the row's stored type. Without a
// hero row the icon and the name are left empty.
void ShowHero(PopupRewardInfo& row, const Row<CharacterData>& hero) {
    row.SetTitleText(TitleOf(EnumName(row.reward.reward_type)))
        .SetActiveNormalRewardParent(false)
        .SetActiveChipRewardParent(true)
        .SetChipCharacterIconImage(hero ? CommonUtil::GetSpriteRectCharacterOnIcon(hero) : Sprite())
        .SetCharacterNameText(hero ? ToText(hero->name_text_id) : std::string());
}

}  // namespace

// Answers whether the row may take part in merging and multiplying, which is not the same as
// whether it was drawn.
bool RewardRows::Fill(PopupRewardInfo& row, const S::DropStruct& reward, Form form) {
    row.SetRewardInfo(reward);
    if (!IsKnownTo(form, reward.reward_type)) {
        return false;
    }
    if (reward.reward_type == ItemType::hero) {
        ShowHero(row, FindRow<CharacterData>(reward.reward_value));
        row.SetActiveChipCount(false).SetActiveChipIcon(false);
        // The hero is drawn, but false keeps it out of the dictionary: two drops of the same hero
        // give two rows instead of one with a count.
        return false;
    }
    if (reward.reward_type == ItemType::chip) {
        // The reward names the chip, not the hero, so the hero is found by the chip it uses.
        ShowHero(row, FindRowIf<CharacterData>([&](const auto& hero) { return hero.chip_id == reward.reward_value; }));
        row.SetChipCountText(AmountText(reward, form));
        return true;
    }
    const std::optional<Look> look = LookOf(reward.reward_type, reward.reward_value, form);
    if (look) {
        // The icon has to be set before its scale, because setting it restores the sprite's own
        // size: a stone sprite 100 wide ends up 200 wide.
        row.SetTitleText(look->title)
            .SetActiveNormalRewardParent(true)
            .SetActiveChipRewardParent(false)
            .SetRewardIconImage(look->icon)
            .SetSizeScaleRewardIcon(look->scale)
            .SetRewardCountText(AmountText(reward, form));
    }
    return look.has_value();
}

void RewardRows::Build(const std::vector<S::DropStruct>& rewards, Form form,
                       const std::function<Ref<PopupRewardInfo>()>& addRow) {
    for (const S::DropStruct& reward : rewards) {
        const std::pair item(reward.reward_type, reward.reward_value);
        // Type and value together make the key. Gold 100 followed by gold 50 gives one row that
        // shows 150, while the same value under another type gets a row of its own.
        if (const auto shown = rewardInfoDic.find(item); shown != rewardInfoDic.end()) {
            shown->second->SetAdditionalAmount(reward.reward_amount);
        } else if (const Ref<PopupRewardInfo> row = addRow(); Fill(*row, reward, form)) {
            // A row that Fill turned down stays where addRow put it, but a repeat of its reward
            // will ask for another row.
            rewardInfoDic.emplace(item, row);
        }
    }
}

void RewardRows::Multiply(float factor) {
    // Reaches only the entered rows, and SetMultiply passes over the kinds that have no bonus.
    for (const auto& [item, row] : rewardInfoDic) {
        row->SetMultiply(factor);
    }
}

}  // namespace asteron

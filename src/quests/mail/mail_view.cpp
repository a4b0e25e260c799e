/*
 * Fills one mailbox cell and keeps its countdown going. Apply stores the mail and derives the
 * title, icon, scale and count from its item type and value. The same cell can be given another
 * mail later, so Apply sets each visible part again and restarts the countdown. The cell sends no
 * request itself: a tap on a mail that is still valid goes to onGetRewardBtnClick, which the
 * mailbox sets.
 */
#include "quests/mail/mail_view.h"

#include "base/format.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/quests.h"
#include "core/store/net_data_util.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/item_icons.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

using E::AtlasType;
using E::ItemType;

constexpr Color kEnableColor = Color::Bytes(30, 255, 0);
constexpr Color kDisEnableColor = Color::Bytes(128, 128, 128);
constexpr float kCountdownSeconds = 0.5f;
constexpr float kMediumScale = 1.5f;
constexpr float kLargeScale = 2;

struct Icon {
    Sprite sprite;
    float scale = 1;
};

// The lookup goes by the row's key field, and a key without a row gives an empty sprite.
Sprite HeroEquipIcon(const std::string& key) {
    const auto equip = FindRowIf<CharacterEquipData>([&](const CharacterEquipData& row) { return row.key == key; });
    return equip ? Sprite::Find("Images/SpecialEquip/" + equip->icon_name) : Sprite();
}

Sprite CardIcon(const std::string& id) {
    const Row<IItemKey> card = NetDataUtil::GetItemData(ItemType::card, id);
    return card ? Ui::Sources().buffCardSprite(card->Icon()) : Sprite();
}

// The item type decides both the atlas and the scale. Types not listed here give an empty sprite
// at scale 1.
Icon IconOf(ItemType type, const std::string& key) {
    switch (type) {
        case ItemType::currency:
        case ItemType::stone:
            return {ItemIcon(type, key, AtlasType::UI)};
        case ItemType::chip:
            return {ChipHeroIcon(key), kLargeScale};
        case ItemType::equip:
            return {ItemIcon(type, key, AtlasType::EquipUI), kMediumScale};
        case ItemType::character_equip:
            return {HeroEquipIcon(key), kMediumScale};
        case ItemType::relic:
            return {ItemIcon(type, key, AtlasType::RelicUI), kMediumScale};
        case ItemType::randombox:
            // Keys that contain this text share one sprite; the other boxes are looked up by their
            // own key.
            if (Contains(key, "random_stage_pet_box")) {
                return {AtlasContainer::GetSprite(AtlasType::RenewUI, "random_item_stage_pet_box"), kLargeScale};
            }
            return {ItemIcon(type, key, AtlasType::ShopUI), kLargeScale};
        case ItemType::gacha_coupon:
            return {ItemIcon(type, key, AtlasType::ShopUI), kLargeScale};
        case ItemType::card:
            return {CardIcon(key)};
        case ItemType::costume:
            return {AtlasContainer::GetSprite(AtlasType::UI, "icon_mail_costume")};
        case ItemType::pet_marble:
            return {ItemIcon(type, key, AtlasType::PetUI)};
        case ItemType::pet_piece:
            return {ItemIcon(type, key, AtlasType::PetUI), kMediumScale};
        default:
            return {};
    }
}

// None for a type name that the enum does not have. Comparing that result with an ItemType is
// simply false, so the callers below need no check of their own.
std::optional<ItemType> TypeOf(const PlayerMailData& mail) {
    return TryParseEnum<ItemType>(mail.item_type);
}

std::string CountText(const PlayerMailData& mail) {
    // Currencies other than dia are shortened. Dia and items are written out in full, and a
    // costume gets a Korean counting word, so 1 becomes "1개".
    if (TypeOf(mail) == ItemType::currency && mail.item_value != "dia") {
        return ExtensionContainer::ToShortString(mail.item_amount);
    }
    return ToString(mail.item_amount, "N0") + (TypeOf(mail) == ItemType::costume ? "개" : "");
}

/// An item without a reward title of its own goes by its name.
std::string ItemTitle(const PlayerMailData& mail) {
    const std::string textId = "title_reward_" + mail.item_value;
    const std::string title = ToText(textId);
    // ToText hands back the id itself when it has no text for it, which is what the comparison
    // detects. For the value "dia" the id is "title_reward_dia"; if that comes back unchanged, the
    // item's name is used. With an unknown type there is no name to look up, and the id stays.
    return title == textId && TypeOf(mail) ? ItemName(*TypeOf(mail), mail.item_value) : title;
}

}  // namespace

DESCRIBE(MailView) {
    FIELDS(mailItemNameText, mailNameText, mailItemIconImg, mailItemCountText, mailRemainTimeText, mailRewardBtnText,
           mailRewardBtnBg);
    HANDLERS(OnGetRewardBtnClick);
}

void MailView::Apply(const Row<PlayerMailData>& mail) {
    playerMailData = mail;
    ApplyTitle();
    ApplyReward();
}

void MailView::ApplyTitle() {
    mailItemNameText->SetText(ItemTitle(*playerMailData));
    mailNameText->SetText(playerMailData->mail_desc.empty() ? "" : ToText(playerMailData->mail_desc));
}

void MailView::ApplyReward() {
    const auto type = TypeOf(*playerMailData);
    const Icon icon = type ? IconOf(*type, playerMailData->item_value) : Icon();
    mailItemIconImg->SetSprite(icon.sprite);
    // Set for every mail, scale 1 included, or a reused cell would keep the size of the mail
    // before.
    mailItemIconImg->node->SetScale(icon.scale);
    mailItemCountText->SetText(CountText(*playerMailData));
    mailRewardBtnText->SetText("받기");
    mailRewardBtnBg->SetColor(kEnableColor);
    // Restarted by name so that the countdown of the cell's previous mail does not keep writing to
    // the same text.
    RestartRoutine("CoExpireTimer", CoExpireTimer());
}

Routine MailView::CoExpireTimer() {
    // Looks at the timer twice a second. A mail that has already expired skips the loop and is
    // grayed at once.
    while (!playerMailData->expireTimer.IsExpire()) {
        mailRemainTimeText->SetText(playerMailData->expireTimer.GetRemainTimeToString());
        co_await Seconds(kCountdownSeconds);
    }
    mailRewardBtnBg->SetColor(kDisEnableColor);
    mailRemainTimeText->SetText("메일이 만료되었습니다.");
}

void MailView::OnGetRewardBtnClick() {
    // The gray color does not disable the button, and it can come up to half a second late, so
    // expiry is tested again at the tap. The test below it matters too, since calling an empty
    // std::function throws.
    if (playerMailData->expireTimer.IsExpire()) {
        SimpleNoti::Show("메일이 만료되었습니다..");
    } else if (onGetRewardBtnClick) {
        onGetRewardBtnClick(*this);
    }
}

}  // namespace asteron

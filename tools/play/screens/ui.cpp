#include "tools/play/steps/open.h"
#include "ui/dialogs/review_popup.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron::play {
namespace {

using enum E::ItemType;

/// The battle scene asks once, at a stage that a sample account has long passed.
const Opener kReview("ReviewPopup", [] { ReviewPopup::Ask(); });

/// One reward of every kind that the panel knows, to see them side by side.
const Opener kRewards("SideRewardPopup", [] {
    ShowRewards({{currency, "gold", 150000},
                 {currency, "dia", 300},
                 {currency, "dice", 3},
                 {currency, "guild_point", 50},
                 {chip, "chip_rizuru", 10},
                 {stone, "1", 5},
                 {equip, "1001", 1},
                 {character_equip, "equip_rizuru", 1},
                 {relic, "101", 1},
                 {gacha_coupon, "gacha_coupon_char_chip10", 1},
                 {card, "1", 1},
                 {costume, "RiZuru_1", 1},
                 {hero, "200", 1},
                 {collect_event, "EGG_FESTIVAL", 20},
                 {pet_marble, "s_marble", 2},
                 {pet_piece, "pet_dog_piece_c", 4}});
});

}  // namespace
}  // namespace asteron::play

/*
 * Turns the rows of the side reward panel into closed boxes that open in turn. Start lets the base
 * class do its work, then walks the reward rows under the shared parent, and BoxOf decides from
 * the reward's type whether a row gets a box, with which sprite and burst colour. Rows of other
 * types are left as they are.
 */
#include "story_pvp/collect_event/tween_side_reward_popup.h"

#include <optional>

#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"
#include "ui/rewards/popup_reward_info.h"

namespace asteron {
namespace {

struct Box {
    /// Ends the name of its sprite.
    std::string kind;
    Color burst;
};

// A currency that the table does not list gets EQUIP_RED, the same burst as a buff card.
Color BurstOf(std::string_view currency) {
    using namespace ContentsColor;
    constexpr std::pair<std::string_view, Color> kBursts[] = {
        {"gold", EQUIP_ENCAHNT}, {"dia", EQUIP_BLUE}, {"skein", EQUIP_PURPLE}, {"ample_syringe", EQUIP_GREEN}};
    for (const auto& [key, color] : kBursts) {
        if (key == currency) {
            return color;
        }
    }
    return EQUIP_RED;
}

std::optional<Box> BoxOf(const S::DropStruct& reward) {
    switch (reward.reward_type) {
        case E::ItemType::currency:
            // A currency's own id ends the sprite name, so gold uses random_item_gold; each
            // currency given as a reward needs such a sprite in the atlas.
            return Box{reward.reward_value, BurstOf(reward.reward_value)};
        case E::ItemType::equip:
            return Box{"equip", ContentsColor::SKY_BLUE};
        case E::ItemType::card:
            return Box{"buff_card", ContentsColor::EQUIP_RED};
        default:
            return std::nullopt;
    }
}

}  // namespace

DESCRIBE(TweenSideRewardPopup) {}

// A row without a box shows at once, but keeps its turn in the order of opening.
void TweenSideRewardPopup::Start() {
    SideRewardPopup::Start();
    float turn = 0;
    for (const auto& row : popupRewardInfoParentTr->GetComponentsInChildren<PopupRewardInfo>()) {
        // Counted before the check for a box. If the second of three rows has none, the boxes open
        // on turns 1 and 3.
        ++turn;
        if (const std::optional<Box> box = BoxOf(row->reward)) {
            // The reward icon is hidden so that the box does not give away its content.
            row->SetActiveRewardIconRoot(false)
                .SetImageRandomBox(AtlasContainer::GetSprite(E::AtlasType::RenewUI, "random_item_" + box->kind))
                .SetActiveRandomBox(true)
                .SetColorTweenParticle(box->burst)
                .SetTweenParticle(turn);
        }
    }
}

}  // namespace asteron

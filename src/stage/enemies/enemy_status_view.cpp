/*
 * Shows an enemy's name, attribute, hit points and shield. Each Show method writes only its own
 * nodes and stores no value, so they can be called in any order. Both bars get their fill from
 * BarFraction and show it by moving a node's anchor between an empty and a full position.
 */
#include "stage/enemies/enemy_status_view.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/strings.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/atlas_container.h"
#include "ui/node_extensions.h"

namespace asteron {
namespace {

constexpr float kHpBarEmptyX = 60;
constexpr float kHpBarTravel = 614;
constexpr float kShieldBarEmptyX = -40;
// Negative because this bar's anchor moves left as it fills: -40 when empty, -230 at half, -420
// when full.
constexpr float kShieldBarTravel = -380;

float BarFraction(const BigInteger& value, const BigInteger& maximum) {
    if (maximum <= 0) {
        return 0;
    }
    // The integer division drops parts of a percent: 2 of 3 gives 66 and then 0.66, and 1 of 300
    // gives 0.
    return std::clamp((value * 100 / maximum).ToFloat() * 0.01f, 0.0f, 1.0f);
}

}  // namespace

DESCRIBE(EnemyStatusView) {
    FIELDS(hpBarRectTr, shieldBarRectTr, enemyNameText, bossTextObj, attributeImage);
}

void EnemyStatusView::ShowName(const std::string& nameTextId, bool isBoss) {
    enemyNameText->SetText(ToText(nameTextId));
    bossTextObj->SetActive(isBoss);
}

void EnemyStatusView::ShowAttribute(E::Attribute attribute) {
    attributeImage->SetActive(attribute != E::Attribute::None);
    if (attribute != E::Attribute::None) {
        attributeImage->SetSprite(
            AtlasContainer::GetSprite(E::AtlasType::UI, "attribute_icon_" + ToLower(EnumName(attribute))));
    }
}

void EnemyStatusView::ShowHp(const BigInteger& hp, const BigInteger& maxHp) {
    ExtensionContainer::SetAnchorX(hpBarRectTr, kHpBarEmptyX + kHpBarTravel * BarFraction(hp, maxHp));
}

void EnemyStatusView::ShowShield(const BigInteger& shield, const BigInteger& maxShield) {
    ExtensionContainer::SetAnchorX(shieldBarRectTr,
                                   kShieldBarEmptyX + kShieldBarTravel * BarFraction(shield, maxShield));
}

}  // namespace asteron

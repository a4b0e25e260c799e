#pragma once

#include <string>

#include "base/big_integer.h"
#include "core/schema/enums.h"
#include "engine/component.h"

namespace asteron {

class Image;
class Text;

/// The name, the attribute and the two bars of the enemy on the field.
class EnemyStatusView : public Component {
    COMPONENT(EnemyStatusView, Component);

public:
    void ShowName(const std::string& nameTextId, bool isBoss);
    void ShowAttribute(E::Attribute attribute);

    /// In whole percent; a maximum of zero shows an empty bar.
    void ShowHp(const BigInteger& hp, const BigInteger& maxHp);
    void ShowShield(const BigInteger& shield, const BigInteger& maxShield);

private:
    Ref<Node> hpBarRectTr;
    Ref<Node> shieldBarRectTr;
    Ref<Text> enemyNameText;
    Ref<Node> bossTextObj;
    Ref<Image> attributeImage;
};

}  // namespace asteron

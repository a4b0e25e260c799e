/*
 * Builds a card's icon name and adds up its level-up price one level at a time.
 */
#include "core/schema/rows/cards.h"

#include "base/strings.h"

namespace asteron {

std::string CharacterCardData::Icon() const {
    // Only the grade is lowercased: controller_name "Hero" with grade "SR" gives
    // "buff_card_Herosr".
    return "buff_card_" + controller_name + ToLower(grade);
}

BigInteger CharacterCardData::LevelUpPrice(int level, int levels) const {
    BigInteger price;
    for (int step = 0; step < levels; ++step) {
        // The product is formed as a BigInteger, so it is not bound by the range of int. With
        // base_chip 10 and base_chip_growth 5, three levels from level 1 cost 10 + 15 + 20 = 45;
        // zero or fewer levels add nothing.
        price += BigInteger(base_chip_growth) * (level - 1 + step) + base_chip;
    }
    return price;
}

}  // namespace asteron

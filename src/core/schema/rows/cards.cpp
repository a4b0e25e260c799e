#include "core/schema/rows/cards.h"

#include "base/strings.h"

namespace asteron {

std::string CharacterCardData::Icon() const {
    return "buff_card_" + controller_name + ToLower(grade);
}

}  // namespace asteron

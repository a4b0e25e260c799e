/*
 * Formats an owned costume as one line of text for logs.
 */
#include "core/schema/rows/costumes.h"

#include "base/format.h"

namespace asteron {

std::string PlayerCostumeData::ToString() const {
    // pid, the dice slots and growth_id are left out.
    return Format("Costume({0}/{1}/{2}/{3})", id, costume_id, char_name, level);
}

}  // namespace asteron

/*
 * Gives an item kind's row its text id.
 */
#include "core/schema/rows/general.h"

#include "base/enum_names.h"

namespace asteron {

std::string ItemTypeData::Id() const {
    // The id field is an enum, so its name is produced on each call.
    return EnumName(id);
}

}  // namespace asteron

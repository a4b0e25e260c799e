#pragma once

#include <string>

namespace asteron {

/// What the rows that describe an item have in common.
struct IItemKey {
    std::string id;
    std::string nameId;
    std::string icon;

    const std::string& Id() const { return id; }
    /// The text id of the item's name.
    const std::string& NameId() const { return nameId; }
    /// A sprite name.
    const std::string& Icon() const { return icon; }
};

}  // namespace asteron

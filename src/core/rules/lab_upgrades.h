#pragma once

#include <string_view>

namespace asteron {

class DataStore;
struct FeverRizuruData;
struct PlayerInfoData;

/// One of the laboratory's permanent upgrades. The screen shows these prices, and the server charges them.
struct LabUpgrade {
    /// Null for an unknown id.
    static const LabUpgrade* Find(std::string_view id);

    /// The dia of the level after `currentLevel`, which rises a step every few levels.
    int Price(const DataStore& tables, int currentLevel) const;

    /// That of its table row.
    std::string_view id;

    /// The account's field for its level, by name and as a member.
    std::string_view levelName;
    int PlayerInfoData::* level;
    bool hasFlatPrice = false;
};

}  // namespace asteron

#pragma once

#include <optional>
#include <string>

#include "base/big_integer.h"

namespace asteron {

struct MainQuestData;

/// How far the player has come toward a main quest's goal.
struct MainQuestProgress {
    bool IsReached() const { return value >= goal; }

    BigInteger value;
    BigInteger goal;
};

/// None for a goal name that is not known.
std::optional<MainQuestProgress> MeasureMainQuest(const MainQuestData& quest);

/// The description, with the goal's amount or the number of its stage or story episode.
std::string DescribeMainQuest(const MainQuestData& quest);

}  // namespace asteron

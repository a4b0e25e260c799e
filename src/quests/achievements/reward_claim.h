#pragma once

#include <string>
#include <vector>

#include "core/schema/enums.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace asteron {

class MissionPage;

/// One request for the rewards of achievements or missions. Its answer counts even when the page has closed by then.
struct RewardClaim {
    /// `co_await` the result to go on after the answer.
    Wait Send() const;

    E::AchievementType kind{};
    std::vector<std::string> ids;
    /// It came from the page's claim-all button, not from a row.
    bool isAll = false;
    Ref<MissionPage> page;
};

}  // namespace asteron

#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>

#include "core/schema/describe.h"
#include "core/schema/enums.h"

namespace asteron {

/// The rare drops that wait for the banner: the player's own first, then those that the server tells of.
class BroadCast {
public:
    struct Unit {
        /// The banner's rich text.
        std::string GetString() const;
        std::string ToString() const;

        std::string pid;
        std::string nickname;
        E::ItemType item_type{};
        std::string item_value;

        /// Tells the server's announcements apart.
        double score = 0;
    };

    /// A forced unit is the player's own. One from the server is dropped when it is about the player, or a repeat.
    void Push(const Unit& unit, bool isForced);
    std::optional<Unit> Pop();
    bool IsValid() const { return !clientQueue.empty() || !severQueue.empty(); }

private:
    std::deque<Unit> clientQueue;
    std::deque<Unit> severQueue;
    std::set<double> cachingDic;
};

ASTERON_FIELDS(BroadCast::Unit, pid, nickname, item_type, item_value, score)

}  // namespace asteron

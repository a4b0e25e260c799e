#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/big_integer.h"
#include "core/schema/describe.h"

namespace asteron::DealRank {

/// The smallest total damage that is ranked.
constexpr int kMinTotalDamage = 100000000;

struct ServerInfo {
    std::optional<std::string> name;
};
ASTERON_FIELDS(ServerInfo, name)

/// One entry of the week's damage ranking.
struct Ranker {
    std::string pid;
    /// 0 for a player who has no score.
    int rank = 0;
    /// In units of the setting "deal_rank_zero_remove_factor".
    BigInteger score;
    std::string name;
    /// The `CharacterData` ids of the team that scored.
    std::vector<std::string> client_info;
    std::optional<ServerInfo> server_info;
    float per = 0;

    const std::string& ShownName() const { return server_info && server_info->name ? *server_info->name : name; }
};
ASTERON_FIELDS(Ranker, pid, rank, score, name, client_info, server_info, per)

}  // namespace asteron::DealRank

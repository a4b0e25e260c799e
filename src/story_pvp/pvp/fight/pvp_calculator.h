#pragma once

#include <string_view>
#include <vector>

#include "core/schema/records/pvp.h"

namespace asteron {

/// Decides an arena fight in one call, before anything is shown. It needs the tables and the presets, but no scene.
class PvPCalculator {
public:
    static constexpr std::string_view kWin = "Win";
    static constexpr std::string_view kLose = "Lose";
    static constexpr std::string_view kNormalAttack = "Normal";
    static constexpr std::string_view kSkillAttack = "Skill";
    static constexpr float kNormalAttackSeconds = 0.5f;

    /// One entry of the turn order.
    struct OrderInfo {
        E::PvPTeam team{};
        int index = 0;
        float speed = 0;
    };

    /// Also kept as `cachedPvPStruct`. The result is empty when neither side falls within the limit of steps.
    static S::PvPStruct GetPvpFlow(int playerPresetNum, const Json& enemyPreset);

    /// Every fighter, fallen or not, gains the skill points of that many seconds.
    static void RefreshSp(float delay);

    /// Whether all opponents of that team have fallen.
    static bool GameOverCheck(E::PvPTeam myTeam);

    // One turn: pvp_attack.cpp

    /// Changes the fighters in their lists, so a buff counts for the hits of the very turn that casts it.
    static S::PvPFlowStruct Attack(const OrderInfo& orderInfo);
    static int GetAttackTargetIndex(const OrderInfo& attackerOrderInfo);
    static S::DamageStruct GetRealNormalDamageStruct(const S::PvPCharacterStruct& attacker,
                                                     const S::PvPCharacterStruct& target);

    static E::PvPTeam Opponent(E::PvPTeam team) {
        return team == E::PvPTeam::Player ? E::PvPTeam::Enemy : E::PvPTeam::Player;
    }
    static std::vector<S::PvPCharacterStruct>& Side(E::PvPTeam team) {
        return team == E::PvPTeam::Player ? playerChaList : enemyChaList;
    }

    /// After a calculation, the fighters as it left them.
    static inline std::vector<S::PvPCharacterStruct> playerChaList;
    static inline std::vector<S::PvPCharacterStruct> enemyChaList;
    static inline std::vector<OrderInfo> orderList;
    static inline S::PvPStruct cachedPvPStruct;
    /// A divisor: at 4, the better attribute deals a quarter more.
    static inline int attributeInterpolationValue = 0;
};

/// Whether the fighter holds a buff of that type.
bool HoldsBuff(const S::PvPCharacterStruct& fighter, E::BuffType type);

}  // namespace asteron

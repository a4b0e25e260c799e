#pragma once

#include "base/big_integer.h"

namespace asteron {

/// What the drone's box offers: the gold of so many kills at the furthest wave. The server's answer decides what is
/// paid.
struct DroneOffer {
    static DroneOffer Current();

    int plainKills = 0;
    int adKills = 0;
    BigInteger plainGold;
    BigInteger adGold;

    /// In percent, from a bee in the drone's pet preset.
    float beeBonus = 0;

    /// How many times the plain gold an advert pays; 0 when there is no plain gold.
    BigInteger AdRatio() const { return plainGold > 0 ? adGold / plainGold : BigInteger(); }
};

/// Opens the box, with its two ways to claim.
void OpenDroneReward();

}  // namespace asteron

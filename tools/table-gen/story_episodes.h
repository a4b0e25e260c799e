#pragma once

#include <string_view>
#include <vector>

#include "tools/table-gen/enemy_row.h"

namespace asteron::tablegen {

struct Speaker {
    std::string_view name;
    /// Its picture is "Toon/Common/face_<key>".
    std::string_view key;
};

/// A picture of the comic, with one line under it.
struct Panel {
    /// In "Toon/<episode number>/".
    std::string_view picture;
    Speaker speaker;
    std::string_view line;
    /// A moving figure of "Prefabs/Spine/Cut/" that stands on the left of the picture.
    std::string_view figure = {};
};

/// A hero who is fought, or who joins the fight.
struct HeroPart {
    int id = 0;
    int level = 0;
};

/// Every episode runs alike: a comic, a fight that breaks off once against its last enemy, and a closing comic.
struct Episode {
    std::string_view title;
    std::string_view summary;
    std::string_view condition;
    std::string_view region;
    /// The number of the stage that opens it, from which it takes its strength and its gold.
    int stage = 1;

    std::vector<Panel> opening;
    std::vector<Panel> ending;

    std::vector<Species> minions;
    Species boss;
    /// Takes the boss's place.
    HeroPart rival = {};
    HeroPart guest = {};

    int rewardHero = 0;
    std::string_view rewardChip = {};
};

/// In order. An episode's pictures over the fight are "Images/IngameCut/ep<number>_<threat|reply|rally>".
const std::vector<Episode>& StoryEpisodes();

}  // namespace asteron::tablegen

// The pets, their pieces, and the present boxes of the stage pet.

#include "tools/table-gen/table_writer.h"

namespace asteron::tablegen {
namespace {

// The loops take the number of tracks from this string, and PieceId takes its letter from the next
// one. Both need the same length and order, or a track would read past the end or get the wrong
// letter.
constexpr std::string_view kGrades = "CBASRU";
constexpr std::string_view kGradesInIds = "cbasru";
constexpr int kMaxLevel = 20;
constexpr int kPiecesPerLevel = 2;
constexpr int kPiecesPerCompose = 5;
constexpr double kFirstGoldPerLevel = 1e27;
// Each grade costs three times the one before: track 0 starts at 1e27, and track 5 reaches 243
// times that, 2.43e29.
constexpr double kGoldPerGrade = 3;

// The name goes into the ids of the pet, its texts and its pieces, so renaming a pet changes keys
// in both the pet and the piece table.
struct Pet {
    std::string_view name;
    std::string_view figure;
    int dia;
    std::string_view holdStat;
    /// Percent for each level of the first track.
    double holdGrowth;
    std::string_view effect;
    double effectBase;
    double effectGrowth;
};

constexpr Pet kPets[] = {
    {"dog", "Dog", 3000, "attack", 0.5, "Fire_Attribute_Up", 10, 5},
    {"sparrow", "Sparrow", 3000, "attack", 0.5, "Water_Attribute_Up", 10, 5},
    {"snake", "Snake", 3000, "critical_damage", 1, "Nature_Attribute_Up", 10, 5},
    {"pig", "Pig", 3000, "hp", 0.5, "Hp_Up", 20, 10},
    {"bee", "Bee", 5000, "critical_damage", 1, "Drone_Gold_Up", 20, 10},
    {"rabbit", "Rabbit", 5000, "hp", 0.5, "Delegate_Complete", 1, 1},
    {"penguin", "Penguin", 5000, "attack", 0.5, "GoldLand_Gold_Up", 10, 5},
    {"fungoid", "Fungoid", 10000, "hp", 0.5, "Stage_Random_Box", 1, 1},
    {"eagle", "Eagle", 10000, "super_critical_damage", 0.25, "DealRank_CoolTime_Down", 4, 2},
    {"crow", "Crow", 20000, "final_damage", 0.1, "Final_Attack_Up", 10, 5},
};

/// One box for each number of stars of the pet that brings it.
constexpr int kBoxLevels = 7;
// The counter is raised before use, so the first present gets 90001 and the last of the 42 gets
// 90042.
constexpr int kFirstBoxPriority = 90000;

struct Present {
    std::string_view type;
    std::string_view value;
    int amountPerLevel;
    int prob;
};

// The values of prob add up to 100 here, so each reads as a percentage. Keep the sum when adding a
// present.
constexpr Present kPresents[] = {
    {"currency", "dia", 50, 35},       {"currency", "ample_syringe", 20, 30}, {"currency", "equip_coin", 5000, 20},
    {"pet_marble", "s_marble", 1, 10}, {"pet_marble", "r_marble", 1, 4},      {"pet_marble", "u_marble", 1, 1},
};

// The pet table asks for pieces by this id and the piece table defines them by it, so both go
// through here. Track 0 of the dog gives pet_dog_piece_c.
std::string PieceId(const Pet& pet, int track) {
    return fmt::format("pet_{}_piece_{}", pet.name, kGradesInIds[track]);
}

// Appends one track's columns to the row of its pet. Every column name ends in the track's number,
// as in stat_base_0, which keeps the six tracks apart in a single row.
void AddTrack(std::vector<Cell>& row, const Pet& pet, int track, double gold) {
    const auto column = [track](std::string_view name) { return fmt::format("{}_{}", name, track); };
    // Higher tracks grow faster, in proportion to their place: the dog's 0.5 stays 0.5 on track 0
    // and becomes 3 on track 5. The base is twice the growth, so there it is 6.
    const double growth = pet.holdGrowth * (track + 1);
    // The short format hides the noise of binary fractions: the crow's 0.1 times 3 is written as
    // 0.3. It keeps six significant digits.
    row.emplace_back(column("stat_base"), fmt::format("{:g}", 2 * growth));
    row.emplace_back(column("stat_growth"), fmt::format("{:g}", growth));
    row.emplace_back(column("level_up_need_gold"), BigAmount(gold));
    row.emplace_back(column("level_up_need_piece_id"), PieceId(pet, track));
    row.emplace_back(column("level_up_need_piece_count"), kPiecesPerLevel);
    row.emplace_back(column("compose_need_piece_count"), kPiecesPerCompose);
}

void WritePets(TableWriter& table) {
    for (const Pet& pet : kPets) {
        std::vector<Cell> row = {
            {"id", fmt::format("pet_{}", pet.name)},
            {"name_text_id", fmt::format("name_pet_{}", pet.name)},
            {"prefab_name", pet.figure},
            {"unlock_need_dia", pet.dia},
            {"have_stat_type", pet.holdStat},
            {"stat_max_level", kMaxLevel},
            {"participate_effect", pet.effect},
            {"participate_base", pet.effectBase},
            {"participate_growth", pet.effectGrowth},
        };
        double gold = kFirstGoldPerLevel;
        // The price is multiplied after each track, so track 0 still pays the first price.
        for (int track = 0; track < std::ssize(kGrades); ++track, gold *= kGoldPerGrade) {
            AddTrack(row, pet, track, gold);
        }
        table.Add(row);
    }
}

// Adds a row for each pair of pet and track, 60 in all. The icon bears the same name as the piece,
// so a new pet needs six icons.
void WritePieces(TableWriter& table) {
    for (const Pet& pet : kPets) {
        for (int track = 0; track < std::ssize(kGrades); ++track) {
            table.Add({
                {"id", PieceId(pet, track)},
                {"grade", track},
                {"name_text_id", fmt::format("name_pet_{}_piece", pet.name)},
                {"icon_name", PieceId(pet, track)},
                {"target_pet_id", fmt::format("pet_{}", pet.name)},
            });
        }
    }
}

// Joins the two box tables: WriteBoxes defines a box under this key, and WritePresents lists its
// contents under it.
std::string BoxKey(int level) {
    return fmt::format("random_stage_pet_box_{}", level);
}

void WriteBoxes(TableWriter& table) {
    for (int level = 1; level <= kBoxLevels; ++level) {
        table.Add({{"key", BoxKey(level)},
                   {"name_text_id", "name_stage_pet_box"},
                   {"desc_text_id", "desc_stage_pet_box"},
                   {"icon_name", "random_item_stage_pet_box"}});
    }
}

// Every box holds the same presents with the same chances, and only the amounts grow with the
// level: 50 dia in the first box, 350 in the seventh. The priority runs on across the boxes, so no
// two rows share one.
void WritePresents(TableWriter& table) {
    int priority = kFirstBoxPriority;
    for (int level = 1; level <= kBoxLevels; ++level) {
        for (const Present& present : kPresents) {
            table.Add({{"key", BoxKey(level)},
                       {"reward_type", present.type},
                       {"reward_value", present.value},
                       {"reward_amount", present.amountPerLevel * level},
                       {"prob", present.prob},
                       {"priority", ++priority}});
        }
    }
}

const GeneratedTable kPetTable("Pet/pets.csv", WritePets);
const GeneratedTable kPieceTable("PetPiece/pets.csv", WritePieces);
const GeneratedTable kBoxTable("RandomBox/pets.csv", WriteBoxes);
const GeneratedTable kPresentTable("RandomBoxProb/pets.csv", WritePresents);

}  // namespace
}  // namespace asteron::tablegen

/*
 * Row types for pets, their pieces and marbles, the gacha's exchange track, and what the player
 * owns of them. The fixed rows carry a kTable; the player's rows have just a kDataName and are
 * keyed by what they refer to, such as a pet or a piece, instead of by their own id. Numbered
 * fields are read in parallel, so one index selects the same piece line in a PetData's costs and
 * stats and in a PlayerPetData's levels. Looks and texts are computed on request from the stored
 * names.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/big_integer.h"
#include "core/schema/describe.h"
#include "core/schema/enums.h"
#include "core/schema/numbered_fields.h"

namespace asteron {

/// A pet. The numbered fields hold one value for each of its six piece lines.
struct PetData {
    static constexpr std::string_view kDataName = "PetData";
    static constexpr std::string_view kTable = "Pet";

    std::string id;
    std::string name_text_id;
    std::string prefab_name;
    int unlock_need_dia = 0;
    std::string have_stat_type;
    int stat_max_level = 0;
    std::string participate_effect;
    // A base and a growth are kept apart here, and the row itself does not combine them with a
    // level. stat_base and stat_growth do the same for each piece line.
    float participate_base = 0;
    float participate_growth = 0;
    NumberedFields<float, 6> stat_base;
    NumberedFields<float, 6> stat_growth;
    // The gold cost is a BigInteger while the piece counts beside it are int, so code that handles
    // the costs of a level-up must keep the two types apart.
    NumberedFields<BigInteger, 6> level_up_need_gold;
    NumberedFields<std::string, 6> level_up_need_piece_id;
    NumberedFields<int, 6> level_up_need_piece_count;
    NumberedFields<int, 6> compose_need_piece_count;

    const std::string& Id() const { return id; }
    std::string Name() const;
    std::string ParticipateEffectName() const;
    std::string OwnEffectName() const;
    /// The species that `prefab_name` names, letter case significant. It throws for any other name, and so do the
    /// looks below.
    E::PetType PetType() const;
    // Returned by value because the name is assembled on each call and no member holds it.
    std::string PetSpriteName() const;
    float PetIconScaleValue() const;
    float PetIconPosXValue() const;
    E::PetStateType PetStateType() const;
    float PetInGameScale() const;
    float PetUIScale() const;
    bool IsEnoughDiaByUnLock() const;
};
ASTERON_FIELDS(PetData, id, name_text_id, prefab_name, unlock_need_dia, have_stat_type, stat_max_level,
               participate_effect, participate_base, participate_growth, stat_base, stat_growth, level_up_need_gold,
               level_up_need_piece_id, level_up_need_piece_count, compose_need_piece_count)

/// The pieces of one pet and grade.
struct PetPieceData {
    static constexpr std::string_view kDataName = "PetPieceData";
    static constexpr std::string_view kTable = "PetPiece";

    std::string id;
    // Text here, while PlayerPetData::grade is an int, so the two can't be compared without a
    // conversion.
    std::string grade;
    std::string name_text_id;
    std::string icon_name;
    std::string target_pet_id;

    const std::string& Id() const { return id; }
    // This is the id of a text, not the text; it still has to be looked up. PetData::Name()
    // differs in that it returns the looked-up text.
    const std::string& NameId() const { return name_text_id; }
    const std::string& Icon() const { return icon_name; }
};
ASTERON_FIELDS(PetPieceData, id, grade, name_text_id, icon_name, target_pet_id)

/// The pet marbles of one grade.
struct PetMarbleData {
    static constexpr std::string_view kDataName = "PetMarbleData";
    static constexpr std::string_view kTable = "PetMarble";

    std::string id;
    std::string grade;
    std::string name_text_id;
    std::string icon_name;

    const std::string& Id() const { return id; }
    // The same three accessors as in PetPieceData, so one template can handle pieces and marbles
    // alike.
    const std::string& NameId() const { return name_text_id; }
    const std::string& Icon() const { return icon_name; }
};
ASTERON_FIELDS(PetMarbleData, id, grade, name_text_id, icon_name)

/// A reward of the pet gacha's exchange track.
struct PetGachaDecideExchangeData {
    static constexpr std::string_view kDataName = "PetGachaDecideExchangeData";
    static constexpr std::string_view kTable = "PetGachaDecideExchange";

    std::string id;
    int index = 0;
    // A count of gacha pulls, held apart from index, so the spacing between rewards need not be
    // even.
    int need_gacha_count = 0;
    std::string reward_type;
    std::string reward_value;
    int reward_amount = 0;

    const std::string& Id() const { return id; }
};
ASTERON_FIELDS(PetGachaDecideExchangeData, id, index, need_gacha_count, reward_type, reward_value, reward_amount)

/// An owned pet with the level of each piece line.
struct PlayerPetData {
    static constexpr std::string_view kDataName = "get_player_pet";

    std::string id;
    std::string pet_id;
    int grade = 0;
    NumberedFields<int, 6> level;
    // The entries are strings although the name speaks of indices; convert one before using it
    // with GetPieceLevel().
    std::vector<std::string> upgrade_index_list;

    // Keyed by the pet, so a lookup takes a PetData id and not this row's own id.
    const std::string& Id() const { return pet_id; }
    int TotalLevel() const;
    bool IsMaxGrade() const;
    // The index is passed on unchanged and without a range check of its own, so the caller must
    // supply one that is valid for six piece lines.
    int GetPieceLevel(int pieceIndex) const { return level[pieceIndex]; }
};
ASTERON_FIELDS(PlayerPetData, id, pet_id, grade, level, upgrade_index_list)

/// The pet chosen for one mode; `num` is the mode's `E::PetPresetType`.
struct PlayerPetPresetData {
    static constexpr std::string_view kDataName = "get_player_pet_preset";

    std::string id;
    int num = 0;
    std::string pet_id;

    // Returns a new string, since the key is made from num and a reference to it would dangle. A
    // num of 2 gives "2". As pet_id takes no part, one pet can be chosen for several modes.
    std::string Id() const { return std::to_string(num); }
};
ASTERON_FIELDS(PlayerPetPresetData, id, num, pet_id)

/// The owned pet pieces of one kind.
struct PlayerPetPieceData {
    static constexpr std::string_view kDataName = "get_player_pet_piece";

    std::string id;
    std::string pid;
    std::string piece_id;
    int count = 0;
    std::string created_datetime;

    // The kind of piece is the key; id and pid play no part in it. Two rows with the same piece_id
    // would count as one entry by Id(), so the amount belongs in count and not in further rows.
    const std::string& Id() const { return piece_id; }
};
ASTERON_FIELDS(PlayerPetPieceData, id, pid, piece_id, count, created_datetime)

/// The owned pet marbles of one kind.
struct PlayerPetMarbleData {
    static constexpr std::string_view kDataName = "get_player_pet_marble";

    std::string id;
    std::string pid;
    std::string marble_id;
    int count = 0;
    // Kept as text; a caller that needs to compare or subtract times has to parse it first.
    std::string created_datetime;

    const std::string& Id() const { return marble_id; }
};
ASTERON_FIELDS(PlayerPetMarbleData, id, pid, marble_id, count, created_datetime)

}  // namespace asteron

/*
 * Works out what a pet row shows and a few facts about owned pets. The look accessors share one
 * path: prefab_name is parsed to a species by PetType(), LookOf() picks that species' PetLook, and
 * the accessor returns one member of it. Nothing is cached, so a look follows any change to
 * prefab_name. Texts go through ToText with keys built from the row's fields.
 */
#include "core/schema/rows/pets.h"

#include <numeric>

#include "base/enum_names.h"
#include "core/schema/rows/account.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

constexpr int kMaxPetGrade = 6;

/// What makes each species' picture sit well in its frame.
struct PetLook {
    std::string_view spriteSuffix = "_01";
    float iconScale = 1;
    float iconPosX = 0;
    E::PetStateType state = E::PetStateType::Bottom;
    float inGameScale = 1.5f;
    float uiScale = 1.5f;
};

// Designated initializers must follow the declaration order of PetLook. Members left out keep
// their defaults: Bee gets iconScale 1.5 and Fly, but still "_01", position 0 and both scales at
// 1.5.
PetLook LookOf(E::PetType type) {
    switch (type) {
        case E::PetType::Bee:
            return {.iconScale = 1.5f, .state = E::PetStateType::Fly};
        case E::PetType::Crow:
        case E::PetType::Eagle:
            return {.spriteSuffix = "_04", .state = E::PetStateType::Fly};
        case E::PetType::Sparrow:
            return {.iconScale = 1.6f, .iconPosX = -5, .state = E::PetStateType::Fly};
        case E::PetType::Pig:
            return {.iconScale = 0.7f, .inGameScale = 1.25f, .uiScale = 1.25f};
        case E::PetType::Snake:
            return {.iconScale = 0.7f, .iconPosX = -25, .inGameScale = 1.25f, .uiScale = 1.25f};
        // Only the in-game scale shrinks here; uiScale stays 1.5. Penguin is the reverse case.
        case E::PetType::Dog:
            return {.iconScale = 0.65f, .iconPosX = -9, .inGameScale = 1.25f};
        case E::PetType::Penguin:
            return {.uiScale = 1.25f};
        default:
            return {};
    }
}

}  // namespace

std::string PetData::Name() const {
    return ToText(name_text_id);
}

std::string PetData::ParticipateEffectName() const {
    return ToText("pet_participate_effect_" + participate_effect);
}

std::string PetData::OwnEffectName() const {
    return ToText("name_" + have_stat_type);
}

E::PetType PetData::PetType() const {
    return ParseEnum<E::PetType>(prefab_name);
}

// The suffix is copied into a std::string because it is a string_view, which does not join a
// string with + in C++20. "Crow" gives "Sprite_Crow_04" and "Pig" gives "Sprite_Pig_01".
std::string PetData::PetSpriteName() const {
    return "Sprite_" + prefab_name + std::string(LookOf(PetType()).spriteSuffix);
}

float PetData::PetIconScaleValue() const {
    return LookOf(PetType()).iconScale;
}

float PetData::PetIconPosXValue() const {
    return LookOf(PetType()).iconPosX;
}

E::PetStateType PetData::PetStateType() const {
    return LookOf(PetType()).state;
}

float PetData::PetInGameScale() const {
    return LookOf(PetType()).inGameScale;
}

float PetData::PetUIScale() const {
    return LookOf(PetType()).uiScale;
}

// Having exactly the price is enough: 300 dia meets a need of 300, 299 does not. It only compares
// and spends nothing. PlayerInfo() must yield a row by the time this is called.
bool PetData::IsEnoughDiaByUnLock() const {
    return PlayerInfo()->dia >= unlock_need_dia;
}

// The int 0 also sets the type of the running sum. Levels 3, 2, 0, 0, 0, 1 add up to 6.
int PlayerPetData::TotalLevel() const {
    return std::accumulate(level.begin(), level.end(), 0);
}

bool PlayerPetData::IsMaxGrade() const {
    return grade == kMaxPetGrade;
}

}  // namespace asteron

/*
 * Reads and writes the bingo's int fields by name at run time. GetValue and SetValue both go
 * through FieldNamed, which walks the described public members and returns a pointer to the
 * matching one, so a new int field is reachable once ASTERON_FIELDS lists it.
 */
#include "core/schema/records/player_bingo_info.h"

#include <stdexcept>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace asteron {
namespace {

using NumberField = int PlayerBingoInfo::*;

NumberField FieldNamed(std::string_view name) {
    using Members = boost::describe::describe_members<PlayerBingoInfo, boost::describe::mod_public>;
    NumberField field = nullptr;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        // costume_id is a std::string, so its pointer does not convert and it is skipped; asking
        // for "costume_id" ends in the throw below.
        if constexpr (std::is_convertible_v<decltype(member.pointer), NumberField>) {
            if (name == member.name) {
                field = member.pointer;
            }
        }
    });
    if (!field) {
        throw std::invalid_argument("the bingo has no number named " + std::string(name));
    }
    return field;
}

}  // namespace

int PlayerBingoInfo::GetValue(std::string_view name) const {
    return this->*FieldNamed(name);
}

void PlayerBingoInfo::SetValue(std::string_view name, int value) {
    // An unknown name throws before the assignment, which leaves the board unchanged.
    this->*FieldNamed(name) = value;
}

}  // namespace asteron

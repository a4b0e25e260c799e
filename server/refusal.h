#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/store/row.h"

namespace asteron::server {

/// The code of a request that no client of ours sends: an unknown action, or a parameter that makes no sense.
inline constexpr std::string_view kBadRequest = "ERROR_INVALID_API";

/// Its message is the error code.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(std::string_view code, std::string reason = {})
        : std::runtime_error(std::string(code)), reason(std::move(reason)) {}

    /// For the log, where the code alone does not say what was refused, such as the parameter; never for the client.
    std::string reason;
    /// An answer that the game asks for and expects, such as that nothing waits to be collected. The game tells the
    /// player itself, so the log keeps no line of it.
    bool isExpected = false;
};

/// Ends the action with an error code and undoes all that it has changed.
[[noreturn]] inline void Refuse(std::string_view code) {
    throw Refusal(code);
}

/// Refuses with a code that the game asks for and expects as an answer; see `Refusal::isExpected`.
[[noreturn]] inline void RefuseAsExpected(std::string_view code) {
    Refusal refusal(code);
    refusal.isExpected = true;
    throw refusal;
}

inline void Require(bool holds, std::string_view code = kBadRequest) {
    if (!holds) {
        Refuse(code);
    }
}

/// Passes the row on, or refuses when it is none.
template <class T>
Row<T> Require(Row<T> row, std::string_view code = kBadRequest) {
    Require(static_cast<bool>(row), code);
    return row;
}

}  // namespace asteron::server

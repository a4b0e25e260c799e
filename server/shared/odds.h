#pragma once

#include <stdexcept>
#include <vector>

#include "base/random.h"
#include "core/store/row.h"

namespace asteron::server {

/// Draws one of the rows, each as likely as its `prob` says; the odds need not add up to 100. Throws when none can win.
template <class T>
Row<T> Draw(RandomSource& random, const std::vector<Row<T>>& rows) {
    double total = 0;
    for (const Row<T>& row : rows) {
        total += row->prob;
    }
    double rest = total * random.Value();
    Row<T> drawn;
    for (auto row = rows.begin(); row != rows.end() && rest >= 0; ++row) {
        if ((*row)->prob > 0) {
            drawn = *row;
            rest -= drawn->prob;
        }
    }
    if (!drawn) {
        throw std::out_of_range("no odds to draw from");
    }
    return drawn;
}

}  // namespace asteron::server

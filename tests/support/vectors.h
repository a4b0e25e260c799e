#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"

namespace asteron {

/// The lines of a tab-separated file in tests/data, without its header.
inline std::vector<std::vector<std::string>> ReadVectors(const std::string& name) {
    const auto lines = Split(Files::Read(Paths::Project() / "tests/data" / name), '\n', SplitOptions::RemoveEmpty);
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        rows.push_back(Split(lines[i], '\t'));
    }
    if (rows.empty()) {
        throw std::runtime_error(name + " has no cases");
    }
    return rows;
}

}  // namespace asteron

// The tables as the project keeps them, for the local server and for tests. The client only ever sees bundles.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/store/data_store.h"

namespace asteron {

/// Joins `<table>.csv` and the files in `<table>/` of each folder into one table file. Every file is a whole table file
/// with the same header, which may stop early; another header throws. A table without files is empty but valid.
std::string GatherTable(std::string_view table, std::span<const std::filesystem::path> folders);
/// From the `tables` folders of the kept and of the generated content.
std::string GatherTable(std::string_view table);

/// Loads every table of the content. Throws at the first bad record, since that is a fault of the project.
void LoadContentTables(DataStore& store);

}  // namespace asteron

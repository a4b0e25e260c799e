#pragma once

#include <gmock/gmock.h>

#include "core/store/rows.h"
#include "core/tables/table_files.h"

namespace asteron {

/// A test that reads the game's own tables from the client's store, which it empties again at its end.
class ContentTablesTest : public testing::Test {
protected:
    ContentTablesTest() { LoadContentTables(ClientStore()); }
    ~ContentTablesTest() override { ClientStore().Clear(); }
};

}  // namespace asteron

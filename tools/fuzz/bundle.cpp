// A bundle is either refused or survives being written and read again.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "core/tables/data_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace asteron;
    if (size == 0) {
        return 0;
    }
    // A stream opens with a zero byte, so the first byte gives the key away and every sample bundle is a seed.
    const int key = data[0];
    DataContainer container;
    try {
        container = DataBuilder::Deserialize({reinterpret_cast<const char*>(data), size}, key);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (DataBuilder::Deserialize(DataBuilder::Serialize(container, key), key).table != container.table) {
        std::abort();
    }
    return 0;
}

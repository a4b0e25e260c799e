/*
 * Converts between files, containers and masked bundle bytes. `Serialize` writes the plain stream
 * and then masks it; `Deserialize` takes the same steps backwards. `Build` collects files into one
 * container and writes that out under the shared `key`.
 */
#include "core/tables/data_builder.h"

#include <sstream>
#include <streambuf>

#include "base/files.h"
#include "core/tables/nrbf.h"
#include "core/tables/xor_swap_stream.h"

namespace asteron::DataBuilder {
namespace {

/// Reads bytes where they lie, without a copy of them.
class MemoryStream : public std::streambuf {
public:
    explicit MemoryStream(std::string_view bytes) {
        // Nothing is written to the get area: a put-back of another byte fails rather than storing it.
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

}  // namespace

DataMeta NewData(const std::filesystem::path& filePath) {
    return {filePath.stem().string(), Files::Read(filePath)};
}

DataContainer Deserialize(std::string_view bytes, int maskKey) {
    MemoryStream masked(bytes);
    std::string stream(bytes.size(), '\0');
    XORSwapStream(masked, maskKey).sgetn(stream.data(), std::ssize(stream));
    // The container gets copies of its names and bytes, so the unmasked stream may go when this
    // returns.
    return nrbf::Read(stream);
}

std::string Serialize(const DataContainer& container, int maskKey) {
    const std::string stream = nrbf::Write(container);
    std::stringbuf masked;
    XORSwapStream(masked, maskKey).sputn(stream.data(), std::ssize(stream));
    return std::move(masked).str();
}

std::string& Encrypt(std::string& bytes) {
    Mask(bytes, key);
    return bytes;
}

std::string& Decrypt(std::string& bytes) {
    // One pass serves both directions, so the two calls must see the same `key` to cancel out.
    return Encrypt(bytes);
}

void Build(std::span<const std::filesystem::path> files, const std::filesystem::path& outputPath) {
    DataContainer container;
    for (const std::filesystem::path& file : files) {
        // Folder and extension do not count: `a/x.csv` and `b/x.txt` are both "x". The output is
        // written only after the loop, so a clash leaves it untouched.
        if (!container.table.emplace(file.stem().string(), NewData(file)).second) {
            throw FileError(file, "the bundle already has an entry of this name");
        }
    }
    Files::Write(outputPath, Serialize(container));
}

}  // namespace asteron::DataBuilder

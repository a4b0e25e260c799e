/*
 * Masks bytes in bulk or one at a time and keeps no buffer of its own, so each read or write goes
 * straight to the inner stream buffer.
 */
#include "core/tables/xor_swap_stream.h"

#include <string>

namespace asteron {

void Mask(std::span<char> bytes, int key) {
    for (char& byte : bytes) {
        byte = static_cast<char>(byte ^ key);
    }
}

std::streamsize XORSwapStream::xsgetn(char* buffer, std::streamsize count) {
    const std::streamsize delivered = inner.sgetn(buffer, count);
    Mask({buffer, static_cast<std::size_t>(delivered)}, key);
    return delivered;
}

std::streamsize XORSwapStream::xsputn(const char* buffer, std::streamsize count) {
    std::string copy(buffer, static_cast<std::size_t>(count));
    Mask(copy, key);
    return inner.sputn(copy.data(), count);
}

XORSwapStream::int_type XORSwapStream::overflow(int_type byte) {
    // There is no byte to write here, and anything but end-of-file reports success.
    if (byte == traits_type::eof()) {
        return traits_type::not_eof(byte);
    }
    return inner.sputc(traits_type::to_char_type(Masked(byte)));
}

// End-of-file passes unmasked, since XOR would turn it into an ordinary byte.
XORSwapStream::int_type XORSwapStream::Masked(int_type byte) const {
    return byte == traits_type::eof() ? byte : traits_type::to_int_type(static_cast<char>(byte ^ key));
}

}  // namespace asteron

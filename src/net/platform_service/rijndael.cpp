/*
 * Enciphers and deciphers runs of 32-byte blocks, with the substitution tables computed at compile
 * time from the field arithmetic in `Times`. Both public functions expand the key once into
 * fifteen round keys, then take the text block by block and chain each block to the ciphertext
 * block before it. `Decrypt` undoes the steps of `Encrypt` in reverse, so a change to a step or
 * constant on one side needs its inverse on the other. Calls share nothing but constants.
 */
#include "net/platform_service/rijndael.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace asteron::Zum::Rijndael256 {
namespace {

using Byte = std::uint8_t;
using Column = std::array<Byte, 4>;
/// Eight columns, one after the other.
using Block = std::array<Byte, kBlockSize>;
using Box = std::array<Byte, 256>;

constexpr std::size_t kRounds = 14;
constexpr std::size_t kRows = 4;
constexpr std::size_t kColumns = kBlockSize / kRows;
// How many columns each row moves. These belong to the eight-column block; the 0, 1, 2, 3 of AES
// would give another cipher.
constexpr std::array<std::size_t, kRows> kRowShifts = {0, 1, 3, 4};
constexpr Column kMix = {2, 3, 1, 1};
// Undoes `kMix`: in the field, 2*14 ^ 3*9 ^ 1*13 ^ 1*11 is 28 ^ 27 ^ 13 ^ 11 = 1, and the other
// sums cancel to 0.
constexpr Column kUnmix = {14, 11, 13, 9};
constexpr Byte kFieldPolynomial = 0x1B;
constexpr Byte kAffineConstant = 0x63;

using RoundKeys = std::array<Block, kRounds + 1>;

/// The product in GF(2^8).
constexpr Byte Times(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        product ^= (b & 1) * a;
        // Doubles `a`. The cast drops a bit shifted out at the top, and the polynomial makes up
        // for it: 0x80 becomes 0x1B.
        a = static_cast<Byte>((a << 1) ^ ((a >> 7) * kFieldPolynomial));
    }
    return product;
}

/// Each byte's inverse in the field, through the affine map.
constexpr Box kBox = [] {
    constexpr Byte kGenerator = 3;
    constexpr Byte kInverseOfGenerator = 0xF6;
    Box box{kAffineConstant};
    Byte value = 1;
    Byte inverse = 1;
    // `value` runs through the powers of 3, which are all 255 nonzero bytes, while `inverse` keeps
    // the product of the two at 1. Zero is never reached, so its entry comes from the initialiser.
    // For 3 the inverse is 0xF6 and the entry 0x7B.
    do {
        box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4) ^ kAffineConstant;
        value = Times(value, kGenerator);
        inverse = Times(inverse, kInverseOfGenerator);
    } while (value != 1);
    return box;
}();

constexpr Box kInverseBox = [] {
    Box box{};
    for (std::size_t value = 0; value < box.size(); ++value) {
        box[kBox[value]] = static_cast<Byte>(value);
    }
    return box;
}();

template <class Bytes>
Bytes Substituted(Bytes bytes, const Box& box) {
    for (Byte& byte : bytes) {
        byte = box[byte];
    }
    return bytes;
}

Block Xor(Block block, const Block& other) {
    for (std::size_t index = 0; index < kBlockSize; ++index) {
        block[index] ^= other[index];
    }
    return block;
}

enum class Shift { Left, Right };

Block RowsShifted(const Block& block, Shift direction) {
    Block shifted{};
    for (std::size_t index = 0; index < kBlockSize; ++index) {
        const std::size_t left = kRowShifts[index % kRows];
        // A move right is a move left by the rest of the eight columns, which keeps the unsigned
        // index from going below zero. In row 1, byte 1 comes from byte 5 for left and from byte
        // 29 for right.
        const std::size_t columns = direction == Shift::Left ? left : kColumns - left;
        shifted[index] = block[(index + columns * kRows) % kBlockSize];
    }
    return shifted;
}

Block ColumnsMixed(const Block& block, const Column& factors) {
    Block mixed{};
    for (std::size_t index = 0; index < kBlockSize; ++index) {
        const std::size_t top = index - index % kRows;
        for (std::size_t step = 0; step < kRows; ++step) {
            // The factors start at the byte's own row and wrap within its column: byte 6 is made
            // from bytes 6, 7, 4 and 5.
            mixed[index] ^= Times(block[top + (index + step) % kRows], factors[step]);
        }
    }
    return mixed;
}

/// Key and block are equally long, so each round key follows from the one before.
RoundKeys Expand(const Block& key) {
    RoundKeys keys{key};
    Column word;
    // `word` is always the column made last, carried over from round to round, so it starts as the
    // key's last column.
    std::copy(key.end() - kRows, key.end(), word.begin());
    Byte roundConstant = 1;
    for (std::size_t round = 1; round <= kRounds; ++round) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            if (column == 0) {
                word = Substituted(Column{word[1], word[2], word[3], word[0]}, kBox);
                word[0] ^= roundConstant;
            } else if (column == kColumns / 2) {
                // A key of eight columns gets this extra substitution halfway, without rotation or
                // round constant.
                word = Substituted(word, kBox);
            }
            for (std::size_t row = 0; row < kRows; ++row) {
                word[row] ^= keys[round - 1][column * kRows + row];
                keys[round][column * kRows + row] = word[row];
            }
        }
        // Doubles in the field, not as an integer: round 8 uses 0x80 and round 9 uses 0x1B.
        roundConstant = Times(roundConstant, 2);
    }
    return keys;
}

Block Encrypt(Block block, const RoundKeys& keys) {
    block = Xor(block, keys[0]);
    for (std::size_t round = 1; round <= kRounds; ++round) {
        block = RowsShifted(Substituted(block, kBox), Shift::Left);
        // The last round goes unmixed, which `Decrypt` mirrors by not unmixing in its first pass.
        block = Xor(round == kRounds ? block : ColumnsMixed(block, kMix), keys[round]);
    }
    return block;
}

Block Decrypt(Block block, const RoundKeys& keys) {
    for (std::size_t round = kRounds; round >= 1; --round) {
        block = Xor(block, keys[round]);
        block = round == kRounds ? block : ColumnsMixed(block, kUnmix);
        block = Substituted(RowsShifted(block, Shift::Right), kInverseBox);
    }
    return Xor(block, keys[0]);
}

Block ToBlock(std::string_view bytes) {
    if (bytes.size() != kBlockSize) {
        throw std::invalid_argument("Rijndael-256 takes keys, IVs and blocks of 32 bytes");
    }
    Block block;
    std::ranges::copy(bytes, block.begin());
    return block;
}

}  // namespace

std::string EncryptCbc(std::string_view key, std::string_view iv, std::string_view plain) {
    const RoundKeys keys = Expand(ToBlock(key));
    Block previous = ToBlock(iv);
    std::string encrypted;
    for (std::size_t offset = 0; offset < plain.size(); offset += kBlockSize) {
        // The tail of a text that is not whole blocks comes out short here, and `ToBlock` throws.
        // An empty text gives an empty result, but its key and IV are still checked.
        previous = Encrypt(Xor(ToBlock(plain.substr(offset, kBlockSize)), previous), keys);
        encrypted.append(previous.begin(), previous.end());
    }
    return encrypted;
}

std::string DecryptCbc(std::string_view key, std::string_view iv, std::string_view encrypted) {
    const RoundKeys keys = Expand(ToBlock(key));
    Block previous = ToBlock(iv);
    std::string plain;
    for (std::size_t offset = 0; offset < encrypted.size(); offset += kBlockSize) {
        const Block block = ToBlock(encrypted.substr(offset, kBlockSize));
        const Block opened = Xor(Decrypt(block, keys), previous);
        plain.append(opened.begin(), opened.end());
        // The chain needs the ciphertext, not the opened text.
        previous = block;
    }
    return plain;
}

}  // namespace asteron::Zum::Rijndael256

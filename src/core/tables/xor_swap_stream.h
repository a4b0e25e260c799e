#pragma once

#include <span>
#include <streambuf>

namespace asteron {

/// XORs every byte with the low byte of `key`; doing it twice gives the bytes back.
void Mask(std::span<char> bytes, int key);

/// Masks whatever passes through it on the way to or from another stream, which it neither owns nor closes.
class XORSwapStream : public std::streambuf {
public:
    XORSwapStream(std::streambuf& inner, int key) : inner(inner), key(key) {}

protected:
    std::streamsize xsgetn(char* buffer, std::streamsize count) override;
    std::streamsize xsputn(const char* buffer, std::streamsize count) override;
    int_type underflow() override { return Masked(inner.sgetc()); }
    int_type uflow() override { return Masked(inner.sbumpc()); }
    int_type overflow(int_type byte) override;

    std::streamsize showmanyc() override { return inner.in_avail(); }
    int sync() override { return inner.pubsync(); }
    pos_type seekoff(off_type offset, std::ios_base::seekdir origin, std::ios_base::openmode side) override {
        return inner.pubseekoff(offset, origin, side);
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode side) override {
        return inner.pubseekpos(position, side);
    }

private:
    int_type Masked(int_type byte) const;

    std::streambuf& inner;
    int key;
};

}  // namespace asteron

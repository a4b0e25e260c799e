#include "server/http/request_extent.h"

#include <charconv>
#include <optional>

#include "base/strings.h"

namespace asteron::server {
namespace {

constexpr std::size_t kMaxHeaderBytes = 64 << 10;
constexpr std::size_t kMaxChunkLineBytes = 1 << 10;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

RequestExtent Unframed(std::string_view bytes) {
    return {.size = bytes.size(), .isFramed = false};
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    return start == text.npos ? std::string_view() : text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

/// A whole number, with nothing before or after it.
std::optional<std::size_t> ParseSize(std::string_view text, int base) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// The chunks from `at` on, then the trailer lines up to an empty one.
RequestExtent MeasureChunks(std::string_view bytes, std::size_t at, std::size_t maxBodyBytes) {
    std::size_t bodyBytes = 0;
    for (std::size_t chunkBytes = 1; chunkBytes > 0;) {
        const std::size_t lineEnd = bytes.find(kLineEnd, at);
        if (lineEnd == bytes.npos) {
            return bytes.size() - at > kMaxChunkLineBytes ? Unframed(bytes) : RequestExtent{};
        }
        const std::string_view line = bytes.substr(at, lineEnd - at);
        const auto size = ParseSize(Trimmed(line.substr(0, line.find(';'))), 16);
        if (!size || *size > maxBodyBytes - bodyBytes) {
            return Unframed(bytes);
        }
        chunkBytes = *size;
        bodyBytes += chunkBytes;
        at = lineEnd + kLineEnd.size();
        if (chunkBytes > 0) {
            if (bytes.size() - at < chunkBytes + kLineEnd.size()) {
                return {};
            }
            if (bytes.substr(at + chunkBytes, kLineEnd.size()) != kLineEnd) {
                return Unframed(bytes);
            }
            at += chunkBytes + kLineEnd.size();
        }
    }
    for (const std::size_t trailerStart = at;;) {
        const std::size_t lineEnd = bytes.find(kLineEnd, at);
        if (lineEnd == bytes.npos) {
            return bytes.size() - trailerStart > kMaxHeaderBytes ? Unframed(bytes) : RequestExtent{};
        }
        if (lineEnd == at) {
            return {.size = at + kLineEnd.size()};
        }
        at = lineEnd + kLineEnd.size();
    }
}

}  // namespace

RequestExtent MeasureRequest(std::string_view bytes, std::size_t maxBodyBytes) {
    const std::size_t headerEnd = bytes.find(kHeaderEnd);
    if (headerEnd == bytes.npos) {
        return bytes.size() > kMaxHeaderBytes ? Unframed(bytes) : RequestExtent{};
    }
    const std::size_t bodyStart = headerEnd + kHeaderEnd.size();
    if (bodyStart > kMaxHeaderBytes) {
        return Unframed(bytes);
    }

    std::optional<std::size_t> length;
    bool isChunked = false;
    RequestExtent extent;
    // The fields follow the request line; the last one ends where the header does.
    for (std::size_t at = bytes.find(kLineEnd) + kLineEnd.size(); at <= headerEnd;) {
        const std::size_t lineEnd = bytes.find(kLineEnd, at);
        const std::string_view line = bytes.substr(at, lineEnd - at);
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = colon == line.npos ? std::string_view() : Trimmed(line.substr(colon + 1));
        if (EqualsIgnoreCase(name, "Content-Length")) {
            const auto parsed = ParseSize(value, 10);
            if (!parsed || (length && *length != *parsed)) {
                return Unframed(bytes);
            }
            length = parsed;
        } else if (EqualsIgnoreCase(name, "Transfer-Encoding")) {
            if (!EqualsIgnoreCase(value, "chunked")) {
                return Unframed(bytes);
            }
            isChunked = true;
        } else if (EqualsIgnoreCase(name, "Expect") && EqualsIgnoreCase(value, "100-continue")) {
            extent.continueLineStart = at;
            extent.continueLineSize = lineEnd + kLineEnd.size() - at;
        }
        at = lineEnd + kLineEnd.size();
    }

    if (isChunked) {
        const RequestExtent chunked = MeasureChunks(bytes, bodyStart, maxBodyBytes);
        if (chunked.size > 0) {
            return chunked;
        }
    } else if (!length) {
        return {.size = bodyStart};
    } else if (*length > maxBodyBytes) {
        // Answered as too large without waiting for the body.
        return Unframed(bytes);
    } else if (bytes.size() - bodyStart >= *length) {
        return {.size = bodyStart + *length};
    }
    return extent;
}

}  // namespace asteron::server

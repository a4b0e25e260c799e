#include "server/http/request_extent.h"

#include <algorithm>
#include <charconv>

#include "base/strings.h"

namespace asteron::server {
namespace {

constexpr std::size_t kMaxHeaderBytes = 64 << 10;
constexpr std::size_t kMaxChunkLineBytes = 1 << 10;
constexpr std::string_view kLineEnd = "\r\n";
/// The end of a header's last line and the empty line after it. The library that reads the request ends a line at a
/// line feed, with or without a carriage return, so its header ends at the first of these.
constexpr std::string_view kHeaderEnd = "\n\r\n";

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

/// Whether a line of `text` ends in a line feed alone, which the library and this reading would split apart.
bool HasBareLineFeed(std::string_view text) {
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
        if (at == 0 || text[at - 1] != '\r') {
            return true;
        }
    }
    return false;
}

/// How far the bytes of a line that ends at `lineEnd`, or has not ended yet, reach before they show its end: a line
/// is held to a limit alike whether it arrives whole or in pieces.
std::size_t LineReach(std::string_view bytes, std::size_t lineEnd) {
    return lineEnd == bytes.npos ? bytes.size() : lineEnd + 1;
}

}  // namespace

RequestExtent RequestMeter::Measure(std::string_view bytes) {
    if (bodyStart == 0) {
        // The end may straddle what was looked at and what is new.
        const std::size_t end = bytes.find(kHeaderEnd, searched - std::min(searched, kHeaderEnd.size() - 1));
        if (end == bytes.npos) {
            searched = bytes.size();
            return bytes.size() > kMaxHeaderBytes ? Unframed(bytes) : RequestExtent{};
        }
        searched = 0;
        bodyStart = end + kHeaderEnd.size();
        if (bodyStart > kMaxHeaderBytes || HasBareLineFeed(bytes.substr(0, end + 1)) || !ReadFields(bytes, end - 1)) {
            return Unframed(bytes);
        }
        chunkAt = bodyStart;
    }

    if (isChunked) {
        return MeasureChunks(bytes);
    }
    if (!length) {
        return {.size = bodyStart};
    }
    if (*length > maxBodyBytes) {
        // Answered as too large without waiting for the body.
        return Unframed(bytes);
    }
    if (bytes.size() - bodyStart >= *length) {
        return {.size = bodyStart + *length};
    }
    return awaitingBody;
}

bool RequestMeter::ReadFields(std::string_view bytes, std::size_t headerEnd) {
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
                return false;
            }
            length = parsed;
        } else if (EqualsIgnoreCase(name, "Transfer-Encoding")) {
            if (!EqualsIgnoreCase(value, "chunked")) {
                return false;
            }
            isChunked = true;
        } else if (EqualsIgnoreCase(name, "Expect") && EqualsIgnoreCase(value, "100-continue")) {
            awaitingBody.continueLineStart = at;
            awaitingBody.continueLineSize = lineEnd + kLineEnd.size() - at;
        }
        at = lineEnd + kLineEnd.size();
    }
    return true;
}

RequestExtent RequestMeter::MeasureChunks(std::string_view bytes) {
    while (trailerStart == 0) {
        const std::size_t lineEnd = FindLineEnd(bytes, chunkAt);
        if (LineReach(bytes, lineEnd) - chunkAt > kMaxChunkLineBytes) {
            return Unframed(bytes);
        }
        if (lineEnd == bytes.npos) {
            return awaitingBody;
        }
        const std::string_view line = bytes.substr(chunkAt, lineEnd - chunkAt);
        const auto size = ParseSize(Trimmed(line.substr(0, line.find(';'))), 16);
        if (!size || *size > maxBodyBytes - chunkedBytes) {
            return Unframed(bytes);
        }
        const std::size_t dataStart = lineEnd + kLineEnd.size();
        if (*size == 0) {
            trailerStart = chunkAt = dataStart;
            break;
        }
        if (bytes.size() - dataStart < *size + kLineEnd.size()) {
            return awaitingBody;
        }
        if (bytes.substr(dataStart + *size, kLineEnd.size()) != kLineEnd) {
            return Unframed(bytes);
        }
        chunkedBytes += *size;
        chunkAt = dataStart + *size + kLineEnd.size();
    }
    // The trailer's lines, up to an empty one.
    for (;;) {
        const std::size_t lineEnd = FindLineEnd(bytes, chunkAt);
        if (LineReach(bytes, lineEnd) - trailerStart > kMaxHeaderBytes) {
            return Unframed(bytes);
        }
        if (lineEnd == bytes.npos) {
            return awaitingBody;
        }
        if (lineEnd == chunkAt) {
            return {.size = chunkAt + kLineEnd.size()};
        }
        chunkAt = lineEnd + kLineEnd.size();
    }
}

std::size_t RequestMeter::FindLineEnd(std::string_view bytes, std::size_t lineStart) {
    const std::size_t end = bytes.find(kLineEnd, std::max(lineStart, searched - std::min<std::size_t>(searched, 1)));
    searched = end == bytes.npos ? bytes.size() : 0;
    return end;
}

}  // namespace asteron::server

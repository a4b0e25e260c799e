#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace asteron::server {

/// How much of a connection's bytes its first request takes, as its header tells.
struct RequestExtent {
    /// The request's bytes, header and body; 0 while more must arrive.
    std::size_t size = 0;
    /// False when the end cannot be told (a header or body too long, a length that does not read, a line that ends
    /// without its carriage return): the request is then answered as it stands, with the error that fits, and its
    /// connection closed.
    bool isFramed = true;
    /// While only the body is awaited, the header's "Expect: 100-continue" line, which the client waits on.
    std::size_t continueLineStart = 0;
    std::size_t continueLineSize = 0;
};

/// Reads where the first HTTP request of a connection ends, after its header, its `Content-Length` or its last chunk,
/// as its bytes arrive, each look going on from where the last one stopped so that a request sent in pieces is read
/// once.
class RequestMeter {
public:
    explicit RequestMeter(std::size_t maxBodyBytes) : maxBodyBytes(maxBodyBytes) {}

    /// `bytes` holds what the last look was given, and perhaps more.
    RequestExtent Measure(std::string_view bytes);

private:
    /// Takes the framing from the header's fields; false when they give none that can be trusted.
    bool ReadFields(std::string_view bytes, std::size_t headerEnd);
    RequestExtent MeasureChunks(std::string_view bytes);
    /// Where the line that starts at `lineStart` ends, looking only at the bytes not looked at before; npos while
    /// it has not arrived whole.
    std::size_t FindLineEnd(std::string_view bytes, std::size_t lineStart);

    std::size_t maxBodyBytes;
    /// How far the end of the header, or of the current line, has been looked for in vain.
    std::size_t searched = 0;
    /// 0 while the header has not arrived whole.
    std::size_t bodyStart = 0;
    std::optional<std::size_t> length;
    bool isChunked = false;
    /// What a look gives while the body is awaited.
    RequestExtent awaitingBody;
    /// Where the next chunk, or trailer line, starts; the chunks' bytes before it.
    std::size_t chunkAt = 0;
    std::size_t chunkedBytes = 0;
    /// 0 until the last chunk has arrived.
    std::size_t trailerStart = 0;
};

}  // namespace asteron::server

#pragma once

#include <cstddef>
#include <string_view>

namespace asteron::server {

/// How much of a connection's bytes its first request takes, as its header tells.
struct RequestExtent {
    /// The request's bytes, header and body; 0 while more must arrive.
    std::size_t size = 0;
    /// False when the end cannot be told (a header or body too long, a length that does not read): the request is then
    /// answered as it stands, with the error that fits, and its connection closed.
    bool isFramed = true;
    /// While only the body is awaited, the header's "Expect: 100-continue" line, which the client waits on.
    std::size_t continueLineStart = 0;
    std::size_t continueLineSize = 0;
};

/// Reads where the first HTTP request in `bytes` ends: after its header, its `Content-Length` or its last chunk.
RequestExtent MeasureRequest(std::string_view bytes, std::size_t maxBodyBytes);

}  // namespace asteron::server

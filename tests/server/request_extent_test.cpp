/*
 * Checks how RequestMeter finds the end of an HTTP request in bytes that may be incomplete or run
 * into the next request. One table of requests is measured twice, at once and byte by byte, and
 * both ways must agree on the framing. Further tests compare the processor time of many small
 * pieces with that of one, and look at the line that asks for leave to send the body. A meter
 * keeps its place between calls, so one meter serves one request and is given the same bytes from
 * the start, only more of them.
 */
#include "server/http/request_extent.h"

#include <chrono>
#include <ctime>

#include <gmock/gmock.h>

namespace asteron::server {
namespace {

constexpr std::size_t kMaxBody = 100;

/// A request whose end cannot be told is taken as it stands.
constexpr std::size_t kAll = SIZE_MAX;

// A size of 0 means that more bytes must arrive, kAll that the request cannot be framed, and any
// other value is the length of the first request in the bytes.
struct Case {
    const char* what;
    std::string bytes;
    std::size_t size;
};

std::vector<Case> Cases() {
    const std::string get = "GET /BuildVersion.txt HTTP/1.1\r\nHost: a\r\n\r\n";
    // The small letters and the double space, like the capital in Chunked below, check that
    // neither case nor extra blanks matter.
    const std::string post = "POST /p HTTP/1.1\r\ncontent-length:  5\r\n\r\n";
    const std::string chunked = "POST /p HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n";
    const std::string oversized = "POST /p HTTP/1.1\r\nContent-Length: 101\r\n\r\n";
    // Sizes are counted by hand. In the chunks that look like the end, 5 is the length of the data
    // 0, CR, LF, CR, LF, so the whole is 3 + 5 + 2 for that chunk and 3 + 2 for the last: 15. The
    // trailer case is 3 + 3 + 3 + 6 + 2 = 17. Chunk sizes are hexadecimal, so 65 means 101, one
    // over the limit.
    return {
        {"a header in part", get.substr(0, get.size() - 1), 0},
        {"a header without fields", "GET / HTTP/1.1\r\n\r\n", 18},
        {"a request and the start of the next", get + "GET", get.size()},
        {"a body in part", post + "abcd", 0},
        {"a whole body, and more", post + "abcdeGET", post.size() + 5},
        {"chunks in part", chunked + "3;x=y\r\nabc\r\n", 0},
        {"chunks whose data looks like the end", chunked + "5\r\n0\r\n\r\n\r\n0\r\n\r\n", chunked.size() + 15},
        {"chunks and a trailer", chunked + "1\r\na\r\n0\r\nT: v\r\n\r\nGET", chunked.size() + 17},
        {"a trailer in part", chunked + "0\r\nT: v\r\n", 0},
        {"a length that does not read", "POST /p HTTP/1.1\r\nContent-Length: 5x\r\n\r\n", kAll},
        {"two lengths that differ", "POST /p HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", kAll},
        {"a body over the limit, at its header", oversized + "ab", kAll},
        {"chunks over the limit", chunked + "65\r\n", kAll},
        {"a chunk size that does not read", chunked + "g\r\n", kAll},
        {"a chunk without its line end", chunked + "1\r\nab\r\n", kAll},
        {"a chunk line too long to wait for", chunked + "1;" + std::string(1100, 'x') + "\r\na\r\n0\r\n\r\n", kAll},
        {"a trailer too long to wait for", chunked + "0\r\nT: " + std::string(70'000, 'v') + "\r\n\r\n", kAll},
        {"an encoding other than chunks", "POST /p HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", kAll},
        {"a header that never ends", "GET /" + std::string(70'000, 'a'), kAll},
        // The library would end the header, or a field, at the line feed.
        {"a header that ends in a line feed alone", "GET / HTTP/1.1\r\nX: a\n\r\n", kAll},
        {"a length after a line feed alone", "POST /p HTTP/1.1\r\nX: a\nContent-Length: 2\r\n\r\nab", kAll},
    };
}

TEST(RequestExtent, EndsAfterTheHeaderTheLengthOrTheLastChunk) {
    for (const Case& test : Cases()) {
        const RequestExtent extent = RequestMeter(kMaxBody).Measure(test.bytes);
        EXPECT_EQ(extent.size, test.size == kAll ? test.bytes.size() : test.size) << test.what;
        // A request that is still incomplete counts as framed; only one whose end cannot be told
        // does not.
        EXPECT_EQ(extent.isFramed, test.size != kAll) << test.what;
    }
}

TEST(RequestExtent, ReadsTheSameWhenTheBytesArriveOneAtATime) {
    for (const Case& test : Cases()) {
        RequestMeter meter(kMaxBody);
        RequestExtent extent;
        std::size_t arrived = 0;
        // Relies on a new extent having size 0, the answer for a request that is not complete.
        // Requests that never complete leave the loop when their bytes run out.
        while (extent.size == 0 && arrived < test.bytes.size()) {
            extent = meter.Measure(std::string_view(test.bytes).substr(0, ++arrived));
        }
        // A request that cannot be framed is taken as soon as that shows.
        EXPECT_EQ(extent.size, test.size == kAll ? arrived : test.size) << test.what;
        EXPECT_EQ(extent.isFramed, test.size != kAll) << test.what;
    }
}

// Processor time of this thread alone, so that other work on the machine does not distort the
// comparison.
std::chrono::nanoseconds ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

TEST(RequestExtent, ReadsARequestThatArrivesInManyPiecesOnce) {
    constexpr std::size_t kBody = 1 << 20;
    constexpr std::size_t kPiece = 4 << 10;
    std::string bytes = "POST /p HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Six bytes on the wire carry one byte of data, which gives the meter many chunks to walk
    // through and keeps the body below its limit.
    while (bytes.size() < kBody) {
        bytes += "1\r\na\r\n";
    }
    bytes += "0\r\n\r\n";

    const auto start = ThreadTime();
    ASSERT_EQ(RequestMeter(kBody).Measure(bytes).size, bytes.size());
    const auto whole = ThreadTime() - start;

    RequestMeter meter(kBody);
    // About 256 pieces. Starting over for each would read half the body on average, or some 128
    // times the whole. The last bytes are held back until after the loop, so each step must still
    // answer 0.
    for (std::size_t arrived = kPiece; arrived < bytes.size(); arrived += kPiece) {
        ASSERT_EQ(meter.Measure(std::string_view(bytes).substr(0, arrived)).size, 0);
    }
    ASSERT_EQ(meter.Measure(bytes).size, bytes.size());
    // Reading it again for each piece would take some hundred times as long.
    EXPECT_LT(ThreadTime() - start - whole, 5 * whole + std::chrono::milliseconds(50));
}

TEST(RequestExtent, PointsAtTheContinueLineOnlyWhileTheBodyIsAwaited) {
    const std::string start = "POST /p HTTP/1.1\r\nContent-Length: 2\r\n";
    const std::string line = "expect: 100-Continue\r\n";
    const std::string header = start + line + "\r\n";

    const RequestExtent waiting = RequestMeter(kMaxBody).Measure(header + "a");
    EXPECT_EQ(waiting.size, 0);
    // The extent gives an offset and a size within the request, and the size includes the line
    // end, so that the line can be cut out whole.
    EXPECT_EQ(header.substr(waiting.continueLineStart, waiting.continueLineSize), line);
    EXPECT_EQ(RequestMeter(kMaxBody).Measure(header + "ab").continueLineSize, 0);
    // The body is awaited here as well, but this expectation is not the one for a continue answer.
    EXPECT_EQ(RequestMeter(kMaxBody).Measure(start + "Expect: other\r\n\r\n").continueLineSize, 0);
}

}  // namespace
}  // namespace asteron::server

/*
 * Checks the listener's decisions about room as plain functions over values, with no socket
 * opened. ChooseToMakeRoom picks which open connection gives its place to a new one, MayRead says
 * whether a request may take more bytes while much is held, and MakesNoProgress says whether a
 * client has moved too little. Each test walks a table of rows, so a new rule is covered by adding
 * a row.
 */
#include "server/http/connection_choice.h"

#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <poll.h>

namespace asteron::server::listener {
namespace {

// What a poll sees on a loopback socket, as the registry asks for it.
constexpr short kWritable = POLLOUT;
// Bytes wait to be read and the peer has closed nothing, so the next step is the listener's.
constexpr short kUnread = POLLIN | POLLOUT;
// POLLRDHUP tells that the peer closed its sending side. POLLIN comes with it because a read would
// return at once, with the end of the stream.
constexpr short kHungUp = POLLIN | POLLOUT | POLLRDHUP;
// Has no POLLRDHUP, so a reset has to be recognised by POLLHUP or POLLERR.
constexpr short kReset = POLLIN | POLLOUT | POLLHUP | POLLERR;
/// A reader's socket whose buffers are full.
constexpr short kFull = 0;

// A client that has the turn while nothing of it waits in the socket, so the wait is its own. A
// smaller `heardSince` means silent for longer.
Standing Silent(std::uint64_t heardSince) {
    return {.turn = Turn::Client, .heardSince = heardSince, .polled = kWritable};
}

// `chosen` is an index into `open`, or nullopt when no connection may be dropped. Several texts in
// `what` read on from the row before, so the order of the rows matters to a reader.
struct RoomCase {
    const char* what;
    std::vector<Standing> open;
    std::optional<std::size_t> chosen;
};

// The first row shows that rank comes before age: the client at index 1 has hung up and goes,
// though it was heard at 9, after the silent one at 2 and the unread one at 1. Age decides only
// within a rank, as with silent ones heard at 5, 2 and 7, where index 1 goes. A connection with a
// worker or with `isKept` set is passed over even when it has hung up.
TEST(ConnectionChoice, ANewConnectionTakesThePlaceOfTheGoneThenTheLongestSilentThenTheUnreadThenTheWhole) {
    const RoomCase cases[] = {
        {"a client that has gone, before older silent and unread ones",
         {Silent(2), {.turn = Turn::Client, .heardSince = 9, .polled = kHungUp}, {.heardSince = 1, .polled = kUnread}},
         1},
        {"a reader that has reset its connection",
         {Silent(2), {.turn = Turn::Reader, .heardSince = 9, .polled = kReset}},
         1},
        {"a whole request whose client closed its sending side behind it has not gone",
         {{.turn = Turn::Queued, .heardSince = 1, .polled = kHungUp}, Silent(9)},
         1},
        {"the one silent longest", {Silent(5), Silent(2), Silent(7)}, 1},
        {"a reader that takes nothing is silent too",
         {Silent(5), {.turn = Turn::Reader, .heardSince = 3, .polled = kFull, .unsent = 1}},
         1},
        {"though the system has made room in its socket, whose answer still waits to be sent",
         {Silent(5), {.turn = Turn::Reader, .heardSince = 3, .polled = kWritable, .unsent = 1}},
         1},
        {"a reader that has taken nothing for the idle limit goes before the silent, though heard after them",
         {Silent(5), Silent(7), {.turn = Turn::Reader, .heardSince = 9, .unsent = 1, .hasTakenNothingLately = true}},
         2},
        {"but after a client that has gone",
         {{.turn = Turn::Reader, .heardSince = 1, .unsent = 1, .hasTakenNothingLately = true},
          {.turn = Turn::Client, .heardSince = 9, .polled = kHungUp}},
         1},
        {"and only while what was sent it waits in the system",
         {Silent(5), {.turn = Turn::Reader, .heardSince = 9, .polled = kUnread, .hasTakenNothingLately = true}},
         0},
        {"bytes that the listener has not read are its own wait",
         {{.turn = Turn::Client, .heardSince = 1, .polled = kUnread}, Silent(9)},
         1},
        {"and though it has sent more, which the listener reads only after the answer",
         {{.turn = Turn::Reader, .heardSince = 3, .polled = kUnread, .unsent = 1}, Silent(9)},
         0},
        {"a reader that has taken all that was sent waits for the listener",
         {{.turn = Turn::Reader, .heardSince = 1, .polled = kUnread}, Silent(9)},
         1},
        {"a connection that the listener handles, or that waits to read, is not silent",
         {{.turn = Turn::Listener, .heardSince = 1, .polled = kWritable}, Silent(9)},
         1},
        {"a whole request is not silent", {{.turn = Turn::Queued, .heardSince = 1, .polled = kWritable}, Silent(9)}, 1},
        {"with none silent, the one heard longest ago",
         {{.turn = Turn::Listener, .heardSince = 5, .polled = kUnread},
          {.turn = Turn::Worker, .heardSince = 1},
          {.turn = Turn::Client, .heardSince = 3, .polled = kUnread}},
         2},
        {"a whole request goes after the ones that the listener has to handle, though heard before them",
         {{.turn = Turn::Queued, .heardSince = 1, .polled = kWritable},
          {.turn = Turn::Listener, .heardSince = 5, .polled = kUnread}},
         1},
        {"and when only whole requests are left, the one heard longest ago",
         {{.turn = Turn::Queued, .heardSince = 4, .polled = kWritable},
          {.turn = Turn::Worker, .heardSince = 1},
          {.turn = Turn::Queued, .heardSince = 2, .polled = kWritable}},
         2},
        {"never one that a worker has", {{.turn = Turn::Worker, .heardSince = 1, .polled = kHungUp}}, std::nullopt},
        {"nor one whose place is kept, though it is the one silent longest",
         {{.turn = Turn::Client, .heardSince = 2, .polled = kWritable, .isKept = true}, Silent(5)},
         1},
        {"so none while every place is kept",
         {{.turn = Turn::Client, .heardSince = 2, .polled = kHungUp, .isKept = true},
          {.turn = Turn::Reader, .heardSince = 1, .unsent = 1, .isKept = true},
          {.turn = Turn::Queued, .heardSince = 3, .polled = kWritable, .isKept = true}},
         std::nullopt},
    };
    for (const RoomCase& test : cases) {
        // An empty optional equals only another empty one, so choosing index 0 is never mistaken
        // for choosing none.
        EXPECT_EQ(ChooseToMakeRoom(test.open), test.chosen) << test.what;
    }
}

// Past the bound no new request is taken; one that has begun is read on to twice the bound.
TEST(ConnectionChoice, PastTheBoundOnlyARequestThatHasBegunIsReadOn) {
    // Both limits are inclusive: with 100 held a new request is still read and with 101 it is not,
    // while one that has begun is read at 200 and stops at 201.
    constexpr std::size_t kBound = 100;
    const struct {
        bool hasBegun;
        std::size_t held;
        bool mayRead;
    } cases[] = {
        {false, kBound, true},    {true, kBound, true},          {false, kBound + 1, false}, {true, kBound + 1, true},
        {true, 2 * kBound, true}, {true, 2 * kBound + 1, false}, {false, 2 * kBound, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(MayRead(test.hasBegun, test.held, kBound), test.mayRead) << test.hasBegun << " " << test.held;
    }
}

// Past the bound a client whose request is held makes progress with a TLS record in a second, or with all that its
// request lacks when that is less; a byte at a time is none.
TEST(ConnectionChoice, ARequestMakesProgressWithARecordOrWithAllThatItLacks) {
    constexpr std::size_t kRecord = kLeastProgress;
    // `lacks` is nullopt when it is not known how much is still to come; then only a full record
    // counts. Otherwise the smaller of a record and `lacks` is enough: 4 bytes of 5 are still, 5
    // of 5 are not. A request that lacks nothing is not still even with 0 moved.
    const struct {
        std::size_t moved;
        std::optional<std::size_t> lacks;
        bool isStill;
    } cases[] = {
        {0, std::nullopt, true},
        {1, std::nullopt, true},
        {kRecord - 1, std::nullopt, true},
        {kRecord, std::nullopt, false},
        {kRecord - 1, 1 << 20, true},
        {kRecord, 1 << 20, false},
        {4, 5, true},
        {5, 5, false},
        {0, 0, false},
    };
    for (const auto& test : cases) {
        // For an unknown length the message shows the largest std::size_t, which -1 becomes in the
        // conversion.
        EXPECT_EQ(MakesNoProgress(test.moved, test.lacks), test.isStill)
            << test.moved << " " << test.lacks.value_or(-1);
    }
}

}  // namespace
}  // namespace asteron::server::listener

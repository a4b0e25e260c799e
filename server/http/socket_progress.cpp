// Apart from the listener's other sources: the system's header of TCP, which tells what a client has acknowledged,
// clashes with the C library's, which Asio brings in.

#include <cstddef>

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "server/http/connection_choice.h"

namespace asteron::server::listener {

std::uint64_t Acknowledged(int socket) {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 ||
        size < offsetof(tcp_info, tcpi_bytes_acked) + sizeof info.tcpi_bytes_acked) {
        return 0;
    }
    return info.tcpi_bytes_acked;
}

}  // namespace asteron::server::listener

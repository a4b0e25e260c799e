#pragma once

#include <memory>
#include <optional>

#include "engine/web/direct_transport.h"
#include "server/local_server.h"

namespace asteron::play {

struct Options;

/// The local server in the place of the network, for as long as this lives.
class Backend {
public:
    explicit Backend(const Options& options);
    ~Backend();

    /// Made at first use, so that a play which only looks at a layout does not pay for it.
    server::LocalServer& Server();

    void SetCondition(NetCondition condition) { transport->SetCondition(condition); }

    /// The table bundles that this run has fetched, the version list aside.
    int Downloads() const { return downloads; }
    /// The wall-clock seconds that the server has worked. Here that is inside a frame; in the game it has a thread.
    double ServerSeconds() const { return serverSeconds; }

private:
    WebAnswer Handle(const std::string& path, const std::optional<std::string>& form);

    server::ServerOptions serverOptions;
    std::optional<server::LocalServer> local;
    std::shared_ptr<DirectTransport> transport;
    int downloads = 0;
    double serverSeconds = 0;
};

}  // namespace asteron::play

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "base/random.h"
#include "core/protocol/transport_cipher.h"
#include "server/server_options.h"
#include "server/storage/database.h"

namespace asteron {
class DataStore;
class Json;
}  // namespace asteron

namespace asteron::server {

struct Batch;
class Context;

/// Answers the client's batches. A batch is one transaction: a stopping error code undoes all of it, since the client
/// then drops the whole answer. A repeat of a player's latest batch gets its first answer again and changes nothing,
/// but that a login in it starts a new session: the save file keeps no session id.
class GameServer {
public:
    GameServer(const ServerOptions& options, const DataStore& tables);

    /// Throws a `FileError` for a save that a server in this folder could not keep: the folder cannot be written, or
    /// the save file, or a journal that a kill left beside it, does not open for writing.
    static void CheckSave(const std::filesystem::path& folder);

    /// Takes a posted form and gives the encrypted answer.
    std::string Answer(std::string_view form);

    /// Takes the store's notice that a member has paid for a product: a form of the member's "pid", the platform
    /// "token" that its account is bound to, the store's "product_id" and its "order_id". The account then holds the
    /// product until the client collects it. Empty when taken, else the refusal's code. A refused notice holds
    /// nothing. The verdict on an order, held or refused, is kept once the notice has passed the account's token, and
    /// the order told again gets the same answer.
    std::string TakeStoreNotice(std::string_view form);

    /// Runs `edit` on an account like an action of its own.
    void Edit(const std::string& pid, const std::function<void(Context&)>& edit);

private:
    std::string Answer(const Batch& batch);
    /// The kept answer of the latest batch, with a new session for each login in it.
    std::string Repeat(const std::string& pid, const std::string& kept, Database::Transaction& transaction);
    Json Respond(const Batch& batch, const Json& request);
    Json Act(Context& context, const Batch& batch, const Json& request);
    std::string Encode(const Json& responses) const;
    std::string FailAll(const Batch& batch, std::string_view code) const;

    ServerOptions options;
    const DataStore& tables;
    Database database;
    RandomSource random;
    TransportCipher requestCipher = TransportCipher::ForRequests();
    TransportCipher responseCipher = TransportCipher::ForResponses();
    /// A client that keeps sending what is refused gets a line for each cause, not one for each request.
    CountedWarnings refusals{"[server] refused a request for yet another reason"};
};

}  // namespace asteron::server

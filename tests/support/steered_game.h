/*
 * Puts a test between the played game and its local server, so that chosen actions fail while the
 * rest of their batch is really served. Requests go through Answer, which opens the encrypted
 * form, holds back the actions named in refusals, sends the others on through Forward and joins
 * both sets of answers into one encrypted reply. Edit changes the logged-in account on that same
 * server.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/protocol/transport_cipher.h"
#include "engine/web/direct_transport.h"
#include "net/batch_codec.h"
#include "net/net_connection.h"
#include "server/context.h"
#include "tests/support/played_game.h"
#include "tools/play/backend.h"

namespace asteron {

/// A played game whose test arranges the server's side, and has single actions refused.
class SteeredGame : public PlayedGame {
protected:
    /// A code that fails its own request and lets the rest of the batch through.
    static constexpr auto kMildRefusal = "ERROR_BUSY";

    explicit SteeredGame(std::string account) : PlayedGame(std::move(account)) {
        // Comes after the base has built the player, because Answer finds the server through it.
        Web::SetTransport(std::make_shared<DirectTransport>(std::bind_front(&SteeredGame::Answer, this)));
    }

    void Edit(const std::function<void(server::Context&)>& edit) { Server().Edit(NetConnection::playerId, edit); }

    /// The error code for each action that is not to reach the server.
    std::map<std::string, std::string> refusals;

private:
    server::LocalServer& Server() { return player.GetBackend().Server(); }

    WebAnswer Answer(const std::string& path, const std::optional<std::string>& form) {
        // With nothing to refuse, the form goes on unopened and the server's own status is kept.
        if (!form || refusals.empty()) {
            const auto answer = Server().Handle(form ? "POST" : "GET", path, form.value_or(""));
            return {answer.status, answer.body};
        }
        std::map<std::string, std::string> fields;
        // Splits before decoding, so that an encoded & or = inside a value does not cut it.
        for (const std::string& field : Split(*form, '&')) {
            fields[Split(field, '=').at(0)] = UrlDecode(Split(field, '=').at(1));
        }
        const Json bodies = Json::Parse(TransportCipher::ForRequests().DecryptData(fields.at("requests")).value());
        // A form without sid passes with an empty one, while a missing pid or idx throws.
        BatchEnvelope passed{Json::Array(), fields.at("pid"), fields.at("idx"), fields["sid"]};
        Json refused = Json::Array();
        for (Json body : bodies.Items()) {
            if (const auto refusal = refusals.find(body["api"].AsString()); refusal != refusals.end()) {
                refused.Add(body.Set("result", "false").Set("error_code", refusal->second));
            } else {
                passed.bodies.Add(body);
            }
        }
        // Refusals follow the served answers: if B of A, B and C is refused, its answer comes
        // last.
        Json answers = Forward(path, passed);
        for (const Json& refusal : refused.Items()) {
            answers.Add(refusal);
        }
        return {.body = TransportCipher::ForResponses().EncryptData(Json::Object({{"responses", answers}}).Dump())};
    }

    Json Forward(const std::string& path, const BatchEnvelope& batch) {
        // When every action was refused, the server gets no call and does not see this batch's
        // idx.
        if (batch.bodies.IsEmpty()) {
            return Json::Array();
        }
        const std::string body = Server().Handle("POST", path, EncodeBatch(batch)).body;
        return Json::Parse(TransportCipher::ForResponses().DecryptData(body).value())["responses"];
    }
};

}  // namespace asteron

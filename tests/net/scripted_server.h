#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/ordered_map.h"
#include "base/strings.h"
#include "core/protocol/transport_cipher.h"
#include "engine/scenes.h"
#include "engine/web/direct_transport.h"
#include "net/net_connection.h"
#include "tests/support/frames.h"

namespace asteron {

/// A scene with a loading indicator, and a game server whose answers each test writes.
class ScriptedServerTest : public testing::Test {
protected:
    struct Batch {
        OrderedMap<std::string, std::string> form;
        Json bodies;
        double time = 0;
    };

    ScriptedServerTest() {
        Web::SetTransport(transport);
        NetConnection::Init();
        Node::Create("Canvas");
        Scenes::loaded("Test");
    }

    /// Runs long enough for a batch to leave and its answer to arrive.
    static void Exchange() { RunSeconds(0.2f); }

    /// Changes the answer, in which every request has succeeded, before it leaves.
    std::function<void(std::vector<Json>& elements)> edit;
    /// Takes the place of the whole HTTP body.
    std::optional<std::string> rawAnswer;

    std::vector<Batch> batches;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::shared_ptr<DirectTransport> transport = std::make_shared<DirectTransport>(
        [this](const std::string&, const std::optional<std::string>& form) { return Answer(form.value()); });

private:
    WebAnswer Answer(const std::string& form) {
        Batch& batch = batches.emplace_back(Batch{.time = Time::RealNow()});
        for (const std::string& field : Split(form, '&')) {
            const auto sides = Split(field, '=');
            batch.form[sides.at(0)] = UrlDecode(sides.at(1));
        }
        batch.bodies = Json::Parse(TransportCipher::ForRequests().DecryptData(batch.form.at("requests")).value());

        std::vector<Json> elements;
        for (const Json& body : batch.bodies.Items()) {
            if (!body.IsNull()) {
                elements.push_back(
                    Json::Object({{"client_key", body["client_key"]}, {"api", body["api"]}, {"result", "true"}}));
            }
        }
        if (edit) {
            edit(elements);
        }
        const Json answer = Json::Object({{"responses", Json::Array(elements)}});
        return {.body = rawAnswer.value_or(TransportCipher::ForResponses().EncryptData(answer.Dump()))};
    }

    Subscription onError = NetConnection::OnError.Subscribe([this](const auto& code) { errors.push_back(code); });
    Subscription onWarning = NetConnection::OnWarning.Subscribe([this](const auto& text) { warnings.push_back(text); });
};

}  // namespace asteron

/*
 * Replaces the current scene in two stages. `Load` just notes a name, a later call overriding an
 * earlier one, and `FinishLoading` does the exchange.
 */
#include "engine/scenes.h"

#include <optional>

#include "base/runs.h"
#include "engine/layout/prefab.h"
#include "engine/node.h"
#include "engine/tween/tween.h"

namespace asteron::Scenes {
namespace {

std::string current;
std::optional<std::string> requested;

[[maybe_unused]] const bool kForgottenAtRunEnd = (Runs::AtEnd([] {
                                                      current.clear();
                                                      requested.reset();
                                                      Tween::KillUntargeted();
                                                  }),
                                                  true);

/// One parent for all that leaves, so that everything is disabled before anything is destroyed.
void Unload() {
    const Ref<Node> leaving = Node::Create("Leaving");
    for (const Ref<Node>& node : Node::Root().Children()) {
        // The collecting node must not become its own child.
        if (node != leaving && !node->IsKeptAcrossScenes()) {
            node->SetParent(leaving);
        }
    }
    leaving->DestroyImmediate();
    Tween::KillUntargeted();
}

}  // namespace

Event<const std::string&> loaded;

void Load(std::string name) {
    requested = std::move(name);
}

bool IsLoading() {
    return requested.has_value();
}

const std::string& Current() {
    return current;
}

void FinishLoading() {
    if (!requested) {
        return;
    }
    // The request is cleared first, so a `Load` called while the new scene is being set up stays
    // for the next call.
    const std::string name = *std::exchange(requested, std::nullopt);
    Guarded([&] {
        // Read before the old scene goes: if this throws, the old nodes and the current name
        // remain.
        const Prefab layout = Prefab::Load("Scenes/" + name);
        Unload();
        // Set before the nodes are created, so that their code already sees the new name.
        current = name;
        layout.Instantiate();
        loaded(name);
    });
}

}  // namespace asteron::Scenes

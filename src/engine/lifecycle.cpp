/*
 * Runs the per-frame hooks and the delayed destruction. `Enlist` puts a component on the list of
 * each hook it wants, and the passes walk those lists, dropping what is gone or idle. Destructions
 * queue up until `FinishDestruction` runs them and then frees the buried objects.
 */
#include "engine/lifecycle.h"

#include <vector>

#include "engine/component.h"

namespace asteron {
namespace {

std::vector<Action> pendingDestructions;
auto& graveyard = *new std::vector<std::unique_ptr<Object>>;

}  // namespace

// `listing` picks the flags a component keeps for this hook; `isListed` stops it from being added
// twice.
struct Lifecycle::HookList {
    void Add(Component& component) {
        Component::Listing& state = component.*listing;
        if (state.isWanted && !state.isListed) {
            state.isListed = true;
            members.emplace_back(component);
        }
    }

    /// Runs the hook of those that have started; the ones added meanwhile wait for the next pass.
    void Run() {
        // By index and up to the old count, because a hook may enlist others and so make the
        // vector reallocate.
        for (size_t i = 0, count = members.size(); i < count; ++i) {
            Component* component = members[i].Get();
            if (component != nullptr && component->isRunning && !component->starts.isWanted) {
                component->RunHook(hook, hookName);
            }
        }
        DropIdle();
    }

    void DropIdle() {
        std::erase_if(members, [this](const Ref<Component>& member) {
            if (!member) {
                return true;
            }
            Component::Listing& state = (*member).*listing;
            // Clearing the flag lets a component that stops be enlisted again later, at the end of
            // the list.
            state.isListed = state.isWanted && member->isRunning;
            return !state.isListed;
        });
    }

    Component::Listing Component::* listing;
    void (Component::*hook)();
    const char* hookName;
    std::vector<Ref<Component>> members;
};

Lifecycle::HookList Lifecycle::starts{&Component::starts, &Component::Start, "Start"};
Lifecycle::HookList Lifecycle::fixedUpdates{&Component::fixedUpdates, &Component::FixedUpdate, "FixedUpdate"};
Lifecycle::HookList Lifecycle::updates{&Component::updates, &Component::Update, "Update"};
Lifecycle::HookList Lifecycle::lateUpdates{&Component::lateUpdates, &Component::LateUpdate, "LateUpdate"};

void Lifecycle::Enlist(Component& component) {
    for (HookList* list : {&starts, &fixedUpdates, &updates, &lateUpdates}) {
        list->Add(component);
    }
}

// What a `Start` creates or activates starts in the same pass, so nothing is ever drawn half built.
void Lifecycle::RunStarts() {
    // The size is read afresh on each round, which is how additions made by a `Start` are reached.
    for (size_t i = 0; i < starts.members.size(); ++i) {
        if (Component* component = starts.members[i].Get()) {
            component->starts.isListed = false;
            if (component->isRunning) {
                // Cleared before the hook, so that a `Start` which disables and enables its own
                // component does not run twice. A component that is not running keeps the flag and
                // can be enlisted again.
                component->starts.isWanted = false;
                component->RunHook(starts.hook, starts.hookName);
            }
        }
    }
    starts.members.clear();
}

void Lifecycle::RunFixedUpdates() {
    fixedUpdates.Run();
}

void Lifecycle::RunUpdates() {
    updates.Run();
}

void Lifecycle::RunLateUpdates() {
    lateUpdates.Run();
}

void Lifecycle::AtEndOfFrame(Action destruction) {
    pendingDestructions.push_back(std::move(destruction));
}

void Lifecycle::Bury(std::unique_ptr<Object> object) {
    graveyard.push_back(std::move(object));
}

void Lifecycle::FinishDestruction() {
    // A destruction may queue more. Taking the batch out first keeps the loop's vector untouched,
    // and the outer loop picks up the additions.
    while (!pendingDestructions.empty()) {
        for (const Action& destruction : std::exchange(pendingDestructions, {})) {
            destruction();
        }
    }
    // Swapped out first, so that a destructor that buries something adds to a fresh list and not
    // to the one being cleared.
    std::exchange(graveyard, {}).clear();
}

}  // namespace asteron

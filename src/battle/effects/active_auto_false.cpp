/*
 * Times a node from the moment it is enabled, switches it off, and on disabling hands it to its
 * pool or destroys it if so configured.
 */
#include "battle/effects/active_auto_false.h"

#include "engine/layout/describe.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {

DESCRIBE(ActiveAutoFalse) {
    PROPERTIES(lifeTime, isObjectPool, isDestroyException);
}

void ActiveAutoFalse::OnEnable() {
    StartRoutine(CoLive());
}

Routine ActiveAutoFalse::CoLive() {
    co_await Seconds(lifeTime);
    SetActive(false);
}

void ActiveAutoFalse::OnDisable() {
    if (!isObjectPool || !ObjectPoolContainer::IsInstance()) {
        return;
    }
    // The destroy branch needs isObjectPool as well; isDestroyException alone does nothing.
    if (const auto pools = ObjectPoolContainer::Instance(); pools->ContainsKey(node->Name())) {
        pools->Return(node);
    } else if (isDestroyException) {
        node->Destroy();
    }
}

}  // namespace asteron

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/format.h"
#include "base/log.h"
#include "companions/lab/ample_slot.h"
#include "engine/component.h"

namespace asteron {

class Json;
struct AmpleLabPacket;

/// The lab of the game scene. The server rolls its outcomes ahead; a change takes the next one at once, and waits in
/// the `PlayLedger` until a sync has told the server.
class AmpleLabManager : public Component {
    COMPONENT(AmpleLabManager, Component);

public:
    using Slots = std::vector<std::shared_ptr<AmpleSlot>>;

    /// Syringes for one change of one slot.
    static constexpr int CHANGE_COST = 1;
    static constexpr int SLOT_MAX_COUNT = 76;

    static inline Ref<AmpleLabManager> instance;

    /// Stores the player's row from the payload of "get_player_amplelist"; false when that has none.
    static bool StoreLab(const Json& payload);
    /// Whether a slot opens at exactly this stage id; false outside the game scene.
    static bool IsUnLockSlot(std::string_view stageLevel);
    /// From 0 for U, the best, to 4 for C; the largest integer for anything else.
    static int GetGrade(std::string_view grade);
    static Color GetColor(std::string_view grade);

    /// Sends the waiting changes and reads the lab anew; `onAction` runs only when that succeeds.
    void OnSend_R_AMPLELAB_LOAD(bool isWait, bool isShotLoading, Action onAction);

    /// In index order.
    Slots ChangeableSlots() const;
    /// Pays for the next pre-rolled outcome and puts it into the slot. When the list is used up it costs nothing and
    /// answers false. Never call it while a sync is under way: the answer would drop the entry unsent.
    bool ChangeSlot(AmpleSlot& slot);
    /// A waiting change of the same slot is overwritten in its place.
    static void AddAmplePacket(const AmpleLabPacket& packet);
    static void SetLastChangeIdx(int index);

    /// As of the last load; none and empty before the first.
    Row<PlayerAmpleInfoData> pAmpleInfoData;
    Slots lstAmpleSlot;

private:
    void Start() override { instance = this; }
    Routine CoAmpleLoad(bool isWait, bool isShotLoading, Action onAction);
    bool TakeLab(const Json& payload);
};

namespace AmpleLab::Log {

template <class... Args>
void Output(std::string_view format, const Args&... args) {
    asteron::Log::Info("{0} {1}", "<color=cyan>[AmpleLab]</color> ", Format(format, args...));
}

}  // namespace AmpleLab::Log
}  // namespace asteron

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/big_integer.h"
#include "base/ordered_map.h"
#include "engine/component.h"
#include "quests/jobs/quest_info.h"

namespace asteron {

class GetGoldView;

/// Runs the part-time jobs, which earn gold on their own while the game scene runs. What they have earned waits in the
/// `PlayLedger` until the server acknowledges it.
class QuestManager : public Component {
    COMPONENT(QuestManager, Component);

public:
    /// None outside the game scene.
    static inline Ref<QuestManager> instance;

    /// The id of the stage whose clear opens the jobs.
    static inline int unLockLv = 0;
    /// The percentage by which the relics shorten every cycle.
    static inline float reduceTimeRate = 0;

    /// Reads `reduceTimeRate` anew, after the relics have changed.
    static void Refresh();
    /// Lights the HUD button's dot when the albacoin pays for a level somewhere.
    static void RefreshNoti();

    /// Null for an unknown job, and outside the game scene.
    static std::shared_ptr<QuestInfo> GetQuestInfo(const std::string& questTID);
    /// The job that must be mastered before this one; null for the first.
    static std::shared_ptr<QuestInfo> GetBeforeQuestInfo(const QuestInfo& quest);
    static bool IsEnableUnLock(const QuestInfo& quest);

    /// Redraws every row of the open popup.
    void RefreshAll();

    /// Books one cycle's gold for the next sync and lets it float up from the HUD button.
    void EarnGold(const BigInteger& earnGoldValue);

    OrderedMap<std::string, std::shared_ptr<QuestInfo>> questDic;

private:
    void Awake() override;
    Routine CoCycle(std::shared_ptr<QuestInfo> quest);
    void Pay(const QuestInfo& quest);

    std::vector<Ref<GetGoldView>> getGoldViews;
    Ref<Node> goNoti;
};

}  // namespace asteron

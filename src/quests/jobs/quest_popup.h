#pragma once

#include <vector>

#include "engine/layout/prefab.h"
#include "ui/popups/side_base_popup.h"

namespace asteron {

class QuestView;
class Text;

/// The list of part-time jobs, where albacoin unlocks and levels them.
class QuestPopup : public SideBasePopup {
    COMPONENT(QuestPopup, SideBasePopup);

public:
    using SideBasePopup::Init;

    /// Slides in and builds a row for each job.
    void Init();

    void RefreshAlbaCoin();
    /// The gold that all jobs earn in a second and in a day.
    void RefreshSimulationEarnGold();
    /// The upgrade button of every row.
    void RefreshUpgradeInfoAll();
    void Close() override;

private:
    void InitData();

    std::vector<Ref<QuestView>> questUIInfoList;
    Prefab defaultQuestView;
    Ref<Node> questViewParentTr;
    Ref<Text> earnGoldPerSecondText;
    Ref<Text> maxEarnGoldDayText;
    Ref<Text> albaCoinText;
};

}  // namespace asteron

#pragma once

#include "ui/popups/base_popup.h"

namespace asteron {

/// The menu of the rush tower, the gold land and the deal rank. It stays under the lobby that it opens.
class DungeonSelectPopup : public BasePopup {
    COMPONENT(DungeonSelectPopup, BasePopup);

public:
    static Ref<DungeonSelectPopup> Open();

    void OnRushTowerClick();
    void OnGoldLandClick();
    void OnDealRankClick();
    void Close() override;
};

}  // namespace asteron

#pragma once

#include "core/store/row.h"
#include "engine/layout/prefab.h"
#include "ui/popups/base_popup.h"

namespace asteron {

struct PlayerCharacterData;

/// An unfilled card page for each owned card of a hero. No screen opens it.
class CardPopup : public BasePopup {
    COMPONENT(CardPopup, BasePopup);

public:
    using BasePopup::Init;
    void Init(const Row<PlayerCharacterData>& hero);
    void Refresh() {}

private:
    Prefab defaultUpgradeBuffCardTabView;
    Ref<Node> rootTr;
};

}  // namespace asteron

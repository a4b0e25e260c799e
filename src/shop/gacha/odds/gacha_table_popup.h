#pragma once

#include "core/schema/enums.h"
#include "engine/layout/prefab.h"
#include "shop/gacha/odds/odds_lines.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class GachaTableInfo;
class Text;

/// The odds of one kind of gacha.
class GachaTablePopup : public BasePopup {
    COMPONENT(GachaTablePopup, BasePopup);

public:
    static Ref<GachaTablePopup> Open(E::ItemType gachaType);

private:
    void Apply(E::ItemType gachaType);
    void AddRows(const Prefab& rowPrefab, const std::vector<Gacha::OddsLine>& lines);

    Ref<Node> listRoot;
    Ref<GachaTableInfo> equipHeader;
    Ref<Node> equipInfo;
    Ref<Text> relicText;
    Prefab equipRowPrefab;
    /// A name and its chance, for chips and pets.
    Prefab pairRowPrefab;
};

}  // namespace asteron

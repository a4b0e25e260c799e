#pragma once

#include <functional>
#include <vector>

#include "core/schema/records/items.h"
#include "core/store/row.h"
#include "engine/layout/prefab.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class CharEquipGachaItemView;
class Image;
class PageScroller;
struct CharacterEquipData;

/// The draw of exclusive equipment: first a carousel to pick from, then the reveal of what the server gave.
class CharEquipGachaPopup : public BasePopup {
    COMPONENT(CharEquipGachaPopup, BasePopup);

public:
    static Ref<CharEquipGachaPopup> Open();

    /// Shows the results in the open popup and answers it; none when it has been closed.
    static Ref<CharEquipGachaPopup> Confirm(const std::vector<S::DropStruct>& rewards);

    /// The draw button, with the item in front.
    std::function<void(const Row<CharacterEquipData>&)> onGacha;

private:
    using Cards = std::vector<Ref<CharEquipGachaItemView>>;

    void OnDisable() override;
    void Apply();
    void Apply(const std::vector<S::DropStruct>& rewards);
    void UpdateItem();
    void GoToCenter();
    void OnGachaClick();
    void OnNext();
    void OnPrev();
    Routine CoConfirm(Cards results);
    void EndSubAudio();

    Ref<PageScroller> snapScroll;
    Prefab goPrefab;
    /// The choosing view and the result view.
    Ref<Node> goPrev;
    Ref<Node> goResult;
    Ref<Node> goRoot;
    Ref<Node> goConfirmBg;
    Ref<Image> flash;

    std::vector<Row<CharacterEquipData>> list;
    bool isRevealing = false;
};

}  // namespace asteron

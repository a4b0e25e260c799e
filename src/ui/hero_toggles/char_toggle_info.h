#pragma once

#include <functional>

#include "ui/hero_toggles/hero_order.h"
#include "ui/widgets/toggle_info.h"

namespace asteron {

/// A hero's button in a list of hero families.
class CharToggleInfo : public ToggleInfo<Upgrade::CharacterType> {
    COMPONENT(CharToggleInfo, ToggleView);

public:
    /// Takes on a family: the key, the row and the label.
    void SetHero(const Row<CharacterData>& hero);
    /// Loads the four backgrounds of its family.
    void SettingImages();

    void Refresh(bool isSelect);
    void UpdateNoti();
    /// Hides the backgrounds and the label.
    void Reset();

    void Enter() override;
    void Exit() override;

    Ref<Node> lockObj;
    Ref<Image> onBgImg;
    Ref<Image> teamBgImg;
    Ref<Image> lockBgImg;
    Ref<Image> unLockBgImg;
    Ref<Node> notiObj;
    /// Whether that hero shows its red dot.
    std::function<bool(const Row<CharacterData>&)> onRefreshNoti;
    std::function<void(Upgrade::CharacterType)> onEnterToggleInfo;
    Row<CharacterData> charData;
};

}  // namespace asteron

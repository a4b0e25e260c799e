#pragma once

#include <string>

#include "modes/solo/solo_scene_ui.h"

namespace asteron {

class SpriteRenderer;

/// The view of the scene "GoldLand": the shared solo scene with the buff of the run, on one of three island shores.
class GoldLandSceneUI : public SoloSceneUI {
    COMPONENT(GoldLandSceneUI, SoloSceneUI);

public:
    static inline Ref<GoldLandSceneUI> instance;

    static constexpr int kBackgroundCount = 3;

    void SetTextGoldBuff(const std::string& text);

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<Text> goldBuffText;
    Ref<SpriteRenderer> backgroundRenderer;
};

}  // namespace asteron

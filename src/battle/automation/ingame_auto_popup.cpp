/*
 * Shows four stored auto-play switches in a side popup and flips them on a click. The stored
 * setting leads: a flip writes it, the image is redrawn from it, and the click handler copies the
 * result into the matching flag of `GameManager`. The draws in `Init` drop that result, so they
 * change no flag.
 */
#include "app/game/game_manager.h"
#include "battle/automation/auto_setting.h"
#include "engine/canvas/scroll_view.h"
#include "engine/graphics/image.h"
#include "engine/layout/describe.h"
#include "quests/main_quest/main_quest_manager.h"
#include "ui/atlas_container.h"
#include "ui/popups/side_base_popup.h"

namespace asteron {
namespace {

/// Answers whether it is on.
bool Draw(const AutoSetting& setting, const Ref<Image>& switchImage) {
    const bool isOn = setting.IsOn();
    switchImage->SetSprite(AtlasContainer::GetSprite(E::AtlasType::UI, isOn ? "switch_on" : "switch_off"));
    return isOn;
}

// Draws from the value it has just stored, so that store, image and answer agree. With nothing
// stored, `kPotionAuto` falls back to "on", and its first flip therefore stores "off".
bool Flip(const AutoSetting& setting, const Ref<Image>& switchImage) {
    setting.Set(!setting.IsOn());
    return Draw(setting, switchImage);
}

}  // namespace

/// The four switches by which the stage plays itself.
class IngameAutoPopup : public SideBasePopup {
    COMPONENT(IngameAutoPopup, SideBasePopup);

public:
    using BasePopup::Init;

    void Init(const std::string& id) override {
        BasePopup::Init(id);
        OnEnter();
        scrollRect->SetNormalizedPosition(0);
        Draw(kSkillAuto, skillAutoOnOffImage);
        Draw(kBossAuto, bossAutoOnOffImage);
        Draw(kPotionAuto, potionAutoOnOffImage);
        Draw(kFeverAuto, feverAutoOnOffImage);
    }

    void Close() override { OnExit(); }

    void OnSkillAutoClick() { GameManager::instance->isSkillAuto = Flip(kSkillAuto, skillAutoOnOffImage); }
    void OnBossAutoClick() { GameManager::instance->isBossAuto = Flip(kBossAuto, bossAutoOnOffImage); }
    void OnPotionAutoClick() { GameManager::instance->isPotionAuto = Flip(kPotionAuto, potionAutoOnOffImage); }

    // The quest check comes last, when setting and flag already have their new values. It is made
    // on switching off as well.
    void OnFeverAutoClick() {
        GameManager::instance->isFeverAuto = Flip(kFeverAuto, feverAutoOnOffImage);
        MainQuestManager::Check("ACTIVE_AUTO_FEVER");
    }

    // Brings image and flag in line with the stored boss setting without flipping it.
    void RefreshBossAutoUI() { GameManager::instance->isBossAuto = Draw(kBossAuto, bossAutoOnOffImage); }

private:
    Ref<ScrollView> scrollRect;
    Ref<Image> skillAutoOnOffImage;
    Ref<Image> bossAutoOnOffImage;
    Ref<Image> potionAutoOnOffImage;
    Ref<Image> feverAutoOnOffImage;
};

DESCRIBE(IngameAutoPopup) {
    FIELDS(scrollRect, skillAutoOnOffImage, bossAutoOnOffImage, potionAutoOnOffImage, feverAutoOnOffImage);
    HANDLERS(OnSkillAutoClick, OnBossAutoClick, OnPotionAutoClick, OnFeverAutoClick, RefreshBossAutoUI);
}

}  // namespace asteron

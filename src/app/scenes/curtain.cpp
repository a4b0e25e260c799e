/*
 * Fades a curtain by tweening its alpha, and builds the change of scene on top: the load starts in
 * the callback of the finished fade.
 */
#include "app/scenes/curtain.h"

#include "engine/canvas/canvas.h"
#include "engine/scenes.h"
#include "engine/tween/tween.h"
#include "ui/popups/back_key_manager.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kMusicFadeSeconds = 0.9f;

}  // namespace

void FadeCurtain(const Ref<CanvasGroup>& curtain, bool isOn, Action callback, float seconds) {
    curtain->SetActive(true);
    // An earlier fade must go first, or it would keep writing the alpha that is set next.
    Tween::KillAll(curtain);
    curtain->alpha = isOn ? 0 : 1;
    Tween::Fade(curtain, isOn ? 1 : 0, seconds).OnComplete([curtain, isOn, callback = std::move(callback)] {
        // An opened curtain is switched off; a closed one stays active.
        curtain->SetActive(isOn);
        if (callback) {
            callback();
        }
    });
}

void ChangeSceneBehind(const Ref<CanvasGroup>& curtain, std::string sceneName) {
    BackKeyManager::instance->isBlock = true;
    SoundManager::StopBGM(kMusicFadeSeconds);
    FadeCurtain(curtain, true, [sceneName = std::move(sceneName)] {
        BackKeyManager::instance->isBlock = false;
        Scenes::Load(sceneName);
    });
}

}  // namespace asteron

#include "engine/layout/describe.h"
#include "ui/sound/sound_manager.h"

namespace asteron {

/// Lets a button or a clip's event play a sound effect without code of its own.
class PlayOneShot : public Component {
    COMPONENT(PlayOneShot, Component);

    void Play() { SoundManager::PlaySFX(sfxType); }

    SFXType sfxType{};
};

DESCRIBE(PlayOneShot) {
    PROPERTIES(sfxType);
    HANDLERS(Play);
}

}  // namespace asteron

#pragma once

#include <string>

#include "engine/component.h"

namespace asteron {

/// Closes the top popup when the back key is pressed, and in the battle scene asks whether to quit when none is open.
class BackKeyManager : public Component {
public:
    static void Init();

    void SetActiveBackKeyBlock(bool isActive) { isBlock = isActive; }

    /// Loads a scene and runs `onAction` `delay` scaled seconds after it is there.
    void SceneChangeAsync(std::string sceneName, Action onAction = {}, float delay = 0);

    static inline Ref<BackKeyManager> instance;

    /// While set, the key does nothing. It is a plain flag, not a counter.
    bool isBlock = false;

private:
    void Awake() override;
    void Update() override;

    std::string scene;
};

/// A popup's hold on the back key. As a member, it lets go when the popup is destroyed; once the last hold is gone, the
/// state from before the first comes back, in whichever order the popups went.
class BackKeyBlock {
public:
    BackKeyBlock() = default;
    BackKeyBlock(const BackKeyBlock&) = delete;
    BackKeyBlock& operator=(const BackKeyBlock&) = delete;
    ~BackKeyBlock();

    void Engage();

private:
    static inline int holds = 0;
    static inline bool wasBlocked = false;

    bool isEngaged = false;
};

}  // namespace asteron

#pragma once

#include <memory>
#include <string>

#include "engine/component.h"

namespace asteron {

class Response;

/// The base of every dialog and feature screen; docs/widgets.md shows how to write one.
class BasePopup : public Component {
    COMPONENT(BasePopup, Component);

public:
    /// Pushes a popup that was made by its `PopupType`, as an overlay.
    virtual void Init(int id);
    virtual void Init(const std::string& id);

    /// Takes the top entry off the stack, whichever popup that is, and destroys this one at the end of the frame.
    virtual void Close();

    void Pop(bool isOverlay);

    BasePopup& SetNetResponse(const Response& answer);
    /// Closing this popup will not release a waiting boss.
    BasePopup& SetIgnoreBossSpawnCheck();
    BasePopup& SetBlockCloseByBossSpawn();

    /// An answer that the opener attached, or null.
    std::shared_ptr<const Response> res;
    bool isIgnoreBossSpawnCheck = false;
    bool isBlockCloseByBossSpawn = false;

protected:
    /// Plays the closing sound and pops the stack. From then on the popup swallows the taps that land on it.
    void LeaveStack();

    /// Destroys the popup and tells the scene.
    void FinishClosing();

private:
    void SwallowTaps();

    bool hasLeftStack = false;
};

}  // namespace asteron

#pragma once

#include "engine/component.h"
#include "engine/layout/prefab.h"

namespace asteron {

class ToolTipUI;

/// Opens the scene's tooltips.
class ToolTipManager : public Component {
    COMPONENT(ToolTipManager, Component);

public:
    /// Opens a bubble at `spawnTr` around content that exists already.
    static Ref<ToolTipUI> Active(const Ref<Node>& spawnTr, const Ref<Node>& content);

    /// The same around a new copy of a layout, whose `T` the caller then fills.
    template <class T>
    static Ref<T> Active(const Ref<Node>& spawnTr, const Prefab& contentPrefab) {
        const Ref<Node> content = contentPrefab.Instantiate();
        Active(spawnTr, content);
        return content->GetComponent<T>();
    }

    Ref<ToolTipUI> ActiveUI(const Ref<Node>& spawnTr, const Ref<Node>& content);

    static inline Ref<ToolTipManager> instance;

    Prefab goToolTipUI;
    Ref<Node> toolTipRoot;

private:
    void Awake() override { instance = this; }
};

}  // namespace asteron

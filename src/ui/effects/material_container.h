#pragma once

#include "base/color.h"
#include "engine/component.h"

namespace asteron {

class SpriteRenderer;

/// How a sprite renderer lays its picture over the world: its blend and its flash.
struct SpriteMaterial {
    bool additive = false;
    Color flash = kBlack;

    static SpriteMaterial Of(const SpriteRenderer& renderer);
    void ApplyTo(SpriteRenderer& renderer) const;
};

/// The one default sprite material of the process, taken from a renderer that nothing has touched.
class MaterialContainer : public Component {
    COMPONENT(MaterialContainer, Component);

public:
    /// Once, before the first scene.
    static void Init();

    static inline Ref<MaterialContainer> instance;

    SpriteMaterial defaultSpriteMaterial;
    Ref<SpriteRenderer> spriteRenderer;

private:
    void Awake() override;
};

/// Gives its node's sprite renderer the default material each time it is switched on, so that a pooled effect never
/// keeps the flash of its last use.
class SpriteMaterialSetter : public Component {
    COMPONENT(SpriteMaterialSetter, Component);

    void OnEnable() override;

    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace asteron

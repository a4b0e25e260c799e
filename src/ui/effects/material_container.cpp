/*
 * Captures the blend and flash of a newly added sprite renderer and copies them onto others. Init
 * creates the holder, Awake reads the defaults, and a SpriteMaterialSetter applies them when
 * enabled.
 */
#include "ui/effects/material_container.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/describe.h"

namespace asteron {

SpriteMaterial SpriteMaterial::Of(const SpriteRenderer& renderer) {
    return {renderer.additive, renderer.flash};
}

void SpriteMaterial::ApplyTo(SpriteRenderer& renderer) const {
    renderer.additive = additive;
    renderer.flash = flash;
}

DESCRIBE(MaterialContainer) {}

void MaterialContainer::Init() {
    const Ref<Node> home = Node::Create("MaterialContainer");
    instance = home->AddComponent<MaterialContainer>();
}

void MaterialContainer::Awake() {
    spriteRenderer = node->AddComponent<SpriteRenderer>();
    defaultSpriteMaterial = SpriteMaterial::Of(*spriteRenderer);
    // Setters in later scenes still read the defaults through the instance.
    node->KeepAcrossScenes();
}

DESCRIBE(SpriteMaterialSetter) {
    OPTIONAL_FIELDS(spriteRenderer);
}

void SpriteMaterialSetter::OnEnable() {
    // A renderer set by the layout wins; otherwise the one found here is kept for later enables.
    if (!spriteRenderer) {
        spriteRenderer = GetComponent<SpriteRenderer>();
    }
    if (spriteRenderer && MaterialContainer::instance) {
        MaterialContainer::instance->defaultSpriteMaterial.ApplyTo(*spriteRenderer);
    }
}

}  // namespace asteron

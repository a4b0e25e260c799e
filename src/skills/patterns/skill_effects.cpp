/*
 * Spawns pooled effects and builds the ones that a skill or buff owns itself. What OwnedEffects
 * creates goes into one list, which DestroyAll empties, while pooled effects and buff icons stay
 * outside that list and are the caller's to end.
 */
#include "skills/patterns/skill_effects.h"

#include "battle/presentation/character_ui_info.h"
#include "battle/units/base_character_info.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/layout/prefab.h"
#include "skills/framework/base_buff.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {

Ref<Node> SpawnEffect(std::string_view poolKey, Vector2 point, float depth) {
    return ObjectPoolContainer::Instance()->Spawn(poolKey, {point, depth});
}

Ref<Node> OwnedEffects::Create(std::string_view name, const Ref<Node>& parent) {
    // Drops references that have become null, so the list does not keep growing over a long fight.
    std::erase(nodes, nullptr);
    return nodes.emplace_back(Prefab::Load(fmt::format("Prefabs/Effect/{}", name)).Instantiate(parent));
}

Ref<Node> OwnedEffects::Create(std::string_view name, const Ref<Node>& parent, Vector3 localPosition) {
    const Ref<Node> effect = Create(name, parent);
    // Set after the copy is made, so it replaces the position from the layout.
    effect->SetLocalPosition(localPosition);
    return effect;
}

Ref<SpriteRenderer> OwnedEffects::CreateSprite(std::string name, Sprite sprite, const Ref<Node>& parent) {
    const auto renderer = nodes.emplace_back(Node::Create(std::move(name), parent))->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    return renderer;
}

void OwnedEffects::DestroyAll() {
    // The list is emptied before the loop, so a second call finds nothing to destroy, and a change
    // to the list during the loop cannot disturb it.
    for (const Ref<Node>& effect : std::exchange(nodes, {})) {
        if (effect) {
            effect->Destroy();
        }
    }
}

Ref<BuffUIInfo> CreateBuffIcon(const Ref<BaseCharacterInfo>& unit) {
    if (!unit || !unit->characterUIInfo) {
        return {};
    }
    const Ref<Node> model = unit->characterUIInfo->baseBuffUIInfo->node;
    const Ref<Node> icon = model->Copy(model->Parent());
    // The copy is switched on whatever the state of the model it was taken from.
    icon->SetActive(true);
    return icon->GetComponent<BuffUIInfo>();
}

}  // namespace asteron

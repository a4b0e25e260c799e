#pragma once

#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"

namespace asteron {

class BaseCharacterInfo;
class BuffUIInfo;
class SpriteRenderer;

/// The depth of an effect that is drawn over the fighters.
constexpr float kEffectDepth = -1;

/// Shows an effect of that pool at a point of the field.
Ref<Node> SpawnEffect(std::string_view poolKey, Vector2 point, float depth = kEffectDepth);

/// The effects of one skill or buff, which end with it.
class OwnedEffects {
public:
    /// A copy of "Prefabs/Effect/<name>", placed as its layout says; without a parent, on the field.
    Ref<Node> Create(std::string_view name, const Ref<Node>& parent = {});
    Ref<Node> Create(std::string_view name, const Ref<Node>& parent, Vector3 localPosition);

    /// A node that shows one picture.
    Ref<SpriteRenderer> CreateSprite(std::string name, Sprite sprite, const Ref<Node>& parent = {});

    void DestroyAll();

private:
    std::vector<Ref<Node>> nodes;
};

/// A new icon over the unit's HUD cell; none for a unit without a cell.
Ref<BuffUIInfo> CreateBuffIcon(const Ref<BaseCharacterInfo>& unit);

}  // namespace asteron

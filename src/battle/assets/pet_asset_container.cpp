/*
 * Sorts the figures and sprites of one content label under the pets' figure names, and answers
 * lookups by pet id. `Init` gathers the names from the pet rows and starts the load, and `File`
 * puts each arriving asset into one of three maps. A lookup needs one step more, in which
 * `FigureName` turns the id into the name that the maps use as key.
 */
#include "battle/assets/pet_asset_container.h"

#include <algorithm>

#include "base/log.h"
#include "base/runs.h"
#include "base/strings.h"
#include "battle/assets/asset_cache.h"
#include "core/schema/rows/pets.h"
#include "core/store/rows.h"

namespace asteron {
namespace PetAssetContainer {
namespace {

constexpr const char* kLabel = "Pet";
constexpr std::string_view kSpriteMark = "Sprite_";

LabelLoad load;
AssetsByKey<FigurePrefab> ingameDic;
AssetsByKey<FigurePrefab> uiDic;
AssetsByKey<std::vector<Sprite>> spriteListDic;

[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(load, ingameDic, uiDic, spriteListDic);

// Moves the locations with the sprite mark behind the others and keeps the order within both
// groups: "Sprite_a", "b", "Sprite_c" becomes "b", "Sprite_a", "Sprite_c".
void PutTemplatesFirst(std::vector<ContentLoader::Location>& locations) {
    std::ranges::stable_partition(locations, [](const auto& each) { return !Contains(each.address, kSpriteMark); });
}

// The asset's name yields the key, but whether it is a sprite is told by the full name of its
// sprite. A figure without "_UI" in its name counts as one for the game world.
void File(const std::vector<std::string>& figureNames, const ContentLoader::Asset& asset) {
    const std::string key = KeyInName(figureNames, asset.name);
    if (key.empty()) {
        Log::Error("Null Pet Data : obj>{}", asset.name);
    } else if (Contains(asset.sprite.FullName(), kSpriteMark)) {
        spriteListDic[key].push_back(asset.sprite);
    } else if (Contains(asset.name, "_UI")) {
        uiDic[key] = {asset.figure, FigurePrefab::Use::Screen};
    } else {
        ingameDic[key] = {asset.figure, FigurePrefab::Use::World};
    }
}

/// Empty for an unknown pet; nothing is filed under that.
std::string FigureName(std::string_view petId) {
    const Row<PetData> pet = FindRow<PetData>(petId);
    return pet ? pet->prefab_name : std::string();
}

}  // namespace

// Only the sprite lists are emptied for a retry, since `File` appends to them but overwrites the
// figures.
void Init() {
    if (!load.CanStart()) {
        return;
    }
    // A load that failed may have left some.
    spriteListDic.clear();

    std::vector<std::string> figureNames;
    for (const Row<PetData>& pet : AllRows<PetData>()) {
        figureNames.push_back(pet->prefab_name);
    }
    load.Start(kLabel, PutTemplatesFirst,
               [figureNames](const ContentLoader::Asset& asset) { File(figureNames, asset); });
}

bool IsInitialized() {
    return load.GetState() == LabelLoad::State::Done;
}

bool HasFailed() {
    return load.GetState() == LabelLoad::State::Failed;
}

FigurePrefab GetPetPrefab(std::string_view petId, PrefabType type) {
    return FindAsset(type == PrefabType::UI ? uiDic : ingameDic, FigureName(petId));
}

Sprite GetPetSprite(std::string_view petId, std::string_view spriteName) {
    // This list is a local copy, so the sprite found in it has to be returned by value. Of two
    // sprites with the same name, the one filed first is taken.
    const std::vector<Sprite> sprites = FindAsset(spriteListDic, FigureName(petId));
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::Name);
    return found != sprites.end() ? *found : Sprite();
}

}  // namespace PetAssetContainer

Ref<Figure> ShowPetFigure(const Ref<Node>& parent, std::string_view petId, PetAssetContainer::PrefabType type) {
    return PetAssetContainer::GetPetPrefab(petId, type).ReplaceUnder(parent);
}

}  // namespace asteron

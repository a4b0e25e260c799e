/*
 * Sorts the figures and material pictures of one content label under hero costume keys, and hands
 * them out by key and type. `Init` collects the costume ids and starts the load; each asset then
 * goes through `File`, which finds its key and picks a map by the marks in its name. The lookups
 * read those same maps, so they come back empty until the asset in question has been filed.
 * `ShowHeroFigure` joins the two halves, making the figure first and then giving it its materials.
 */
#include "battle/assets/character_prefab_container.h"

#include <algorithm>
#include <cctype>

#include "base/log.h"
#include "base/runs.h"
#include "base/strings.h"
#include "battle/assets/asset_cache.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/animation/figure.h"

namespace asteron {
namespace CharacterPrefabContainer {
namespace {

constexpr const char* kLabel = "CharacterPrefab";
// One more than the highest single digit, so that a name without a number sorts behind 0 to 9.
constexpr int kNoMaterialNumber = 10;

LabelLoad load;
AssetsByKey<FigurePrefab> idleDic;
AssetsByKey<FigurePrefab> attackDic;
AssetsByKey<FigurePrefab> uiDic;
AssetsByKey<std::vector<Sprite>> idleMaterialsDic;
AssetsByKey<std::vector<Sprite>> attackMaterialsDic;

// Must stand below the variables it is given, because the globals of a file are initialised in the
// order of their definition.
[[maybe_unused]] const bool kForgottenAtRunEnd =
    Runs::Restores(load, idleDic, attackDic, uiDic, idleMaterialsDic, attackMaterialsDic);

int MaterialNumber(const Sprite& material) {
    const std::string name = material.Name();
    // The cast is needed because `std::isdigit` is undefined for negative values, which a plain
    // `char` can hold.
    const bool endsInDigit = !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) != 0;
    return endsInDigit ? name.back() - '0' : kNoMaterialNumber;
}

void FileMaterial(const std::string& key, const ContentLoader::Asset& asset) {
    const bool isIdle = Contains(asset.name, "_Idle");
    if (!isIdle && !Contains(asset.name, "_Attack")) {
        Log::Error("Character Material Name Error : {}", asset.name);
        return;
    }
    // The first material of a key creates its list here.
    std::vector<Sprite>& materials = (isIdle ? idleMaterialsDic : attackMaterialsDic)[key];
    materials.push_back(asset.sprite);
    // Assets may arrive in any order, so the list is sorted again after each numbered material:
    // with 0 and 2 filed, adding 1 gives 0, 1, 2. Equal numbers stay in their order of arrival.
    if (Contains(asset.name, "_Material_")) {
        std::ranges::stable_sort(materials, [](const Sprite& a, const Sprite& b) { return SortMaterial(a, b) < 0; });
    }
}

// The marks are tried in order, so a name with both "_Idle" and "_UI" counts as idle. Assigning by
// key replaces a figure that an earlier load left there.
void FileTemplate(const std::string& key, const ContentLoader::Asset& asset) {
    if (Contains(asset.name, "_Idle")) {
        idleDic[key] = {asset.figure, FigurePrefab::Use::Unit};
    } else if (Contains(asset.name, "_Attack")) {
        attackDic[key] = {asset.figure, FigurePrefab::Use::World};
    } else if (Contains(asset.name, "_UI")) {
        uiDic[key] = {asset.figure, FigurePrefab::Use::Screen};
    } else {
        Log::Error("Character Prefab Name Error : {}", asset.name);
    }
}

// "_Material" has to be tested before the figure marks, since a material's name carries "_Idle" or
// "_Attack" as well and would be taken for a figure.
void File(const std::vector<std::string>& costumeKeys, const ContentLoader::Asset& asset) {
    const std::string key = KeyInName(costumeKeys, asset.name);
    if (key.empty()) {
        Log::Error("Null Costume Data : prefab>{}", asset.name);
    } else if (Contains(asset.name, "_Material")) {
        FileMaterial(key, asset);
    } else {
        FileTemplate(key, asset);
    }
}

}  // namespace

// Only the material lists are emptied for a retry, because they grow by appending and would hold a
// picture twice. The figure maps are overwritten key by key.
void Init() {
    if (!load.CanStart()) {
        return;
    }
    // A load that failed may have left some.
    idleMaterialsDic.clear();
    attackMaterialsDic.clear();

    std::vector<std::string> costumeKeys;
    for (const Row<Costume>& costume : AllRows<Costume>()) {
        costumeKeys.push_back(costume->id);
    }
    // The callback holds its own copy of the keys, since it may still be called after `Init` has
    // returned.
    load.Start(
        kLabel, [](const auto& locations) { Log::Info("character prefab & Material count : {}", locations.size()); },
        [costumeKeys](const ContentLoader::Asset& asset) { File(costumeKeys, asset); });
}

bool IsInitialized() {
    return load.GetState() == LabelLoad::State::Done;
}

bool HasFailed() {
    return load.GetState() == LabelLoad::State::Failed;
}

std::string GetCostumeId(const PlayerCharacterData& playerCharacterData) {
    return GetCostumeId(playerCharacterData.costume_id, playerCharacterData.data_id);
}

// `playerCostumeId` names the row of an owned costume, and the `costume_id` in that row is the key
// for the assets. The hero's own row is read only when no such costume is found.
std::string GetCostumeId(const std::string& playerCostumeId, const std::string& characterId) {
    const Row<PlayerCostumeData> owned =
        playerCostumeId.empty() ? Row<PlayerCostumeData>() : FindRow<PlayerCostumeData>(playerCostumeId);
    return owned ? owned->costume_id : GetRow<CharacterData>(characterId)->anim_controller_name;
}

FigurePrefab GetSpinePrefab(std::string_view costumeId, PrefabType type) {
    return FindAsset(type == PrefabType::Idle ? idleDic : type == PrefabType::Attack ? attackDic : uiDic, costumeId);
}

FigurePrefab GetSpinePrefab(const PlayerCharacterData& playerCharacterData, PrefabType type) {
    return GetSpinePrefab(GetCostumeId(playerCharacterData), type);
}

std::vector<Sprite> GetSpineMaterialList(std::string_view costumeId, PrefabType type) {
    return FindAsset(type == PrefabType::Attack ? attackMaterialsDic : idleMaterialsDic, costumeId);
}

void SetSpineMaterial(Figure& figure, std::string_view costumeId, PrefabType type) {
    figure.SetPictures(GetSpineMaterialList(costumeId, type));
}

// Never gives 0: for equal numbers it returns 1 whichever way round they are passed. The sort in
// `FileMaterial` asks only for a result below 0, so it treats such a pair as equal.
int SortMaterial(const Sprite& a, const Sprite& b) {
    return MaterialNumber(a) < MaterialNumber(b) ? -1 : 1;
}

}  // namespace CharacterPrefabContainer

Ref<Figure> ShowHeroFigure(const Ref<Node>& parent, std::string_view costumeId,
                           CharacterPrefabContainer::PrefabType type) {
    const Ref<Figure> figure = CharacterPrefabContainer::GetSpinePrefab(costumeId, type).ReplaceUnder(parent);
    if (figure) {
        CharacterPrefabContainer::SetSpineMaterial(*figure, costumeId, type);
    }
    return figure;
}

Ref<Figure> ShowHeroFigure(const Ref<Node>& parent, const PlayerCharacterData& hero) {
    return ShowHeroFigure(parent, CharacterPrefabContainer::GetCostumeId(hero));
}

}  // namespace asteron

/*
 * Decides whether teams field the hero families that a buff names, by resolving owned-hero ids to
 * families through the stored rows.
 */
#include "heroes/destiny/destiny_rules.h"

#include <algorithm>

#include "core/rules/hero_family.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"

namespace asteron::Destiny {
namespace {

bool IsContainText(const std::string& playerCharId, const std::string& family) {
    // Two lookups lead from the owned hero to its table row; if either finds nothing, the answer
    // is false.
    const auto hero = FindRow<PlayerCharacterData>(playerCharId);
    const Row<CharacterData> row = hero ? FindRow<CharacterData>(hero->data_id) : nullptr;
    return row && IsSameFamilyKey(FamilyOf(row->anim_controller_name), family);
}

}  // namespace

std::vector<std::string> NeededFamilies(const TeamBuffData& buff) {
    std::vector<std::string> families{buff.mem01, buff.mem02, buff.mem03, buff.mem04, buff.mem05};
    std::erase(families, "");
    return families;
}

std::vector<std::string> HeroIdsOf(const PlayerPresetData& preset) {
    return {preset.char_1, preset.char_2, preset.char_3, preset.char_4, preset.char_5};
}

bool IsIncludeCharInPreset(const std::vector<std::string>& needCharList,
                           const std::vector<std::string>& presetCharList) {
    // An empty `needCharList` gives true, and one hero can answer for several entries: needs of
    // {A, A} hold with a single hero of family A.
    return std::ranges::all_of(needCharList, [&](const std::string& family) {
        return std::ranges::any_of(presetCharList, [&](const std::string& id) { return IsContainText(id, family); });
    });
}

bool IsContain(const std::string& family) {
    return std::ranges::any_of(AllRows<PlayerPresetData>(),
                               [&](const auto& preset) { return IsIncludeCharInPreset({family}, HeroIdsOf(*preset)); });
}

}  // namespace asteron::Destiny

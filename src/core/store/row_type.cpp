/*
 * Builds the registry of all row types, through which the store can make, read, write and key rows
 * without knowing their C++ type. Register describes each type in its list and adds it, which
 * gives it an index and an entry by name. TheRegistry does this once, on first use, and the
 * lookups below read the result. Data stores size their tables from the same list, so an index is
 * valid for each of them.
 */
#include "core/store/row_type.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/collect_event.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/guild.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/schema/rows/passes.h"
#include "core/schema/rows/pets.h"
#include "core/schema/rows/quests.h"
#include "core/schema/rows/shop.h"
#include "core/schema/rows/story_pvp.h"

namespace asteron {
namespace {

// indexByName leads from a data name to a position in types. Its keys are views of the names that
// the row types declare as constants, so they outlive the map.
struct Registry {
    std::vector<RowType> types;
    std::unordered_map<std::string_view, std::size_t> indexByName;

    void Add(RowType type) {
        // The index is the position that push_back is about to fill, so the two must not be
        // separated by another insertion.
        type.index = types.size();
        // A repeated name must stop the build: otherwise answers under that key could reach only
        // one of the two types.
        if (!indexByName.emplace(type.dataName, type.index).second) {
            throw std::logic_error(fmt::format("Two row types are named {}", type.dataName));
        }
        types.push_back(type);
    }
};

// Captures T in plain function pointers. The shared_ptr<void> from make still destroys its row as
// a T, while idOf casts blindly and must be given a row of this very type.
template <class T>
RowType Describe() {
    RowType type{
        .dataName = T::kDataName,
        .layout = &LayoutOf<T>(),
        .make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); },
        .idOf = [](const void* row) -> std::string { return static_cast<const T*>(row)->Id(); },
    };
    // kTable is optional; a type without it keeps an empty table name.
    if constexpr (requires { T::kTable; }) {
        type.table = T::kTable;
    }
    return type;
}

// The fold over the comma operator runs from left to right, so indexes follow the order of the
// arguments: the first type gets 0, the second 1.
template <class... Rows>
Registry Register() {
    Registry registry;
    (registry.Add(Describe<Rows>()), ...);
    return registry;
}

const Registry& TheRegistry() {
    // A row type has to be listed here to be stored at all. For one that is not, RowTypeOf throws
    // and SetRows skips its key. The registry is const once built, so pointers and references to
    // its entries stay valid while the process runs.
    static const Registry registry = Register<
        CharacterData, SkillData, EnemyData, StageData, BuffData, TeamBuffData, FeverRizuruData, PlayerLevelData,
        PortraitData, QuestData, StoryToonData, TextData, GlobalSettingData, GuildSettingData, CurrencyData,
        ItemTypeData, ChipData, StoneData, EquipData, CharacterEquipData, CharacterEquipLevelData, RelicData, Costume,
        CostumeGrowthProbData, CostumeBadgeData, CostumeBadgeBonusData, CharacterCardData, CharacterCardCollectionData,
        PetData, PetPieceData, PetMarbleData, PetGachaDecideExchangeData, AmpleLabInfoData, AmpleLabProbData, ShopData,
        GachaData, GachaCouponData, GachaProbData, EquipGachaProbData, EquipGachaLevelData, RandomBoxData,
        RandomBoxProbData, ProductPackageData, ProductPriorityPackageData, PeriodPackageData, PeriodPackageRewardData,
        StepUpPackData, PassEventInfoData, PassSpecialEventInfoData, PassEventRewardData, PassCollectEventInfoData,
        AchievementData, MainQuestData, AttendanceData, DelegateData, PVPRewardData, PVPLeagueData, RushTowerData,
        GoldLandInfoData, DealRankEnemyInfoData, DealRankWeeklyRewardData, DealRankDailyRewardData,
        CollectEventInfoData, CollectEventDungeonInfoData, ContentsEventShopData, GuildEmblemData, GuildQuestData,
        GuildLevelEffectData, GuildBuffShopData, PlayerInfoData, PlayerCharacterData, PlayerPresetData, PlayerBuffData,
        PlayerJumpTicketData, PlayerQuestData, PlayerAttendanceData, PlayerMailData, PlayerChipData, PlayerStoneData,
        PlayerEquipData, PlayerCharEquipData, PlayerRelicData, PlayerCostumeData, PlayerCharacterCardData,
        PlayerShopData, PlayerRushTowerData, PlayerContentsEventShopData, PlayerAmpleInfoData, PlayerPetData,
        PlayerPetPresetData, PlayerPetPieceData, PlayerPetMarbleData>();
    return registry;
}

}  // namespace

std::span<const RowType> RowTypes() {
    return TheRegistry().types;
}

const RowType* FindRowType(std::string_view dataName) {
    const Registry& registry = TheRegistry();
    const auto found = registry.indexByName.find(dataName);
    return found == registry.indexByName.end() ? nullptr : &registry.types[found->second];
}

// For callers that cannot go on without the type, such as RowTypeOf; FindRowType is for names that
// may be unknown, such as the keys of an answer.
const RowType& GetRowType(std::string_view dataName) {
    if (const RowType* type = FindRowType(dataName)) {
        return *type;
    }
    throw std::out_of_range(fmt::format("No row type is named {}", dataName));
}

}  // namespace asteron

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "core/schema/records/player_bingo_info.h"
#include "engine/singleton.h"
#include "items/model/equip_info.h"

namespace asteron {

class Json;

using EquipInfoList = std::vector<Row<EquipInfo>>;
using RelicInfoList = std::vector<Row<RelicInfo>>;

/// Every piece of equipment and every relic, owned or not, and the state of the badge bingo. An answer replaces the
/// stored rows, and a reward adds new ones: the infos see either only after `Refresh`.
class EquipManager : public Singleton<EquipManager> {
public:
    /// Builds the lists and adds the equipment's red dots, at each start of the battle scene.
    void Init();

    /// Links the stored rows again: all, or those of `equip`, `character_equip` or `relic`.
    void Refresh();
    void Refresh(E::ItemType type);
    void UpdateEquipInfo(const Row<PlayerEquipData>& row);
    void UpdateCharEquipInfo(const Row<PlayerCharEquipData>& row);
    void UpdateRelicInfo(const Row<PlayerRelicData>& row);

    /// A part's pieces from the lowest grade up; empty for a name without any.
    static const EquipInfoList& GetEquipInfoList(const std::string& part);

    /// By table id, or by part and row id. These lookups answer none when nothing matches, and throw for a part, key or
    /// attribute that the tables lack.
    static Row<EquipInfo> GetEquipInfo(const std::string& equipTID);
    static Row<EquipInfo> GetEquipInfo(const std::string& part, const std::string& equipUID);
    static Row<EquipInfo> GetNextGradeEquipInfo(const std::string& part, const std::string& equipTID);
    static Row<CharEquipInfo> GetCharEquipInfo(const std::string& key, int grade);
    static const RelicInfoList& GetRelicInfoList(const std::string& attribute);

    /// The exclusive equipment of a hero ("RiZuru" or "RiZuru_") in the held grade, else in the first; or none.
    static Row<CharEquipInfo> GetCharEquipInfo(std::string charType);

    /// Links each row of an answer's array to its grade; false when there is none.
    static bool LinkCharEquips(const Json& rows);

    /// Unlinks the other grades of the same key; false for an unknown key.
    static bool Verify(const CharEquipInfo& info);

    /// Leaves a bought level for the play sync, which keeps it until the server has it, also across scenes.
    static void AddUpgradeInfo(const std::string& equipTID, int level);

    void SetPlayerBingoInfo(std::optional<PlayerBingoInfo> info) { playerBingoInfo = std::move(info); }
    void SetIsBingoTutorial(bool isActive) { isBingoTuto = isActive; }

    /// By part, by key in lower case and by attribute; each list is in table order.
    OrderedMap<std::string, EquipInfoList> equipDic;
    OrderedMap<std::string, std::vector<Row<CharEquipInfo>>> charEquipDic;
    OrderedMap<std::string, RelicInfoList> relicDic;

    std::optional<PlayerBingoInfo> playerBingoInfo;
    bool isBingoTuto = false;

private:
    friend Singleton<EquipManager>;
    EquipManager() = default;
};

}  // namespace asteron

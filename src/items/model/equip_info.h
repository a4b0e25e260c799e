#pragma once

#include <string>

#include "base/color.h"
#include "core/schema/rows/equipment.h"
#include "core/store/row.h"
#include "engine/sprite.h"

namespace asteron {

/// One piece of common equipment, owned or not: its table row joined with the player's.
class EquipInfo {
public:
    explicit EquipInfo(Row<EquipData> data);
    /// For a worn piece; none stands for a bare part.
    explicit EquipInfo(Row<PlayerEquipData> owned);

    /// The table id, and the id of the player's row, which is empty while the piece is not owned.
    std::string EquipTID() const { return equipData ? equipData->id : ""; }
    std::string EquipUID() const { return playerEquipData ? playerEquipData->id : ""; }
    /// The name of its part.
    std::string EquipType() const { return equipData ? equipData->type : ""; }
    std::string Grade() const { return equipData ? equipData->grade : ""; }
    std::string Name() const;
    Sprite Icon() const;
    int Priority() const;
    Color GradeColor() const;

    int Level() const { return playerEquipData ? playerEquipData->level : 1; }
    int MaxLevel() const { return equipData ? equipData->max_lv : 1; }
    int Count() const { return playerEquipData ? playerEquipData->count : 0; }
    int LvUpEquipCoin() const { return equipData ? equipData->lv_up_equip_coin : 0; }
    int LvUpEquipCoinGrowth() const { return equipData ? equipData->lv_up_equip_coin_growth : 0; }

    bool IsHaving() const { return static_cast<bool>(playerEquipData); }
    bool IsEquip() const;
    bool IsLastGrade() const;
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    /// Whether it holds the copies of one composition.
    bool IsFullStack() const;
    /// A full stack composes into the next grade, or at the last grade buys a draw of exclusive equipment.
    bool CanCompose() const { return IsFullStack() && !IsLastGrade(); }
    bool CanDraw() const { return IsFullStack() && IsLastGrade(); }
    /// Composed here, and not yet known under the server's id.
    bool IsTemporary() const;

    /// Links the server's row from the store, or none.
    void Update();
    /// Links a stored row of the server, which takes the place of a temporary one.
    void Update(Row<PlayerEquipData> row);

    /// These do nothing to a piece that is not owned.
    void SetLevel(int level);
    void AddLevel(int levels) { SetLevel(Level() + levels); }
    void UseCount(int copies);

    /// Adds copies, in a temporary row when they are the first; answers whether they are.
    bool SetCount(int copies);

    /// For logs.
    std::string ToString() const;

    Row<EquipData> equipData;
    Row<PlayerEquipData> playerEquipData;
};

/// One grade of a hero's exclusive equipment. Only the grade that the player holds is linked to the player's row.
class CharEquipInfo {
public:
    explicit CharEquipInfo(Row<CharacterEquipData> row);
    explicit CharEquipInfo(Row<PlayerCharEquipData> owned);

    /// The key that all grades share, and the id of the player's row.
    std::string TID() const { return data ? data->key : ""; }
    std::string UID() const { return pData ? pData->id : ""; }
    std::string Sequence() const { return data->sequence; }
    /// The hero's prefix, such as "RiZuru_".
    std::string CharType() const { return data->controller_name; }
    std::string Name() const;
    Sprite Icon() const;
    /// The abilities as JSON text.
    std::string Stats() const { return data->stat_json; }

    int Grade() const { return data ? data->grade : 1; }
    int NextGrade() const { return data ? data->upgrade_target_grade : 0; }
    /// The spare copies, and the medal level.
    int Count() const { return pData ? pData->count : 0; }
    int Level() const { return pData ? pData->level : 0; }

    std::string UpgradeType() const { return data ? data->upgrade_cost_type : ""; }
    std::string UpgradeValue() const { return data ? data->upgrade_cost_value : ""; }
    int UpgradeAmount() const { return data ? data->upgrade_cost_amount : 0; }

    bool IsHaving() const { return static_cast<bool>(pData); }
    bool IsLastGrade() const { return NextGrade() == -1; }
    bool CanUpgrade() const { return IsHaving() && !IsLastGrade() && Count() >= UpgradeAmount(); }

    /// Makes this the held grade, with these values in its stored row.
    void Update(PlayerCharEquipData row);
    /// Blanks the linked row and lets go of it.
    void Remove();

    /// For logs.
    std::string ToString() const;

    Row<CharacterEquipData> data;
    Row<PlayerCharEquipData> pData;
};

/// One relic, owned or not.
class RelicInfo {
public:
    explicit RelicInfo(Row<RelicData> data);

    std::string RelicTID() const { return relicData ? relicData->id : ""; }
    std::string RelicUID() const { return playerRelicData ? playerRelicData->id : ""; }
    /// "water", "fire", "nature" or "all".
    std::string RelicType() const { return relicData ? relicData->attribute : ""; }

    int Level() const { return playerRelicData ? playerRelicData->level : 1; }
    void SetLevel(int level);
    int MaxLevel() const { return relicData ? relicData->max_level : 0; }
    int Count() const { return playerRelicData ? playerRelicData->count : 0; }
    int Stone() const { return relicData ? relicData->stone : 0; }
    int StoneGrowth() const { return relicData ? relicData->stone_growth : 0; }
    bool IsHaving() const { return static_cast<bool>(playerRelicData); }
    bool IsComplete() const { return Level() >= MaxLevel(); }
    float GetTotalStat() const;

    /// What the next level takes.
    BigInteger StoneCost() const;
    int CopiesNeeded() const;
    /// `stoneKind` matters only to a relic of "all"; any other spends the stone of its attribute.
    std::string StoneTID(const std::string& stoneKind) const;
    bool HasStones(const std::string& stoneKind) const;
    bool CanLevelUp(const std::string& stoneKind) const;

    void UpdatePlayerRelicData(Row<PlayerRelicData> row) { playerRelicData = std::move(row); }
    /// Takes the level and the count of an answer's row into the linked one.
    void UpdatePlayerRelicDataByLvUp(const PlayerRelicData& row);

    Row<RelicData> relicData;
    Row<PlayerRelicData> playerRelicData;
    /// The kind of stone that the player has chosen for it.
    std::string stoneType = "water";
};

}  // namespace asteron

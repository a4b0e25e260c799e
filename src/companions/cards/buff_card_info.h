#pragma once

#include <string>
#include <vector>

#include "core/schema/records/stats.h"
#include "core/store/row.h"

namespace asteron {

struct CharacterCardCollectionData;
struct CharacterCardData;
struct PlayerCharacterCardData;
struct PlayerChipData;

/// One buff card and what the player has of it. Every condition is false while it is not owned.
class BuffCardInfo {
public:
    /// The spare copies that one combine spends.
    static constexpr int kCombineCopies = 5;

    explicit BuffCardInfo(const Row<CharacterCardData>& card);

    std::string Name() const;
    std::string ToString() const { return "BuffCard(" + Name() + ")"; }
    /// The key of its hero, such as "RiZuru_".
    const std::string& HeroKey() const;

    /// A card that has a row keeps it.
    void SetPlayerCharacterCardData(const Row<PlayerCharacterCardData>& owned);
    bool IsOwned() const { return static_cast<bool>(pCharCardData); }
    /// All three are 0 while it is not owned. The copies include the card itself.
    int Level() const;
    int EnchantLevel() const;
    int Count() const;

    /// The player's stack of the chips that pay for levels; none before the first chip.
    Row<PlayerChipData> ChipData() const;
    int ChipCount() const;

    /// The red dot of a card that the player has not looked at yet; a stored setting.
    bool IsExistNewBuffCard() const { return mIsExistNewBuffCard; }
    void SetIsExistNewBuffCard(bool isNew);

    /// "Active" is what the card has room for, "enable" what the player can also pay.
    bool IsActiveLevelUp() const;
    bool IsEnableLevelUp() const;
    bool IsEnableTenLevelUp() const;
    bool IsEnableEnchant() const;
    bool IsActiveCombine() const;
    bool IsEnableCombine() const;

    /// The largest integer for a card that is not owned, and for a price beyond it.
    int GetNeedChipCount() const { return NeedChipCount(1); }
    int GetNeedChipCountByTenLevel() const;

    /// In percent, with the enchant bonus; 0 for a stat that the card lacks.
    float GetTotalStatPer(E::StatType type) const { return GetTotalStatPer(StatOf(type)); }
    float GetTotalStatPer(const S::StatStruct& stat) const;
    float GetTotalStatPerByNextLevel(E::StatType type) const;
    float GetTotalStatPerByNextEnchantLevel(E::StatType type) const;
    /// In percent, without it.
    static float GetStatPer(const S::StatStruct& stat, int level);
    /// The share by which enchanting raises a stat: 0.1 is a tenth.
    float GetEnchantStatPerBonus(const S::StatStruct& stat) const;
    float GetEnchantStatPerBonusByNextEnchantLevel(const S::StatStruct& stat) const;

    const Row<CharacterCardData> charCardData;
    /// The store's own row; none while the card is not owned.
    Row<PlayerCharacterCardData> pCharCardData;
    /// In display order.
    const std::vector<S::StatStruct> buffCardStatStruct;

private:
    int NeedChipCount(int levels) const;
    S::StatStruct StatOf(E::StatType type) const;
    std::string NewCardKey() const;

    bool mIsExistNewBuffCard = false;
};

/// The cards of one hero and grade group, which pay a reward once.
class BuffCardCollectionInfo {
public:
    explicit BuffCardCollectionInfo(const Row<CharacterCardCollectionData>& collection) : collectionData(collection) {}

    /// The reward has been claimed.
    bool IsGetReward() const;
    /// It has not, and each card was obtained at some time.
    bool IsEnableGetReward() const;

    const Row<CharacterCardCollectionData> collectionData;
};

}  // namespace asteron

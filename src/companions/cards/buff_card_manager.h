#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "companions/cards/buff_card_info.h"
#include "engine/singleton.h"

namespace asteron {

struct CharacterData;

/// Every buff card and collection, by hero key: a controller name without its last character, such as "RiZuru_".
/// Lists are in table order; what is unknown is null or empty. The fight does not read this, but the player's rows.
class BuffCardManager : public Singleton<BuffCardManager> {
public:
    using Card = std::shared_ptr<BuffCardInfo>;
    using Collection = std::shared_ptr<BuffCardCollectionInfo>;

    static std::string HeroKeyOf(const Row<CharacterData>& hero);

    /// At every start of the game scene: makes all cards anew, and keeps the shown grades.
    void Init();

    /// The grade that the card tab shows for a hero. It starts as "C" and lasts for the process.
    void SetCashedGrade(const BuffCardInfo& card);
    std::string GetCashedGrade(const BuffCardInfo& card) const;
    bool IsCashedGrade(const BuffCardInfo& card) const;

    std::vector<Card> GetBuffCardInfoList(const std::string& commonCharAnimName) const;
    /// The card of the hero's shown grade.
    Card GetBuffCardInfo(const std::string& commonCharAnimName) const;
    Card GetBuffCardInfo(const std::string& commonCharAnimName, const std::string& cardId) const;
    Card GetBuffCardInfoByGrade(const std::string& commonCharAnimName, const std::string& grade) const;
    /// By its table id alone.
    Card FindCard(const std::string& cardId) const;
    Collection GetCollectionInfo(const std::string& commonCharAnimName, const std::string& gradeGroupValue) const;
    std::vector<Collection> GetCollectionInfoList(const std::string& commonCharAnimName) const;

    /// The ids of the player's rows of the hero's enchantable cards.
    Json GetPlayerCardIdArrayByEnchantAll(const std::string& commonCharAnimName) const;
    bool CheckEnableCombineByCharacter(const std::string& commonCharAnimName) const;

    /// Takes one card row of an answer; null changes nothing.
    void SetPlayerBuffCardData(const Json& playerBuffCardInfo);
    /// A reward has brought the first copy of a card.
    void OnCardGained(const Row<PlayerCharacterCardData>& owned, bool isNew);

    bool IsExistNewBuffCardByCharacter(const Row<CharacterData>& hero) const;
    bool IsExistNewBuffCardByCharacterAll() const;
    bool IsExistEnableEnchantByCharacter(const Row<CharacterData>& hero) const;
    bool IsExistCollectionRewardByCharacter(const Row<CharacterData>& hero, const std::string& gradeGroupValue) const;
    bool IsExistCollectionRewardByCharacter(const Row<CharacterData>& hero) const;
    bool IsExistCollectionRewardByCharacterAll() const;

private:
    friend class Singleton<BuffCardManager>;
    BuffCardManager() = default;

    void InitBuffCardInfo();
    void InitCollectionInfo();
    void SetBuffCardInfo(const Card& card);
    void SetCollectionInfo(const Collection& collection);

    /// A hero's cards by their id, and its collections by their grade group.
    OrderedMap<std::string, OrderedMap<std::string, Card>> charBuffCardDic;
    OrderedMap<std::string, OrderedMap<std::string, Collection>> charCollectionDic;
    OrderedMap<std::string, std::string> cashedGradeDic;
};

namespace BuffCard::Log {

template <class... Args>
void Output(std::string_view msg, const Args&... args) {
    asteron::Log::Info("{0} {1}", "<color=green>[BuffCard]</color> ", Format(msg, args...));
}

}  // namespace BuffCard::Log
}  // namespace asteron

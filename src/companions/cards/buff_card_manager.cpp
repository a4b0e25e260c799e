/*
 * Keeps the cards and collections under the key of their hero, cards by id and collections by
 * grade group, and answers the card screens and red dots from these two maps. Init builds one
 * BuffCardInfo for each card row, which finds the player's row for itself. Later gains come in
 * through SetPlayerBuffCardData or OnCardGained, which attach a first row to its card. A third map
 * remembers the grade selected for each hero.
 */
#include "companions/cards/buff_card_manager.h"

#include <algorithm>

#include "core/schema/rows/cards.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_service.h"
#include "core/store/rows.h"

namespace asteron {
namespace {

constexpr auto kFirstShownGrade = "C";

template <class T>
using ByHero = OrderedMap<std::string, OrderedMap<std::string, T>>;

template <class T>
std::vector<T> AllOfHero(const ByHero<T>& byHero, const std::string& heroKey) {
    std::vector<T> list;
    // An unknown hero gets an empty list. The list holds copies of the entries, so it stays valid
    // if the map changes.
    if (const auto* entries = byHero.Find(heroKey)) {
        for (const auto& [key, entry] : *entries) {
            list.push_back(entry);
        }
    }
    return list;
}

template <class T>
T OneOfHero(const ByHero<T>& byHero, const std::string& heroKey, const std::string& key) {
    const auto* entries = byHero.Find(heroKey);
    return entries ? entries->ValueOr(key) : nullptr;
}

}  // namespace

// Drops the last character, so heroes whose controller names differ only there share their cards:
// "RiZuru_1" and "RiZuru_2" both give "RiZuru_". An empty name gives an empty key, as size() - 1
// wraps round to npos.
std::string BuffCardManager::HeroKeyOf(const Row<CharacterData>& hero) {
    const std::string& controller = hero->anim_controller_name;
    return controller.substr(0, controller.size() - 1);
}

void BuffCardManager::Init() {
    InitBuffCardInfo();
    InitCollectionInfo();
}

void BuffCardManager::InitBuffCardInfo() {
    for (const Row<CharacterCardData>& card : AllRows<CharacterCardData>()) {
        SetBuffCardInfo(std::make_shared<BuffCardInfo>(card));
    }
}

void BuffCardManager::InitCollectionInfo() {
    for (const Row<CharacterCardCollectionData>& collection : AllRows<CharacterCardCollectionData>()) {
        SetCollectionInfo(std::make_shared<BuffCardCollectionInfo>(collection));
    }
}

void BuffCardManager::SetBuffCardInfo(const Card& card) {
    // Asked before the next line, whose operator[] creates the hero's entry. Only a hero's first
    // card starts the selection; later ones leave it alone.
    const bool isHerosFirst = charBuffCardDic.Find(card->HeroKey()) == nullptr;
    charBuffCardDic[card->HeroKey()][card->charCardData->id] = card;
    if (isHerosFirst) {
        SetCashedGrade(*card);
    }
}

void BuffCardManager::SetCollectionInfo(const Collection& collection) {
    const CharacterCardCollectionData& row = *collection->collectionData;
    charCollectionDic[row.controller_name][row.collection_grade] = collection;
}

void BuffCardManager::SetCashedGrade(const BuffCardInfo& card) {
    // The first call for a hero stores "C" whatever the card: a first card of grade "B" still
    // selects "C", and later calls store the card's own grade. Without a card of grade "C",
    // GetBuffCardInfo finds none until another is selected.
    const bool isKnown = cashedGradeDic.Find(card.HeroKey()) != nullptr;
    cashedGradeDic[card.HeroKey()] = isKnown ? card.charCardData->grade : kFirstShownGrade;
}

std::string BuffCardManager::GetCashedGrade(const BuffCardInfo& card) const {
    return cashedGradeDic.ValueOr(card.HeroKey());
}

bool BuffCardManager::IsCashedGrade(const BuffCardInfo& card) const {
    return card.charCardData->grade == GetCashedGrade(card);
}

std::vector<BuffCardManager::Card> BuffCardManager::GetBuffCardInfoList(const std::string& commonCharAnimName) const {
    return AllOfHero(charBuffCardDic, commonCharAnimName);
}

BuffCardManager::Card BuffCardManager::GetBuffCardInfo(const std::string& commonCharAnimName) const {
    return GetBuffCardInfoByGrade(commonCharAnimName, cashedGradeDic.ValueOr(commonCharAnimName));
}

BuffCardManager::Card BuffCardManager::GetBuffCardInfo(const std::string& commonCharAnimName,
                                                       const std::string& cardId) const {
    return OneOfHero(charBuffCardDic, commonCharAnimName, cardId);
}

BuffCardManager::Card BuffCardManager::GetBuffCardInfoByGrade(const std::string& commonCharAnimName,
                                                              const std::string& grade) const {
    // The map's keys are card ids, so a grade needs a scan; the first exact match wins, and "C"
    // does not find "CC".
    for (const Card& card : GetBuffCardInfoList(commonCharAnimName)) {
        if (card->charCardData->grade == grade) {
            return card;
        }
    }
    return nullptr;
}

BuffCardManager::Card BuffCardManager::FindCard(const std::string& cardId) const {
    const Row<CharacterCardData> card = FindRow<CharacterCardData>(cardId);
    return card ? GetBuffCardInfo(card->controller_name, cardId) : nullptr;
}

BuffCardManager::Collection BuffCardManager::GetCollectionInfo(const std::string& commonCharAnimName,
                                                               const std::string& gradeGroupValue) const {
    return OneOfHero(charCollectionDic, commonCharAnimName, gradeGroupValue);
}

std::vector<BuffCardManager::Collection> BuffCardManager::GetCollectionInfoList(
    const std::string& commonCharAnimName) const {
    return AllOfHero(charCollectionDic, commonCharAnimName);
}

Json BuffCardManager::GetPlayerCardIdArrayByEnchantAll(const std::string& commonCharAnimName) const {
    Json ids = Json::Array();
    for (const Card& card : GetBuffCardInfoList(commonCharAnimName)) {
        if (card->IsEnableEnchant()) {
            // The id of the player's row goes into the list, not the card's. Reading pCharCardData
            // needs no test, because IsEnableEnchant wants more than one copy and a card that is
            // not owned has 0.
            ids.Add(card->pCharCardData->id);
        }
    }
    return ids;
}

bool BuffCardManager::CheckEnableCombineByCharacter(const std::string& commonCharAnimName) const {
    return std::ranges::any_of(GetBuffCardInfoList(commonCharAnimName), &BuffCardInfo::IsEnableCombine);
}

void BuffCardManager::SetPlayerBuffCardData(const Json& playerBuffCardInfo) {
    if (playerBuffCardInfo.IsNull()) {
        return;
    }
    const std::string id = playerBuffCardInfo["id"].AsString();
    // Edits the store's row in place: BuffCardInfo keeps the row it has and ignores a replacement,
    // so a new row object would leave the card with old values.
    if (const auto owned = FindRow<PlayerCharacterCardData>(id)) {
        owned->level = playerBuffCardInfo["level"].AsInt();
        owned->enchant_level = playerBuffCardInfo["enchant_level"].AsInt();
        owned->count = playerBuffCardInfo["count"].AsInt();
        return;
    }
    // The row must be in the store before GetRow can hand it to the card. With isNew false, this
    // path sets no red dot.
    NetDataService::Instance().SetData<PlayerCharacterCardData>(playerBuffCardInfo);
    OnCardGained(GetRow<PlayerCharacterCardData>(id), /*isNew=*/false);
}

void BuffCardManager::OnCardGained(const Row<PlayerCharacterCardData>& owned, bool isNew) {
    if (const Card card = FindCard(owned->card_id)) {
        card->SetPlayerCharacterCardData(owned);
        if (isNew) {
            card->SetIsExistNewBuffCard(true);
        }
    }
}

bool BuffCardManager::IsExistNewBuffCardByCharacter(const Row<CharacterData>& hero) const {
    return std::ranges::any_of(GetBuffCardInfoList(HeroKeyOf(hero)), &BuffCardInfo::IsExistNewBuffCard);
}

bool BuffCardManager::IsExistNewBuffCardByCharacterAll() const {
    return std::ranges::any_of(AllRows<CharacterData>(),
                               [this](const auto& hero) { return IsExistNewBuffCardByCharacter(hero); });
}

bool BuffCardManager::IsExistEnableEnchantByCharacter(const Row<CharacterData>& hero) const {
    return std::ranges::any_of(GetBuffCardInfoList(HeroKeyOf(hero)), &BuffCardInfo::IsEnableEnchant);
}

bool BuffCardManager::IsExistCollectionRewardByCharacter(const Row<CharacterData>& hero,
                                                         const std::string& gradeGroupValue) const {
    const Collection collection = GetCollectionInfo(HeroKeyOf(hero), gradeGroupValue);
    // A hero without a collection for the grade counts as having no reward.
    return collection && collection->IsEnableGetReward();
}

bool BuffCardManager::IsExistCollectionRewardByCharacter(const Row<CharacterData>& hero) const {
    return std::ranges::any_of(GetCollectionInfoList(HeroKeyOf(hero)), &BuffCardCollectionInfo::IsEnableGetReward);
}

bool BuffCardManager::IsExistCollectionRewardByCharacterAll() const {
    // Heroes with the same key check the same collections again, which does not alter the answer;
    // any_of stops at the first hit.
    return std::ranges::any_of(AllRows<CharacterData>(),
                               [this](const auto& hero) { return IsExistCollectionRewardByCharacter(hero); });
}

}  // namespace asteron

#include "companions/cards/buff_card_manager.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

/// The dot of the hero menu: a new lab slot, a new buff card or a collection to claim.
class CharacterNotice : public ComputedNotice {
    void Refresh() override {
        const BuffCardManager& cards = BuffCardManager::Instance();
        SetValid(NoticeManager::IsLit(NType::AmpleLab_) || cards.IsExistNewBuffCardByCharacterAll() ||
                 cards.IsExistCollectionRewardByCharacterAll());
    }
};

const bool kIsRegistered = NoticeManager::Register<CharacterNotice>({NType::Character_});

}  // namespace
}  // namespace asteron

#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

/// The dot of the hero menu: a new lab slot, a new buff card or a collection to claim.
class CharacterNotice : public ComputedNotice {
    void Refresh() override {
        SetValid(NoticeManager::IsLit(NType::AmpleLab_));
        // TODO(companions): also lit when BuffCardManager has a new card or a collection reward for any CharacterData
    }
};

const bool kIsRegistered = NoticeManager::Register<CharacterNotice>({NType::Character_});

}  // namespace
}  // namespace asteron

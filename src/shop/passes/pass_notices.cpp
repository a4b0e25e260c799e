#include "shop/passes/pass_notices.h"

#include <algorithm>

#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

const bool kIsRegistered = NoticeManager::Register<ShopPassNotice>({NType::Shop_Pass});

}  // namespace

bool Pass::Utility::IsCanRecv(const PassManager::List<NPassInfo>& passes) {
    return std::ranges::any_of(passes, &BasePass::WantsAttention);
}

bool Pass::Utility::IsCanRecv(const PassManager::List<SPassInfo>& passes) {
    return std::ranges::any_of(passes, &BasePass::HasClaimable);
}

bool ShopPassNotice::CheckNPass() {
    return Pass::Utility::IsCanRecv(PassManager::Instance().nPassInfoList);
}

bool ShopPassNotice::CheckSPass() {
    return Pass::Utility::IsCanRecv(PassManager::Instance().sPassInfoList);
}

void ShopNewUserPassNotice::Refresh() {
    SetValid(Pass::Utility::IsCanRecv(PassManager::Instance().GetNewUserPassInfos()));
}

}  // namespace asteron

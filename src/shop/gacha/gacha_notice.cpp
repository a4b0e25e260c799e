#include <algorithm>

#include "core/rules/gacha_rules.h"
#include "core/store/rows.h"
#include "ui/notices/base_notice.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

/// Lit by a held coupon or a waiting level reward, but not by the marble exchange.
class GachaNotice : public ComputedNotice {
public:
    void Refresh() override { SetValid(PlayerInfo() && (IsValidCoupon() || IsCanRecvEquipReward())); }

private:
    static bool IsValidCoupon() {
        return std::ranges::any_of(PlayerInfo()->coupon, [](const auto& stack) { return stack.count > 0; });
    }

    static bool IsCanRecvEquipReward() { return !Gacha::ClaimableLevels(ClientStore(), *PlayerInfo()).empty(); }
};

const bool kIsRegistered = NoticeManager::Register<GachaNotice>({NType::Gacha_});

}  // namespace
}  // namespace asteron

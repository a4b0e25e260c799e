/*
 * Turns the counted kills into whole skeins and lights the costume tab's notice from the result.
 * Each call of Current reads the counter and the setting afresh, so nothing here needs to be told
 * when a kill is added.
 */
#include "items/costumes/skein_exchange.h"

#include "app/unlocks/unlock_manager.h"
#include "base/strings.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/general.h"
#include "core/store/rows.h"
#include "items/counting/player_counting_manager.h"
#include "ui/notices/notice_manager.h"

namespace asteron {
namespace {

constexpr int kDefaultKillsPerSkein = 1000;

// Falls back to the default both when the row is missing and when its text is no number. A parsed
// 0 or negative passes through, so the caller has to check the sign.
int KillsPerSkein() {
    const auto setting = FindRow<GlobalSettingData>("kill_count_for_skein");
    return setting ? TryParseInt(setting->value).value_or(kDefaultKillsPerSkein) : kDefaultKillsPerSkein;
}

/// The costume tab's dot: the tutorial waits, or later a skein does.
class CostumeNotice : public ComputedNotice {
    void Refresh() override {
        if (PlayerInfo()->is_skein) {
            const auto exchange = SkeinExchange::Current();
            SetValid(exchange && exchange->skeins > 0);
        } else {
            SetValid(CommonUtil::StageNumber(PlayerInfo()->playable_stage) >=
                     UnLockManager::GetUnLockStageValue(UnLockType::Stage100059_Costume));
        }
    }
};

const bool kIsRegistered = NoticeManager::Register<CostumeNotice>({NType::Costume_});

}  // namespace

std::optional<SkeinExchange> SkeinExchange::Current() {
    SkeinExchange exchange;
    if (!PlayerCountingManager::TryGetCount(CountingType::KILL_ENEMY_FOR_SKEIN, exchange.kills)) {
        return std::nullopt;
    }
    exchange.killsPerSkein = KillsPerSkein();
    // Guards the division. With 2500 kills at 1000 each, skeins becomes 2 and the remaining 500
    // buy nothing yet.
    if (exchange.killsPerSkein > 0) {
        exchange.skeins = exchange.kills / exchange.killsPerSkein;
    }
    return exchange;
}

}  // namespace asteron

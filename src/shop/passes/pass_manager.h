#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/singleton.h"
#include "shop/passes/pass_kinds.h"
#include "shop/shop_tabs.h"

namespace asteron {

/// The player's passes. The lists are empty until the game scene has loaded them.
class PassManager : public Singleton<PassManager> {
public:
    template <class Kind>
    using List = std::vector<std::shared_ptr<Kind>>;

    /// Loads every pass, and queues the notice of a new special event.
    Routine Initialize();

    /// These replace the normal and special passes, or the collect event's, from the payload of "get_playerpassinfo".
    void ReloadShopPasses(const Json& payload);
    void ReloadCollectPasses(const Json& payload);

    /// Takes the "is_paid" of the passes in the "player_account_info" of a purchase.
    void ApplyPaidFlags(const Json& accountInfo);

    /// The first special pass that has not ended, or none.
    std::shared_ptr<SPassInfo> GetCurPassEventInfo() const;
    void InitCurPassEvent();
    /// True also without a special pass; enemies show their pass drops only while it is false.
    bool CheckClearCurPassEvent();
    /// Shows the HUD's button of the special pass while that runs.
    static void SetCheckEventTime(DateTime currentNetDateTime);

    /// Those that are not individual.
    List<NPassInfo> GetNormalPassInfos() const;
    /// Those that their shop product files under this tab.
    List<NPassInfo> GetNormalPassInfos(Shop::PassType passType) const;
    /// The individual passes that have not ended.
    List<NPassInfo> GetNewUserPassInfos() const;

    /// Progress of that goal type has changed; the caller refreshes the red dot.
    void Check(std::string_view goalType);
    /// Drops the finished passes that never start again.
    void CheckFinishNormalPass();

    List<NPassInfo> nPassInfoList;
    List<SPassInfo> sPassInfoList;
    List<CPassInfo> cPassInfoList;
    std::shared_ptr<SPassInfo> curPassEvent;

private:
    friend class Singleton<PassManager>;
    PassManager() = default;

    void OnLoaded(const Json& payload);
};

}  // namespace asteron

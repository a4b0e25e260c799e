/*
 * Creates the one client store on first use, has it emptied at the end of each run, and reports
 * the player's currencies from its account row.
 */
#include "core/store/net_data_service.h"

#include "base/json.h"
#include "base/log.h"
#include "base/runs.h"
#include "core/schema/rows/account.h"
#include "core/store/net_data_util.h"

namespace asteron {

NetDataService::NetDataService() {
    Log::Info("NetDataService!");
}

NetDataService& NetDataService::Instance() {
    // Both statics are initialized once, however often this is called. The comma expression runs
    // the registration and yields true, so the flag exists only to register the callback a single
    // time.
    static NetDataService service;
    // The next run logs in anew, into an empty store.
    [[maybe_unused]] static const bool forgetsAtRunEnd = (Runs::AtEnd([] {
                                                              service.RefreshDataDic();
                                                              NetDataUtil::PlayerId.clear();
                                                          }),
                                                          true);
    return service;
}

Json NetDataService::GetUserWallet() const {
    // One handle serves all five reads, so they come from the same row object. It is none while no
    // account row is stored, and its first use then throws.
    const Row<PlayerInfoData> account = PlayerInfo();
    const auto currency = [](std::string_view name, const BigInteger& amount) {
        return NetDataUtil::GetItemJObject(amount, E::ItemType::currency, name);
    };
    return Json::Array({
        currency("gold", account->gold),
        currency("dia", account->dia),
        currency("potion_heal", account->potion_heal),
        currency("equip_coin", account->equip_coin),
        currency("ample_syringe", account->ample_syringe),
    });
}

}  // namespace asteron

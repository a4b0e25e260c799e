#include "core/rules/stat_sources.h"

#include "core/schema/rows/account.h"
#include "core/store/rows.h"

namespace asteron::CommonUtil {

StatSources ClientStatSources() {
    StatSources sources = ClientAccountSources();
    sources.fight = {.modePet = Rules::Sources().petPresetInPlay(), .heroes = Rules::Sources().fightingHeroes()};
    return sources;
}

StatSources ClientAccountSources() {
    // Before login there is no account row, and so nothing worn and no costumes opened.
    static const PlayerInfoData kNoAccount;
    const DataStore& store = ClientStore();
    const Row<PlayerInfoData> info = PlayerInfo();
    return {.tables = store, .rows = store, .info = info ? *info : kNoAccount, .fight = {}, .infoRow = info};
}

}  // namespace asteron::CommonUtil

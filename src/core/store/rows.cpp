/*
 * Gives short access to the client's store, the player's account row and the game's texts.
 */
#include "core/store/rows.h"

#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/general.h"
#include "core/store/net_data_service.h"
#include "core/store/net_data_util.h"

namespace asteron {

DataStore& ClientStore() {
    return NetDataService::Instance().Store();
}

Row<PlayerInfoData> PlayerInfo() {
    return FindRow<PlayerInfoData>(NetDataUtil::PlayerId);
}

std::string ToText(std::string_view textId, bool isMulLine) {
    const Row<TextData> text = FindRow<TextData>(textId);
    // A missing text shows up as its own id instead of failing.
    if (!text) {
        return std::string(textId);
    }
    // The table writes a line break as a backslash followed by n; only callers that ask get real
    // line breaks.
    return isMulLine ? Replace(text->kr, "\\n", "\n") : text->kr;
}

}  // namespace asteron

/*
 * Measures the sending window, and the ban that can follow it, with one shared clock that stands
 * still while neither is on.
 */
#include "social/chat/macro_cheker.h"

#include "core/store/net_data_util.h"

namespace asteron {

void MacroCheker::Initialize() {
    banTime = NetDataUtil::GetGlobalSettingFloat("chat_ban_time");
    checkingTime = NetDataUtil::GetGlobalSettingFloat("chat_checking_time");
    checkingCount = NetDataUtil::GetGlobalSettingInt("chat_checking_count");
    ResetValue();
}

void MacroCheker::ResetValue() {
    stackTime = 0;
    stackCount = 0;
    isChecking = false;
    isBan = false;
}

void MacroCheker::Update(float realSeconds) {
    if (!isBan && !isChecking) {
        return;
    }
    stackTime += realSeconds;
    if (stackTime >= (isBan ? banTime : checkingTime)) {
        ResetValue();
    }
}

bool MacroCheker::IsBan() {
    isChecking = isChecking && !isBan;
    return isBan;
}

bool MacroCheker::IsOverCount() {
    // With a limit of 3, counts 0 to 2 pass and 3 starts the ban.
    if (stackCount < checkingCount) {
        return false;
    }
    // Without this, the seconds already spent in the window would shorten the ban.
    stackTime = 0;
    isBan = true;
    return true;
}

}  // namespace asteron

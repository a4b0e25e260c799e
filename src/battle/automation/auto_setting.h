#pragma once

#include <string_view>

#include "base/prefs.h"

namespace asteron {

/// One of the stored switches by which the stage plays itself.
struct AutoSetting {
    /// Anything stored but "on" is off.
    bool IsOn() const { return Prefs::GetString(key, fallback) == "on"; }
    void Set(bool isOn) const { Prefs::SetString(key, isOn ? "on" : "off"); }

    std::string_view key;
    std::string_view fallback;
};

constexpr AutoSetting kSkillAuto{"SkillAuto", "off"};
constexpr AutoSetting kBossAuto{"BossAuto", "off"};
constexpr AutoSetting kPotionAuto{"PotionAuto", "on"};
constexpr AutoSetting kFeverAuto{"FeverAuto", "off"};

}  // namespace asteron

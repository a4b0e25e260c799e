/*
 * Overwrites the value in the client's row of a global setting with the script's text, whose form
 * is not checked here.
 */
#include "core/schema/rows/general.h"
#include "core/store/rows.h"
#include "tools/play/step.h"

namespace asteron::play {
namespace {

const Step kSetting("setting NAME VALUE", "changes the client's copy of a global setting, such as boss_battle_time",
                    [](Player&, const Line& line) {
                        GetRow<GlobalSettingData>(line.At(0).text)->value = line.At(1).text;
                    });

}  // namespace
}  // namespace asteron::play

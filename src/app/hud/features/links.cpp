// The pages outside the game.

#include "app/hud/game_scene_ui.h"
#include "core/schema/rows/general.h"
#include "core/store/rows.h"
#include "engine/layout/component_type.h"
#include "engine/web/open_url.h"
#include "platform/login/game_platform.h"

namespace asteron {
namespace {

// Looks the address up in the global settings at each click. A missing row or an empty value makes
// the button do nothing, so a link can be switched off through the data.
void OpenLink(std::string_view settingKey) {
    const auto address = FindRow<GlobalSettingData>(settingKey);
    if (address && !address->value.empty()) {
        OpenUrl(address->value);
    }
}

void OnNoticeClick(GameSceneUI&) {
    // Notices and events are shown by the platform layer, so they need no address from the
    // settings.
    GamePlatform::Instance().ShowNotice();
}

void OnEventClick(GameSceneUI&) {
    GamePlatform::Instance().ShowEvent("Event");
}

void OnLoungeClick(GameSceneUI&) {
    OpenLink("lounge_url");
}

void OnNaverCafeClick(GameSceneUI&) {
    OpenLink("naver_cafe_url");
}

const HudButton kNotice("OnNoticeClick", OnNoticeClick);
const HudButton kEvent("OnEventClick", OnEventClick);
const HudButton kLounge("OnLoungeClick", OnLoungeClick);
const HudButton kNaverCafe("OnNaverCafeClick", OnNaverCafeClick);

}  // namespace
}  // namespace asteron

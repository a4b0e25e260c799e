// The pages outside the game.

#include "app/hud/game_scene_ui.h"
#include "core/schema/rows/general.h"
#include "core/store/rows.h"
#include "engine/web/open_url.h"
#include "platform/login/game_platform.h"

namespace asteron {
namespace {

void OpenLink(std::string_view settingKey) {
    const auto address = FindRow<GlobalSettingData>(settingKey);
    if (address && !address->value.empty()) {
        OpenUrl(address->value);
    }
}

}  // namespace

void GameSceneUI::OnNoticeClick() {
    GamePlatform::Instance().ShowNotice();
}

void GameSceneUI::OnEventClick() {
    GamePlatform::Instance().ShowEvent("Event");
}

void GameSceneUI::OnLoungeClick() {
    OpenLink("lounge_url");
}

void GameSceneUI::OnNaverCafeClick() {
    OpenLink("naver_cafe_url");
}

}  // namespace asteron

#include "app/wiring/wiring.h"

#include "app/ads/ads_manager.h"
#include "base/prefs.h"
#include "battle/fever/fever_manager.h"
#include "battle/presentation/camera_manager.h"
#include "battle/presentation/damage_frame_info.h"
#include "core/rules/short_text.h"
#include "engine/component.h"
#include "engine/window.h"
#include "net/net_connection.h"
#include "social/chat/chat_manager.h"
#include "social/chat/chat_view_manager.h"
#include "stage/drone/drone_manager.h"
#include "ui/popups/layout_warmer.h"
#include "ui/ui_hooks.h"

namespace asteron::Wiring {
namespace {

/// Short enough that a crash loses nothing a player would miss, long enough that a dragged slider is not a write a
/// frame.
constexpr float kSettingsFlushSeconds = 0.5f;

Routine CoFlushSettings() {
    while (true) {
        co_await RealSeconds(kSettingsFlushSeconds);
        Prefs::Save();
    }
}

/// The engine saves them once more when it shuts down.
void KeepSettingsSaved() {
    const Ref<Node> home = Node::Create("StoredSettings");
    home->KeepAcrossScenes();
    home->AddComponent<Component>()->StartRoutine(CoFlushSettings());
    Window::minimized.Add(Prefs::Save);
}

/// Those that watch scene loads hear of them in this order.
void StartServices() {
    NetConnection::Init();
    ExtensionContainer::Initialize();
    Ui::Init();
    DamageFrameInfo::Init();
    CameraManager::Init();
    FeverManager::Init();
    DroneManager::Init();
    AdsManager::Init();
    ChatManager::Init();
    ChatViewManager::Init();
    // The screens and the pieces that they build.
    LayoutWarmer::Start("Prefabs");
}

}  // namespace

void Init() {
    StartServices();
    KeepSettingsSaved();
    ConnectRules();
    ConnectBattle();
    ConnectSync();
    ConnectUi();
}

}  // namespace asteron::Wiring

#include "ui/popups/back_key_manager.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "net/net_connection.h"
#include "ui/dialogs/simple_text_popup.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

/// The quit question answers the player's own key, so it shows over all that the scene lays above its popups, such as
/// the sleep panel; the platform's own screens stay over it. What opens after it, later in the canvas, rises with it.
constexpr int kQuitQuestionOrder = 500;

/// The login chooser and the arena's result have to be answered, and the side modes ignore the key altogether.
bool MayClose(const std::string& scene, const std::string& popup) {
    if (scene == "Title") {
        return popup != "LoginSelectPopup";
    }
    if (scene == "PVP") {
        return popup != "PvPResultPopup";
    }
    return scene == "Game" || scene == "Story" || scene == "Lobby";
}

Routine CoSceneChange(std::string sceneName, Action onAction, float delay) {
    Scenes::Load(std::move(sceneName));
    co_await While(Scenes::IsLoading);
    co_await Seconds(delay);
    if (onAction) {
        onAction();
    }
}

}  // namespace

void BackKeyManager::Init() {
    const Ref<Node> home = Node::Create("BackKeyManager");
    home->KeepAcrossScenes();
    instance = home->AddComponent<BackKeyManager>();
}

void BackKeyManager::SceneChangeAsync(std::string sceneName, Action onAction, float delay) {
    StartRoutine(CoSceneChange(std::move(sceneName), std::move(onAction), delay));
}

void BackKeyManager::Awake() {
    Listen(Scenes::loaded, [this](const std::string& name) { scene = name; });
}

void BackKeyManager::Update() {
    if (!Input::WasKeyPressed(Key::Escape) || isBlock || NetConnection::IsLoadingShown()) {
        return;
    }
    const Ref<BasePopup> top = PopupContainer::GetActivatedPopup();
    if (top && MayClose(scene, top->node->Name())) {
        top->Close();
    } else if (!top && scene == "Game") {
        const auto question =
            Confirm({.title = "게임 종료", .desc = "게임을 종료 하시겠습니까?", .no = "아니오", .yes = "네"}, {});
        question->rightGlobalButtonView->SetOnClick(Engine::Quit);
        question->node->AddComponent<Canvas>()->order = kQuitQuestionOrder;
    }
}

// Holds are counted, so that a blocker closing under another does not give the key back too early, nor the last one
// take it away for good.
BackKeyBlock::~BackKeyBlock() {
    if (!isEngaged || --holds > 0) {
        return;
    }
    if (BackKeyManager::instance) {
        BackKeyManager::instance->isBlock = wasBlocked;
    }
}

void BackKeyBlock::Engage() {
    if (!std::exchange(isEngaged, true) && holds++ == 0) {
        wasBlocked = BackKeyManager::instance->isBlock;
    }
    BackKeyManager::instance->isBlock = true;
}

}  // namespace asteron

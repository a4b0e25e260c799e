/*
 * Keeps the open popups in one vector, pushed and popped at its end, and the node that new popups
 * are built under. Building and pushing are separate steps: Instantiate only makes the popup, and
 * Pop puts it on the stack. Init must run before a scene load completes, since only that fills
 * popupParentTr.
 */
#include "ui/popups/popup_container.h"

#include "base/enum_names.h"
#include "base/log.h"
#include "base/runs.h"
#include "engine/layout/prefab.h"
#include "engine/scenes.h"

namespace asteron::PopupContainer {
namespace {

constexpr std::string_view kLayoutFolder = "Prefabs/Popup/";

std::vector<Ref<BasePopup>> basePopupList;
Ref<Node> popupParentTr;

[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(basePopupList, popupParentTr);

void OnSceneLoadCompleted(const std::string&) {
    basePopupList.clear();
    popupParentTr = Node::Root().Find("PopupParent");
}

void SetTopActive(bool isActive) {
    if (const Ref<BasePopup> top = GetActivatedPopup()) {
        top->SetActive(isActive);
    }
}

}  // namespace

void Init() {
    Scenes::loaded.Add(OnSceneLoadCompleted);
}

const std::vector<Ref<BasePopup>>& Popups() {
    return basePopupList;
}

Ref<BasePopup> Instantiate(std::string_view className) {
    // "asteron.VSPopup" becomes "VSPopup". Without a dot rfind gives npos, and npos + 1 wraps to
    // 0, which keeps the whole name.
    const std::string_view name = className.substr(className.rfind('.') + 1);
    return Prefab::Load(std::string(kLayoutFolder).append(name)).Instantiate<BasePopup>(popupParentTr);
}

Ref<BasePopup> CreatePopup(PopupType popuptype) {
    return Instantiate(EnumName(popuptype));
}

int Pop(const Ref<BasePopup>& basePopup, bool isOverlay) {
    if (!isOverlay) {
        // Has to come before the push, or it would hide the new popup itself.
        SetTopActive(false);
    }
    basePopupList.push_back(basePopup);
    Log::Info("The popup {} opened, {} open", basePopup->node->Name(), basePopupList.size());
    return static_cast<int>(basePopupList.size());
}

void Close() {
    if (!basePopupList.empty()) {
        const Ref<BasePopup> top = basePopupList.back();
        basePopupList.pop_back();
        Log::Info("The popup {} closed, {} open", top ? top->node->Name() : "already gone", basePopupList.size());
        SetTopActive(true);
    }
}

Ref<BasePopup> GetActivatedPopup() {
    // None stands for an empty stack and for a destroyed top entry alike; SetTopActive skips both.
    return basePopupList.empty() ? nullptr : basePopupList.back();
}

Ref<BasePopup> FindPopup(std::string_view name) {
    for (const Ref<BasePopup>& popup : basePopupList) {
        if (popup && popup->node->Name() == name) {
            return popup;
        }
    }
    return nullptr;
}

}  // namespace asteron::PopupContainer

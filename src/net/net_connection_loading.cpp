// The connection's loading indicator: one object in each scene, and handles that outlive the scenes.
#include <limits>

#include "engine/layout/prefab.h"
#include "net/net_connection.h"

namespace asteron {
namespace {

constexpr std::string_view kIndicatorLayout = "Prefabs/NetLoading";

}  // namespace

void NetConnection::OnSceneLoadComplete() {
    const Ref<Node> canvas = Node::Root().Find("Canvas");
    loadingObj = canvas ? Prefab::Load(kIndicatorLayout).InstantiateInactive(canvas) : nullptr;
}

int NetConnection::Increase(std::string tag) {
    ShowLoading();
    do {
        loadingHandle = loadingHandle % std::numeric_limits<int>::max() + 1;
    } while (handleDic.contains(loadingHandle));
    handleDic[loadingHandle] = std::move(tag);
    return loadingHandle;
}

bool NetConnection::Decrease(int handle) {
    if (handleDic.erase(handle) == 0) {
        return false;
    }
    if (handleDic.empty()) {
        Exit();
    }
    return true;
}

void NetConnection::Exit() {
    handleDic.clear();
    HideLoading();
}

void NetConnection::ShowLoading() {
    if (loadingObj) {
        // It must cover the popups that have opened since the scene loaded.
        loadingObj->SetAsLastSibling();
        loadingObj->SetActive(true);
    }
}

void NetConnection::HideLoading() {
    if (loadingObj) {
        loadingObj->SetActive(false);
    }
}

bool NetConnection::IsLoadingShown() {
    return loadingObj && loadingObj->IsActiveSelf();
}

}  // namespace asteron

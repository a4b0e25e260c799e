/*
 * Start lists the layouts on a node of its own that scene changes leave alive, and Update works
 * that list off. With the list used up, the warmer destroys its node, itself included.
 */
#include "ui/popups/layout_warmer.h"

#include <algorithm>

#include "engine/layout/layout_file.h"
#include "engine/layout/prefab.h"
#include "engine/scenes.h"
#include "net/net_connection.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

bool IsQuiet() {
    return !PopupContainer::GetActivatedPopup() && !NetConnection::IsSending() && !Scenes::IsLoading();
}

}  // namespace

void LayoutWarmer::Start(std::string_view folder) {
    const Ref<Node> home = Node::Create("LayoutWarmer");
    home->KeepAcrossScenes();
    const Ref<LayoutWarmer> warmer = home->AddComponent<LayoutWarmer>();
    // Must be filled before the first Update, which takes an empty list for finished work.
    warmer->waiting = LayoutFile::List(folder);
    std::ranges::reverse(warmer->waiting);
}

void LayoutWarmer::Update() {
    if (waiting.empty()) {
        node->Destroy();
        return;
    }
    if (!IsQuiet()) {
        return;
    }
    // The path leaves the list before the attempt, so a layout that throws is not tried again.
    const std::string path = std::move(waiting.back());
    waiting.pop_back();
    // A broken layout is left for its first use to report.
    try {
        if (LayoutFile::StandsAlone(path)) {
            Prefab::Find(path);
        }
    } catch (const std::exception&) {
    }
}

}  // namespace asteron

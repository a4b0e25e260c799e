/*
 * Holds the one set of events and sources that links the widgets to the features, and starts the
 * services of the interface.
 */
#include "ui/ui_hooks.h"

#include "base/runs.h"
#include "core/rules/rule_hooks.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "net/net_connection.h"
#include "net/sync/sync_hooks.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/effects/material_container.h"
#include "ui/popups/back_key_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/timer.h"

namespace asteron::Ui {

UiEvents& Events() {
    // Built at the first call, so it is ready however early another file asks for it.
    static UiEvents events;
    return events;
}

UiSources& Sources() {
    static UiSources sources;
    // Runs once, after `sources` has its default answers.
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(sources);
    return sources;
}

void Init() {
    // Lets texts that are given by id find their wording through `ToText`.
    Text::SetIdResolver([](const std::string& id) { return ToText(id, /*isMulLine=*/true); });
    PopupContainer::Init();
    BackKeyManager::Init();
    Timer::Init();
    MaterialContainer::Init();
    SoundManager::InitSoundManager();

    Rules::Events().toastWanted.Add(SimpleNoti::Show);
    NetConnection::OnWarning.Add(SimpleNoti::Show);
    SyncHooks::debugNoticed.Add(SimpleNoti::Show);
}

}  // namespace asteron::Ui

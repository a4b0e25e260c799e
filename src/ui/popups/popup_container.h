#pragma once

#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>

#include "ui/popups/base_popup.h"

namespace asteron {

/// The popups that can be made by value; each name is a layout's.
BOOST_DEFINE_ENUM_CLASS(PopupType, MapPopup, StoryResultPopup, StageResultPopup, IngameAutoPopup, IngameBuffPopup,
                        LobbyHeroUpgradePopup, StorySelectPopup, IngameUpgradePopup, InDevelopPopup, VSPopup,
                        PvPResultPopup, LoginSelectPopup, GoToLobbyPopup, MailBoxPopup, MissionAchievementPopup)

/// The stack of the scene's open popups.
namespace PopupContainer {

/// From now on every scene load empties the stack and looks up the scene's "PopupParent".
void Init();

/// Bottom first. An entry whose popup was destroyed reads as none.
const std::vector<Ref<BasePopup>>& Popups();

/// Builds the layout "Prefabs/Popup/<class name>" without pushing it; throws when there is none. A namespace is left
/// out of the file's name.
Ref<BasePopup> Instantiate(std::string_view className);

/// Builds a popup that its `Init` will push.
Ref<BasePopup> CreatePopup(PopupType popuptype);

/// Pushes a popup and answers the new depth. Unless it is an overlay, the popup below is hidden.
int Pop(const Ref<BasePopup>& basePopup, bool isOverlay);

/// Removes the top entry and shows the one below again.
void Close();

/// The top entry, or none.
Ref<BasePopup> GetActivatedPopup();

/// Builds and pushes a popup.
template <class T>
Ref<T> CreatePopup(bool overlay = true) {
    const Ref<BasePopup> popup = Instantiate(TypeName(typeid(T)));
    popup->Pop(overlay);
    return popup.As<T>();
}

/// The lowest open `T`, or none.
template <class T>
Ref<T> FindPopup() {
    for (const Ref<BasePopup>& popup : Popups()) {
        if (const Ref<T> found = popup.As<T>()) {
            return found;
        }
    }
    return nullptr;
}

/// The same by the layout's name, for a popup of a higher layer.
Ref<BasePopup> FindPopup(std::string_view name);

}  // namespace PopupContainer
}  // namespace asteron

/*
 * Registers an opener that creates the login selection popup and initialises it with 0.
 */
#include "tools/play/steps/open.h"
#include "ui/popups/popup_container.h"

namespace asteron::play {
namespace {

const Opener kLoginSelect("LoginSelectPopup",
                          [] { PopupContainer::CreatePopup(PopupType::LoginSelectPopup)->Init(0); });

}  // namespace
}  // namespace asteron::play

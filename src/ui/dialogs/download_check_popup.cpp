/*
 * Shows the download size, hands the download action to the button widget and keeps the close
 * action itself, to run it on the way out.
 */
#include "ui/dialogs/download_check_popup.h"

#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {

DESCRIBE(DownloadCheckPopup) {
    FIELDS(sizeText, downloadButtonView);
}

DownloadCheckPopup& DownloadCheckPopup::SetTextSize(const std::string& value) {
    sizeText->SetText(value);
    return *this;
}

DownloadCheckPopup& DownloadCheckPopup::SetOnClickDownload(Action action) {
    downloadButtonView->SetOnClick(std::move(action));
    return *this;
}

DownloadCheckPopup& DownloadCheckPopup::SetOnClickClose(Action action) {
    onCloseAction = std::move(action);
    return *this;
}

void DownloadCheckPopup::Close() {
    // The copy lets the action clear or replace onCloseAction while it runs.
    if (const Action action = onCloseAction) {
        action();
    }
    BasePopup::Close();
}

}  // namespace asteron

#pragma once

#include <string>

#include "ui/popups/base_popup.h"

namespace asteron {

class GlobalButtonView;
class Text;

/// Asks before the content is downloaded.
class DownloadCheckPopup : public BasePopup {
    COMPONENT(DownloadCheckPopup, BasePopup);

public:
    DownloadCheckPopup& SetTextSize(const std::string& value);
    DownloadCheckPopup& SetOnClickDownload(Action action);
    /// Runs before any close, so the download action clears it first.
    DownloadCheckPopup& SetOnClickClose(Action action);

    void Close() override;

    Ref<Text> sizeText;
    Ref<GlobalButtonView> downloadButtonView;

private:
    Action onCloseAction;
};

}  // namespace asteron

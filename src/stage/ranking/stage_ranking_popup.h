#pragma once

#include "ui/popups/side_base_popup.h"

namespace asteron {

class Image;
class RecyclingList;
class Text;

/// The player's own place and the top hundred, as of the last answer. A tap on a row opens that player's team.
class StageRankingPopup : public SideBasePopup {
    COMPONENT(StageRankingPopup, SideBasePopup);

public:
    void Close() override { OnExit(); }

private:
    void Start() override;
    void ShowOwnEntry();

    Ref<Image> myPortraitImage;
    Ref<Text> myRankText;
    Ref<Text> myNameAndLevelText;
    Ref<Text> myStageText;
    Ref<Text> myExpText;
    Ref<RecyclingList> rankerAdapter;
};

}  // namespace asteron

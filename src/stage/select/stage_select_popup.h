#pragma once

#include <string>

#include "ui/popups/side_base_popup.h"

namespace asteron {

class Image;
class Text;
class UIButton;

/// Browses the main stages and their waves, moves the fight to one that has been reached, and keeps the bookmark.
class StageSelectPopup : public SideBasePopup {
    COMPONENT(StageSelectPopup, SideBasePopup);

public:
    using SideBasePopup::Init;

    void Init();
    void Close() override { OnExit(); }

    /// The line of the furthest stage reached.
    StageSelectPopup& SetTextStageLv(int stage, int wave);

private:
    void Refresh();
    void RefreshWave();
    void RefreshLock();
    void RefreshDetails();
    void RefreshBookmark();
    void Show(const std::string& stageId, int wave);

    /// A held arrow steps by `direction`, -1 or 1, until it is let go or meets the end.
    void OnPointerDownStageClick(int direction);
    void OnPointerUpStageClick(int direction);
    void OnPointerDownWaveClick(int direction);
    void OnPointerUpWaveClick(int direction);
    Routine CoRepeatStep(bool (StageSelectPopup::*step)(int), int direction);
    bool StepStage(int direction);
    bool StepWave(int direction);

    void OnBestStageClick();
    void OnBookmarkStageClick();
    void OnMoveStageClick();
    void OnSetBookmarkStageClick();
    Routine CoBookmarkStage(std::string stageId, int wave);

    std::string ShownStageId() const;
    bool IsShownStageLocked() const;
    bool IsBookmarkShown() const;

    Ref<Text> stageLvText;
    Ref<Text> bookmarkStageLvText;
    Ref<Text> countryNameText;
    Ref<Text> curStageLvtext;
    Ref<Text> curWaveLvtext;
    Ref<Text> normalAttributeText;
    Ref<Text> bossAttributeText;
    Ref<Image> normalAttributeIcon;
    Ref<Image> bossAttributeIcon;
    Ref<Image> leftBtnImg;
    Ref<Image> rightBtnImg;
    Ref<Image> waveLeftBtnImg;
    Ref<Image> waveRightBtnImg;
    Ref<Image> moveButtonImage;
    Ref<Image> bookmarkIcon;
    Ref<UIButton> button_Move;
    Ref<Node> goLock;
    Ref<Node> goWave;
    Ref<Node> bookmarkTooltip;

    /// Stages and waves count from 1.
    int max_stage_lv = 1;
    int max_wave_lv = 1;
    int curStageLv = 1;
    int curWaveLv = 1;
};

}  // namespace asteron

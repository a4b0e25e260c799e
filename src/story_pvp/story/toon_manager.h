#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/schema/records/story.h"
#include "engine/component.h"
#include "engine/sprite.h"

namespace asteron {

class Button;
class CanvasGroup;
class Image;
class StoryManager;
class ToonCutInfo;

/// Shows an episode's comic cut by cut. At each "Pause" page, and at the end, it hands over to the story's script.
class ToonManager : public Component {
    COMPONENT(ToonManager, Component);

public:
    static inline Ref<ToonManager> instance;
    /// The number of the episode that the scene "Story" plays.
    static inline int storyId = 1;

    /// Loads the pictures of the episode with this id, lifts the curtain and starts the comic.
    void LoadToonAssets(const std::string& key);

    /// Comes back with the page after the last hand-over.
    void Continue();
    /// Whether `Continue` has anything left to do.
    bool IsPause() const { return page < std::ssize(toonCutStruct.page_groups); }

    void OnNextCutClick();
    void OnShowAllCutClick();
    void OnNextPageClick();

private:
    void Awake() override;

    void StartToon();
    void NextPage();
    void Skip();
    /// Fades the cuts out, frees their slots and then runs `onCleared`.
    void ClearPage(Action onCleared);
    void FadeOutBgImg();
    void Advance(bool isShowAll);
    void NextCut(bool isShowAll);
    void SetEnableButton(bool isEnabled);

    Ref<StoryManager> storyManager;
    Ref<Image> toonBgImage;
    Ref<CanvasGroup> toonCutParentGroup;
    std::vector<Ref<ToonCutInfo>> toonCutInfoList;
    Ref<Button> nextCutButton;
    Ref<Button> showAllCutButton;
    Ref<Button> nextPageButton;

    S::ToonCutStruct toonCutStruct;
    int page = -1;
    /// The highest order shown on this page.
    int order = -1;
    /// The cuts of this page that are still to come.
    std::span<const S::CutStruct> cutList;
    std::map<std::string, Sprite> toonSpriteDic;
};

}  // namespace asteron

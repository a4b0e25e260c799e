/*
 * Steps through the pages of an episode's comic and takes turns with the story's script. Awake
 * reads the pages, LoadToonAssets fetches the pictures and starts, and the cut buttons reach
 * Advance, which shows more cuts or turns the page. Page changes and skips go through ClearPage,
 * which fades and empties the slots before the next step. On a "Pause" page, past the end or after
 * a skip, the viewer deactivates itself and calls StoryManager; Continue resumes from the stored
 * page index.
 */
#include "story_pvp/story/toon_manager.h"

#include "base/runs.h"
#include "engine/assets/content_loader.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "story_pvp/story/episodes.h"
#include "story_pvp/story/story_manager.h"
#include "story_pvp/story/toon_cut_info.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kFadeSeconds = 0.5f;

bool IsHandOver(const S::PageStruct& page) {
    return page.page_type == "Pause";
}

}  // namespace

DESCRIBE(ToonManager) {
    FIELDS(toonBgImage, toonCutParentGroup, toonCutInfoList, nextCutButton, showAllCutButton, nextPageButton);
    HANDLERS(OnNextCutClick, OnShowAllCutClick, OnNextPageClick);
}

void ToonManager::Awake() {
    instance = this;
    SetEnableButton(false);
    toonCutStruct = Episodes::ReadToon(Episodes::IdOf(storyId));
    storyManager = node->GetComponentInParent<StoryManager>();
    storyManager->Init(Episodes::STORY_MODE_VALUE + storyId);
}

// A picture that does not load only leaves its cut empty.
void ToonManager::LoadToonAssets(const std::string& key) {
    toonSpriteDic.clear();
    const auto store = [this](const ContentLoader::Asset& asset) { toonSpriteDic[asset.name] = asset.sprite; };
    ContentLoader::LoadLabel("ToonSprite" + key, WhileAlive(store), WhileAlive([this] {
                                 storyManager->SetCurtainOnOff(false);
                                 StartToon();
                             }));
}

void ToonManager::StartToon() {
    toonCutParentGroup->alpha = 1;
    NextPage();
}

void ToonManager::Continue() {
    SetActive(true);
    // FadeOutBgImg left the background at alpha 0.
    toonBgImage->SetAlpha(1);
    StartToon();
}

void ToonManager::NextPage() {
    ClearPage([this] {
        // The index starts at -1 and stays on the "Pause" page during a hand-over. With a pause at
        // page 1 of three, the comic shows 0, hands over at 1, and Continue goes on with 2.
        ++page;
        if (!IsPause()) {
            return FadeOutBgImg();
        }
        const S::PageStruct& next = toonCutStruct.page_groups[page];
        order = -1;
        // This is a view into toonCutStruct, which therefore must not change while a page is
        // shown.
        cutList = next.cut_groups;
        IsHandOver(next) ? FadeOutBgImg() : NextCut(false);
    });
}

void ToonManager::Skip() {
    ClearPage([this] {
        const auto& pages = toonCutStruct.page_groups;
        // Stops on the "Pause" page itself, so that Continue's step leads to the page behind it: a
        // skip from 1 with a pause at 3 ends at 3, and Continue opens 4.
        while (page < std::ssize(pages) - 1 && !IsHandOver(pages.at(page))) {
            ++page;
        }
        FadeOutBgImg();
    });
}

void ToonManager::ClearPage(Action onCleared) {
    // The buttons stay off until NextCut, so a click during the fade cannot start a second page
    // change.
    SetEnableButton(false);
    Tween::Fade(toonCutParentGroup, 0, kFadeSeconds).OnComplete([this, onCleared = std::move(onCleared)] {
        for (const Ref<ToonCutInfo>& slot : toonCutInfoList) {
            slot->SetActive(false);
        }
        // Restored before onCleared, or the next page's cuts would appear in an invisible group.
        toonCutParentGroup->alpha = 1;
        onCleared();
    });
}

void ToonManager::FadeOutBgImg() {
    SoundManager::PlaySFX(SFXType::ef_btn_story_cut);
    Tween::Fade(toonBgImage, 0, kFadeSeconds).OnComplete([this] {
        SetActive(false);  // first, since the script's next event may bring the viewer back
        storyManager->OnClickerClick();
    });
}

void ToonManager::Advance(bool isShowAll) {
    cutList.empty() ? NextPage() : NextCut(isShowAll);
}

void ToonManager::NextCut(bool isShowAll) {
    SoundManager::PlaySFX(SFXType::ef_btn_story_cut);
    ++order;
    // Only the front is tested, so the cuts must be sorted by order. Orders 0, 0, 1 show two cuts
    // at first and the third on the next click.
    while (!cutList.empty() && (isShowAll || cutList.front().order <= order)) {
        const S::CutStruct& cut = cutList.front();
        cutList = cutList.subspan(1);
        if (const auto slot = ToonCutInfo::FindFree(toonCutInfoList, cut.cut_index_plus >= 1 ? 1 : 0)) {
            const auto sprite = toonSpriteDic.find(cut.image_name);
            slot->Show(cut, sprite != toonSpriteDic.end() ? sprite->second : Sprite());
        }
    }
    SetEnableButton(true);
}

void ToonManager::OnNextCutClick() {
    Advance(false);
}

void ToonManager::OnShowAllCutClick() {
    Advance(true);
}

void ToonManager::OnNextPageClick() {
    Skip();
}

void ToonManager::SetEnableButton(bool isEnabled) {
    for (const Ref<Button>& button : {nextCutButton, showAllCutButton, nextPageButton}) {
        button->SetInteractable(isEnabled);
    }
}

namespace {

/// What they hold is the run's; the next starts from their first values.
[[maybe_unused]] const bool kForgottenAtRunEnd = Runs::Restores(ToonManager::storyId);

}  // namespace

}  // namespace asteron

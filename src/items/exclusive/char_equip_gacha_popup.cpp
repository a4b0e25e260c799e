/*
 * Runs the draw of exclusive equipment in two phases within one popup. Open fills a carousel with
 * the first-grade items, and the draw button hands the item in front to onGacha. Confirm later
 * finds the same popup, swaps the carousel for result cards and starts the reveal. Each card spins
 * through its own routine, and the popup waits until all of them have stopped before it flashes
 * and gives up the sub audio channel.
 */
#include "items/exclusive/char_equip_gacha_popup.h"

#include <algorithm>

#include "core/store/rows.h"
#include "engine/canvas/page_scroller.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "items/exclusive/char_equip_icon.h"
#include "items/model/equip_utility.h"
#include "ui/contents_color.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_util.h"

namespace asteron {
namespace {

constexpr float kCentringDelay = 0.01f;
constexpr int kPreviewCount = 20;
/// Real seconds, so that the reveal keeps its pace while the game is slowed or paused.
constexpr float kPreviewSeconds = 0.05f;
constexpr float kPopScale = 1.8f;
constexpr float kPopSeconds = 0.2f;
constexpr float kFlashSeconds = 0.1f;

// Serves both as the carousel's content and as the pool that the spinning cards run through.
std::vector<Row<CharacterEquipData>> FirstGrades() {
    return RowsWhere<CharacterEquipData>([](const CharacterEquipData& row) { return row.grade == 1; });
}

}  // namespace

/// One card of the carousel or of the results.
class CharEquipGachaItemView : public Component {
    COMPONENT(CharEquipGachaItemView, Component);

public:
    void Apply(const Row<CharacterEquipData>& equip, bool isResult) {
        data = equip;
        if (!data) {
            return;
        }
        nameText->SetText(ToText(data->name_text_id));
        itemIconUI->Apply(*data);
        ShowLines(curStatUIs, Equip::Utility::GetAbilityLines(*data, ""));
        // Redraws the focus the card already had, except that a result card is never focused.
        Focus(isFocus && !isResult);
        if (isResult) {
            probText->SetActive(false);
        }
    }

    void Focus(bool isInFront) {
        isFocus = isInFront;
        goFocus->SetActive(isFocus);
        probText->SetColor(isFocus ? ContentsColor::YELLOW : ContentsColor::WHITE);
        probText->SetText(isFocus ? "선택" : "");
    }

    /// Runs through all the items like a slot machine, and stops on its own.
    void Confirm() {
        goProbBg->SetActive(false);
        StartRoutine("CoAct", CoAct());
    }

    // Overwritten by each preview during the spin; it holds the real result again once the spin
    // ends.
    Row<CharacterEquipData> data;
    bool isActing = false;

private:
    Routine CoAct() {
        isActing = true;
        // Kept aside because every Apply in the loop replaces data, and the card must land on this
        // item.
        const Row<CharacterEquipData> result = data;
        const auto pool = FirstGrades();
        SoundManager::PlaySFX(SFXType::ef_equip_l_gacha_effect, /*useSub=*/true);
        for (int preview = 0; preview < kPreviewCount; ++preview) {
            // The modulo wraps round a pool smaller than the preview count: with 8 items, the 20
            // previews show the pool twice and then its first 4. At 0.05 s each, the spin takes
            // about a second.
            Apply(pool.at(preview % pool.size()), /*isResult=*/true);
            // The two effects take turns: the second is lit on even previews, the first on odd
            // ones.
            goEffects.at(0)->SetActive(preview % 2 == 1);
            goEffects.at(1)->SetActive(preview % 2 == 0);
            co_await RealSeconds(kPreviewSeconds);
        }
        Apply(result, /*isResult=*/true);
        // The card jumps to 1.8 times its size and shrinks back to normal in 0.2 s.
        node->SetScale(kPopScale);
        Tween::Scale(node, 1, kPopSeconds).SetEase(Ease::InOutBack);
        for (const Ref<Node>& effect : goEffects) {
            effect->SetActive(false);
        }
        // Cleared without waiting for the shrinking to finish, so the popup's closing flash can
        // overlap it.
        isActing = false;
    }

    Ref<Text> nameText;
    Ref<Text> probText;
    Ref<CharEquipIcon> itemIconUI;
    std::vector<Ref<Text>> curStatUIs;
    Ref<Node> goFocus;
    Ref<Node> goProbBg;
    std::vector<Ref<Node>> goEffects;
    bool isFocus = false;
};

DESCRIBE(CharEquipGachaItemView) {
    FIELDS(nameText, probText, itemIconUI, curStatUIs, goFocus, goProbBg, goEffects);
}

DESCRIBE(CharEquipGachaPopup) {
    FIELDS(snapScroll, goPrefab, goPrev, goResult, goRoot, goConfirmBg, flash);
    HANDLERS(UpdateItem, OnGachaClick, OnNext, OnPrev);
}

Ref<CharEquipGachaPopup> CharEquipGachaPopup::Open() {
    const auto popup = PopupContainer::CreatePopup<CharEquipGachaPopup>();
    // The list has to be set before Apply, which adds one page for each entry.
    popup->list = FirstGrades();
    popup->Apply();
    return popup;
}

Ref<CharEquipGachaPopup> CharEquipGachaPopup::Confirm(const std::vector<S::DropStruct>& rewards) {
    const auto popup = PopupContainer::FindPopup<CharEquipGachaPopup>();
    if (popup) {
        popup->Apply(rewards);
    }
    return popup;
}

// Closing in the middle of the reveal must not leave the game's effects muted.
void CharEquipGachaPopup::OnDisable() {
    EndSubAudio();
}

void CharEquipGachaPopup::Apply() {
    goResult->SetActive(false);
    for (size_t i = 0; i < list.size(); ++i) {
        snapScroll->AddPage(goPrefab);
    }
    UpdateItem();
    Tween::After(this, kCentringDelay, [this] { GoToCenter(); });
}

void CharEquipGachaPopup::Apply(const std::vector<S::DropStruct>& rewards) {
    goPrev->SetActive(false);
    goResult->SetActive(true);
    Cards results;
    for (const S::DropStruct& reward : rewards) {
        const auto card = goPrefab.Instantiate<CharEquipGachaItemView>(goRoot);
        // Rewards are looked up at grade 1, and a card joins the reveal when its row is found.
        if (const auto equip = Equip::Utility::FindData(reward.reward_value, 1)) {
            card->Apply(equip, /*isResult=*/true);
            results.push_back(card);
        }
    }
    StartRoutine(CoConfirm(results));
}

void CharEquipGachaPopup::UpdateItem() {
    for (int page = 0; page < snapScroll->PageCount(); ++page) {
        const auto card = snapScroll->Page(page)->GetComponent<CharEquipGachaItemView>();
        // Pages and list entries share their index, so the two must stay equal in number. Apply
        // redraws the card with its old focus, and the Focus call then corrects it to the current
        // page.
        card->Apply(list.at(page), /*isResult=*/false);
        card->Focus(page == snapScroll->CurrentPage());
    }
}

void CharEquipGachaPopup::GoToCenter() {
    // Pages count from zero: 7 items centre on page 3, and 8 items on page 4.
    snapScroll->GoToPage(static_cast<int>(list.size()) / 2);
}

void CharEquipGachaPopup::OnGachaClick() {
    if (onGacha && !list.empty()) {
        onGacha(list.at(snapScroll->CurrentPage()));
    }
}

void CharEquipGachaPopup::OnNext() {
    snapScroll->NextPage();
}

void CharEquipGachaPopup::OnPrev() {
    snapScroll->PreviousPage();
}

// The cards are taken by value, so they live in the routine's own frame. The caller's vector is
// gone by the time the wait resumes, and the lambda below refers to this copy.
Routine CharEquipGachaPopup::CoConfirm(Cards results) {
    // Leaves before the sub audio is switched on, so there is nothing to undo.
    if (results.empty()) {
        co_return;
    }
    isRevealing = true;
    SoundManager::ActiveSubAudio();
    for (const auto& card : results) {
        card->Confirm();
    }
    co_await While(
        [&results] { return std::ranges::any_of(results, [](const auto& card) { return card->isActing; }); });
    goConfirmBg->SetActive(true);
    flash->SetActive(true);
    Tween::Fade(flash, 0, kFlashSeconds);
    EndSubAudio();
}

void CharEquipGachaPopup::EndSubAudio() {
    // Called at the end of the reveal and again when the popup is disabled. The exchange clears
    // the flag as it reads it, so the channel is released once per reveal and not at all if none
    // was running.
    if (std::exchange(isRevealing, false)) {
        SoundManager::InActiveSubAudio();
    }
}

}  // namespace asteron

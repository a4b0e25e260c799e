/*
 * Shows a guild's attendance board as numbered cells. Open creates the popup, and Init fills it
 * from the guild's data: first the line about the lucky winner, then the cells. A tap on a cell
 * goes through the cell's onAttend to the popup's own, which its owner may set to handle the pick.
 * OnActLottoEffect and OnActNormalEffect then animate the cell of a given index as lucky or as
 * taken.
 */
#include "social/guild/attendance/guild_attend_popup.h"

#include <algorithm>

#include "base/strings.h"
#include "core/schema/rows/guild.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

constexpr float kSpinDegrees = -360;
constexpr float kSpinSeconds = 4;
constexpr float kPrizeOvershoot = 1.1f;
constexpr float kPrizeStepSeconds = 0.25f;
constexpr float kStampStartScale = 8;
constexpr float kStampSeconds = 0.15f;

}  // namespace

/// One cell of the board: free, taken or, right after the player's own pick, lucky.
class GuildAttendItemUI : public Component {
    COMPONENT(GuildAttendItemUI, Component);

public:
    void Refresh(int index, bool isAttend) {
        lotto_index = index;
        go_Lotto->SetActive(false);
        go_Done->SetActive(isAttend);
        // Indexes start at 0, the printed numbers at 1.
        label_Num->SetText(std::to_string(index + 1));
    }

    void OnActLottoEffect() {
        go_Done->SetActive(false);
        go_Lotto->SetActive(true);

        // Stops the endless turn of an earlier call, which would otherwise compete with the new
        // one.
        Tween::KillAll(sprite_BG);
        sprite_BG->SetRotation(0);
        // A full turn at an even pace ends where it began, so the loop shows no jolt.
        Tween::Rotate(sprite_BG, kSpinDegrees, kSpinSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);

        Tween::KillAll(sprite_LottoReward);
        sprite_LottoReward->SetScale(0);
        // The prize grows to 1.1 in a quarter of a second and settles at 1 in another, so the
        // sound comes after half a second.
        Tween::Sequence(sprite_LottoReward)
            .Append(Tween::Scale(sprite_LottoReward, kPrizeOvershoot, kPrizeStepSeconds))
            .Append(Tween::Scale(sprite_LottoReward, 1, kPrizeStepSeconds))
            .AppendCallback([] { SoundManager::PlaySFX(SFXType::equip_gatcha_A_special); });
    }

    void OnActNormalEffect() {
        go_Lotto->SetActive(false);
        go_Done->SetActive(true);
        Tween::KillAll(sprite_Done);
        sprite_Done->SetScale(kStampStartScale);
        Tween::Scale(sprite_Done, 1, kStampSeconds);
    }

    std::function<void(int)> onAttend;

private:
    void OnAttendClick() {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        // A taken cell still clicks, but passes nothing on.
        if (!go_Done->IsActiveSelf()) {
            onAttend(lotto_index);
        }
    }

    Ref<Text> label_Num;
    Ref<Node> go_Lotto;
    Ref<Node> sprite_BG;
    Ref<Node> sprite_LottoReward;
    Ref<Node> go_Done;
    Ref<Node> sprite_Done;

    int lotto_index = 0;
};

DESCRIBE(GuildAttendItemUI) {
    FIELDS(label_Num, go_Lotto, sprite_BG, sprite_LottoReward, go_Done, sprite_Done);
    HANDLERS(OnAttendClick);
}

DESCRIBE(GuildAttendPopup) {
    FIELDS(label_LottoUserName, goPrefab, goRoot);
}

Ref<GuildAttendPopup> GuildAttendPopup::Open(const Row<Guild::DataManager>& dataManager) {
    const auto popup = PopupContainer::CreatePopup<GuildAttendPopup>();
    popup->Init(dataManager);
    return popup;
}

Ref<GuildAttendPopup> GuildAttendPopup::Get() {
    return PopupContainer::FindPopup<GuildAttendPopup>();
}

void GuildAttendPopup::Init(const Row<Guild::DataManager>& data) {
    dataManager = data;
    SetLottoUser();
    SetItems();
}

void GuildAttendPopup::SetLottoUser() {
    const std::string& winner = dataManager->myGuild->attendance_lotto_member;
    const auto level = Guild::Utility::GetLevelRow(dataManager->myGuild->level);
    // The line needs a winner and also the row of the guild's level, which supplies the amount.
    const bool isWon = level && !winner.empty();
    label_LottoUserName->SetActive(isWon);
    if (isWon) {
        label_LottoUserName->SetText(Format(ToText("text_guild_attend_lucky_reward_noti"), EscapeRichText(winner),
                                            ToString(level->lotto_reward_amount, "N0")));
    }
}

void GuildAttendPopup::SetItems() {
    const auto level = Guild::Utility::GetLevelRow(dataManager->myGuild->level);
    const std::vector<int>& taken = dataManager->myGuild->attendance.lottoList;
    // Without a level row no cell is made or refreshed. Existing cells are reused: when the limit
    // goes from 20 to 25, the first 20 are refreshed and 5 are added.
    for (int index = 0; level && index < level->max_attendance_count; ++index) {
        // The board grows when the guild levels up while it is open.
        if (!Cell(index)) {
            lstItemUIs.push_back(goPrefab.Instantiate<GuildAttendItemUI>(goRoot));
            // The cell calls this without checking it, so it has to be set as soon as the cell
            // exists.
            lstItemUIs.back()->onAttend = WhileAlive(&GuildAttendPopup::OnAttend);
        }
        Cell(index)->Refresh(index, std::ranges::count(taken, index) > 0);
    }
}

Ref<GuildAttendItemUI> GuildAttendPopup::Cell(int lotto_index) const {
    // An index off the board gives null, which SetItems takes as a cell to create and the effect
    // methods as nothing to animate. The signed size keeps the comparison with an int free of
    // conversions to unsigned.
    return lotto_index >= 0 && lotto_index < std::ssize(lstItemUIs) ? lstItemUIs[lotto_index] : nullptr;
}

void GuildAttendPopup::OnAttend(int lotto_index) {
    if (onAttend) {
        onAttend(lotto_index);
    }
}

void GuildAttendPopup::OnActLottoEffect(int lotto_index) {
    if (const auto cell = Cell(lotto_index)) {
        cell->OnActLottoEffect();
    }
}

void GuildAttendPopup::OnActNormalEffect(int lotto_index) {
    if (const auto cell = Cell(lotto_index)) {
        cell->OnActNormalEffect();
    }
}

}  // namespace asteron

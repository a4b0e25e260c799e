/*
 * Fills the profile popup from the account row, the ranking and the level table, and opens the
 * popups that change the nickname and the portrait. `Open` creates and fills it in one go. Most
 * lines are set once in `Init`, while `Refresh` and `SetImagePortrait` can renew the name and the
 * picture later.
 */
#include "app/account/account_info_popup.h"

#include "app/account/nickname_setting_popup.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/rules/final_stats.h"
#include "core/rules/short_text.h"
#include "core/rules/stage_number.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/general.h"
#include "core/store/rows.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/portrait/portrait_select_popup.h"
#include "stage/ranking/stage_ranking_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/portraits.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

std::string RankText() {
    const int rank = StageRankingManager::myRank.rank;
    // Ranks count from 1, so a lower number means that there is none to show and gives a dash.
    return rank < 1 ? "-" : Format("{0}위", rank);
}

}  // namespace

DESCRIBE(AccountInfoPopup) {
    FIELDS(nickNameText, playerLevelText, playerExpText, bestStageText, bestStageRankingText, totalPowerText,
           portraitImage, nickNameSettingObj);
    HANDLERS(OnNicknameSettingClick, OnPortraitSelectClick);
}

Ref<AccountInfoPopup> AccountInfoPopup::Open() {
    const auto popup = PopupContainer::CreatePopup<AccountInfoPopup>();
    popup->Init();
    return popup;
}

void AccountInfoPopup::Init() {
    OnEnter();
    Refresh();
    const Row<PlayerInfoData> player = PlayerInfo();
    SetImagePortrait(PortraitOf(player->mascot_id));
    playerLevelText->SetText(Format("Lv. {0}", player->level));
    bestStageRankingText->SetText(RankText());
    totalPowerText->SetText(ExtensionContainer::ToShortString(CommonUtil::GetTeamTotalPower()));
    bestStageText->SetText(CommonUtil::StageAndWave(player->playable_stage, player->playable_wave));
    ShowExp();
}

// `Init` runs this too, so the name and its button follow the same path at opening and after a
// change.
void AccountInfoPopup::Refresh() {
    CheckActiveNickNameSetting();
    nickNameText->SetText(PlayerInfo()->name);
}

void AccountInfoPopup::SetImagePortrait(Sprite sprite) {
    portraitImage->SetSprite(sprite);
}

void AccountInfoPopup::CheckActiveNickNameSetting() {
    // The button goes only when both hold: the nickname popup was shown and the account has its
    // nickname set. Nothing here turns it on again.
    if (NicknameSettingPopup::WasShown() && PlayerInfo()->is_set_nick) {
        nickNameSettingObj->SetActive(false);
    }
}

void AccountInfoPopup::ShowExp() {
    const BigInteger exp = PlayerInfo()->exp;
    // Collects the levels whose starting total the player has reached; the last one is taken as
    // the current level, which relies on the rows being in rising order. If levels start at 0, 100
    // and 250, a total of 180 reaches the first two, and with 150 as the second's `exp` the line
    // reads "EXP 80/150".
    const auto reached = RowsWhere<PlayerLevelData>([&](const auto& row) { return row.before_level_total_exp <= exp; });
    // With no level reached, `back()` would be undefined, so the text stays as it is.
    if (!reached.empty()) {
        playerExpText->SetText(
            Format("EXP {0}/{1}", exp - reached.back()->before_level_total_exp, reached.back()->exp));
    }
}

void AccountInfoPopup::OnNicknameSettingClick() {
    const auto popup = PopupContainer::CreatePopup<NicknameSettingPopup>();
    // The helper and both click actions hold their own copy of the popup reference, because the
    // clicks come after this method has returned.
    const auto addButton = [popup](std::string_view textId, std::string_view sprite, Action onClick) {
        popup->AddGlobalButton()->SetTextTitle(ToText(textId)).SetSpriteBG(sprite).SetOnClick(std::move(onClick));
    };
    addButton("text_set_next_time", "btn_gray_alba", [popup] { popup->Close(); });
    addButton("btn_text_ok", "btn_green_upgrade", [popup] { popup->CheckNickName(); });
}

void AccountInfoPopup::OnPortraitSelectClick() {
    // The portrait popup gets a reference to this one, through which it can call
    // `SetImagePortrait`.
    PopupContainer::CreatePopup<PortraitSelectPopup>()->Init(Ref<AccountInfoPopup>(this));
}

}  // namespace asteron

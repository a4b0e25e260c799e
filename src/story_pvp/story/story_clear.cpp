/*
 * Reports a cleared episode, applies what the answer grants and opens the reward panel that leads
 * back to the episode list. The OK button changes the scene and reopens the list there, while the
 * red button of a first clear goes through an advert and claims a bonus with the answer's token.
 * Progress lives in the shared player record, so the order in which it is read and overwritten
 * decides what the panel offers.
 */
#include "story_pvp/story/story_clear.h"

#include "app/ads/ads_manager.h"
#include "base/format.h"
#include "battle/mode_controller.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "heroes/info/get_hero_popup.h"
#include "net/net_connection.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/atlas_container.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

using Drops = std::vector<S::DropStruct>;

float AdMultiplier() {
    return NetDataUtil::GetGlobalSettingFloat("story_clear_ad_reward_multiply");
}

void CloseTopPopup() {
    if (const Ref<BasePopup> top = PopupContainer::GetActivatedPopup()) {
        top->Close();
    }
}

// A null "reward" gives an empty list, which callers can test with empty(). The wealth display is
// refreshed only if a mode controller is present, while the drops are credited either way.
Drops TakeRewards(const Json& payload) {
    const auto rewards = payload["reward"].IsNull() ? Drops() : FromJson<Drops>(payload["reward"]);
    CommonUtil::GetDrops(rewards);
    if (const Ref<ModeController> scene = ModeController::Current()) {
        scene->RefreshWealthUI();
    }
    return rewards;
}

// Overwrites playable_story with the server's value, so a caller that needs to know whether this
// was a first clear must compare before calling.
void TakeProgress(const std::string& episodeId, const Json& payload) {
    CommonUtil::GetExp(payload["get_exp"].AsInt());
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::STORY_CLEAR, episodeId, 1);
    const Json& account = payload["player_account_info"];
    PlayerInfo()->playable_story = account["playable_story"].AsString();
    PlayerInfo()->playable_story_wave = account["playable_story_wave"].AsInt();
}

void ClaimAdBonus(const std::string& token, const Ref<SideRewardPopup>& popup, const Ref<GlobalButtonView>& button) {
    NetConnection::NewRequest("ad_bonus_reward")
        .SetParams({{"token", token}})
        // The bonus is granted once: its button goes whatever the answer holds.
        .SetOnSucceedEvenBare([popup, button](const Response&) {
            // One check stands for both: the button was added to this popup and is touched only
            // while the popup is there.
            if (popup) {
                button->SetActive(false);
            }
        })
        .SetOnObject([popup](const Response& response) {
            // TakeRewards stands first in the condition, so the bonus is credited even if the
            // popup is gone; only the redraw depends on it.
            if (!TakeRewards(response.Payload()).empty() && popup) {
                popup->RefreshUIForAdBonus(AdMultiplier());
            }
        })
        .Call();
}

void AddAdButton(const Ref<SideRewardPopup>& popup, const std::string& token) {
    const Ref<GlobalButtonView> button = popup->AddGlobalButton();
    const Action claim = [token, popup, button] { ClaimAdBonus(token, popup, button); };
    button->SetColorBg(BgColorType::Red)
        .SetTextTitle(Format(ToText("title_ad_double"), AdMultiplier()))
        .SetActiveBottomIcon(true)
        .SetSpriteBottomIcon(AtlasContainer::GetSprite(E::AtlasType::UI, "icon_ad_view"))
        .SetOnClick([claim] { AdsManager::instance->WatchAd(claim); });
}

void ShowEpisodeList(const Drops& rewards) {
    PopupContainer::CreatePopup(PopupType::StorySelectPopup)->Init(-1);
    // The search stops at the first hero, so several heroes among the rewards still open a single
    // popup. A hero drop with an empty value opens none.
    const auto hero = std::ranges::find(rewards, E::ItemType::hero, &S::DropStruct::reward_type);
    if (hero != rewards.end() && !hero->reward_value.empty()) {
        GetHeroPopup::Open(GetRow<CharacterData>(hero->reward_value), true);
    }
}

void AddOkButton(const Ref<SideRewardPopup>& popup, const Drops& rewards) {
    popup->AddGlobalButton()
        ->SetSpriteBG("btn_green_upgrade")
        .SetTextTitle(ToText("btn_text_ok"))
        .SetOnClick(
            [rewards] { BackKeyManager::instance->SceneChangeAsync("Game", [rewards] { ShowEpisodeList(rewards); }); });
}

/// An answer without its object counts and moves nothing, and still opens the popup, empty: it is the way back.
void OnCleared(const std::string& episodeId, const Response& response) {
    const Json& payload = response.Payload();
    // Read before TakeProgress replaces playable_story. Clearing "200003" while it is still the
    // playable episode is a first clear; with "200005" playable it is a replay.
    const bool isFirst = episodeId == PlayerInfo()->playable_story;
    Drops rewards;
    if (response.HasObject()) {
        TakeProgress(episodeId, payload);
        rewards = TakeRewards(payload);
    }
    // This check comes after the rewards are taken, so leaving early costs the player the panel
    // but not the drops.
    if (!ModeController::Is(BattleMode::Story)) {
        return;  // the player left before the answer came
    }

    CloseTopPopup();
    const auto popup = PopupContainer::CreatePopup<SideRewardPopup>();
    popup->SetTextTitle(ToText("text_story_clear")).SetBlockBackKey().SetActiveShadowCloseButton(false);
    popup->SetActiveCloseButton(false).SetReward(rewards);
    // A replay gets the note on reduced gold. A first clear that moved playable_story on, say from
    // "200003" to "200004", gets the advert button. A first clear that left it unchanged, as after
    // an answer without its object, gets neither.
    if (!isFirst) {
        popup->SetActiveDescObject(true).SetTextDesc("재도전 스테이지 클리어 시 1% 골드만 지급됩니다.");
    } else if (episodeId != PlayerInfo()->playable_story) {
        AddAdButton(popup, payload["token"].AsString());
    }
    AddOkButton(popup, rewards);
}

}  // namespace

void ReportStoryClear(const std::string& episodeId, Action onAccepted) {
    CloseTopPopup();
    NetConnection::NewRequest("end_story")
        .SetParams({{"is_clear", true}, {"stage_id", episodeId}, {"wave_id", 1}})
        // The popup of the clear is the way back, so it opens also without the answer's object, empty.
        .SetOnSucceedEvenBare([episodeId, onAccepted = std::move(onAccepted)](const Response& response) {
            // Runs before the check on the scene in OnCleared, so the caller must guard whatever
            // it captures against the scene being gone.
            onAccepted();
            OnCleared(episodeId, response);
        })
        .Call();
}

}  // namespace asteron

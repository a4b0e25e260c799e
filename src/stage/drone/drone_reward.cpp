/*
 * Prices the drone's box and carries out a claim on it. OpenDroneReward computes one DroneOffer,
 * shows it on a side popup and gives each of the two buttons an action built by Claim. That action
 * starts CoGetRewardClick on the popup, which sends the request; ApplyClaim then books the rewards
 * from the answer. The offered gold serves for display and the toast, while what is granted comes
 * from the payload.
 */
#include "stage/drone/drone_reward.h"

#include <memory>

#include "app/ads/ads_manager.h"
#include "app/game/game_manager.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/rules/fixed_point.h"
#include "core/rules/pet_bonuses.h"
#include "core/rules/rewards.h"
#include "core/rules/short_text.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/pets.h"
#include "core/store/net_data_util.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/item_icons.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"

namespace asteron {
namespace {

constexpr int kAdTitleFontSize = 26;
constexpr Vector2 kAdTitlePos{0, 6};
constexpr Vector2 kAdIconPos{88, 98};
constexpr Vector2 kAdContentPos{0, -10};
constexpr Vector2 kButtonSize{380, 124};

float BeeBonus() {
    // Follows the drone preset to the player's pet and then to its kind. Without a preset no row
    // matches, and a missing pet or one of another kind gives 0.
    const auto preset = FindRow<PlayerPetPresetData>(std::to_string(static_cast<int>(E::PetPresetType::Drone)));
    const auto pet = FindRowIf<PlayerPetData>([&](const auto& row) { return preset && row.id == preset->pet_id; });
    return pet && Contains(pet->pet_id, "pet_bee") ? std::max(CommonUtil::GetPetParticipateBonus("pet_bee"), 0.0f) : 0;
}

std::string Description(const DroneOffer& offer) {
    const int dailyCount = NetDataUtil::GetGlobalSettingInt("drone_daily_count");
    std::string text =
        Format(ToText("text_drone_remain_count_desc"), dailyCount - PlayerInfo()->drone_count, dailyCount);
    if (offer.beeBonus > 0) {
        text += Format("\n<color=magenta>(벌 펫 출전 효과 골드 +{0}%)</color>", offer.beeBonus);
    }
    return text;
}

/// False for an answer without rewards.
bool ApplyClaim(const Json& payload) {
    // The count is taken over before the rewards are looked for, so an answer that grants nothing
    // still updates it.
    if (const Json* account = payload.Find("player_account_info")) {
        PlayerInfo()->drone_count = (*account)["drone_count"].AsInt();
    }
    if (!payload.Contains("rewards")) {
        return false;
    }
    CommonUtil::GetDrops(FromJson<std::vector<S::DropStruct>>(payload["rewards"]));
    if (GameManager::instance) {
        GameManager::instance->RefreshWealthUI();
    }
    return true;
}

// The arguments are copies because the routine goes on after its caller has returned; references
// could dangle across the co_await.
Routine CoGetRewardClick(Ref<SideRewardPopup> popup, bool isAd, BigInteger gold) {
    co_await FlushPlayEvents();
    // Shared by the routine and the response callback, so that the flag is valid for whichever of
    // them lasts longer.
    const auto isClaimed = std::make_shared<bool>(false);
    NetConnection::NewRequest("drone_reward")
        .SetParams({{"is_ad", isAd ? 1 : 0}})
        .SetOnObject([popup, gold, isClaimed](const Response& response) {
            if (!ApplyClaim(response.Payload())) {
                return;
            }
            *isClaimed = true;
            SimpleNoti::Show(ExtensionContainer::ToShortString(gold) + " 골드 획득 !");
            if (popup) {
                popup->Close();
            }
        })
        .Call();
    co_await While(NetConnection::IsSending);
    // A claim that fails leaves the box open, so from now on it needs a way out. A claimed box slides out without one.
    if (!*isClaimed) {
        popup->SetActiveCloseButton(true);
    }
}

// The check runs when the action does, not when it is built: if another popup is in front by then,
// nothing is claimed.
Action Claim(const Ref<SideRewardPopup>& popup, bool isAd, const BigInteger& gold) {
    return popup->WhileAlive([=] {
        if (popup == PopupContainer::GetActivatedPopup()) {
            popup->RestartRoutine("CoGetRewardClick", CoGetRewardClick(popup, isAd, gold));
        }
    });
}

GlobalButtonView& AddClaimButton(SideRewardPopup& popup, std::string_view background, int kills) {
    GlobalButtonView& button = *popup.AddGlobalButton();
    button.node->SetSize(kButtonSize);
    return button.SetSpriteBG(background)
        .SetActiveSubDesc(true)
        .SetTextSubDesc(Format("이인종 {0}마리 처치 골드량", kills));
}

}  // namespace

DroneOffer DroneOffer::Current() {
    const auto stage = GetRow<StageData>(PlayerInfo()->playable_stage);
    const auto wavesCleared = static_cast<float>(PlayerInfo()->playable_wave - 1);
    BigInteger perKill = stage->enemy_gold;
    // The percentages compound. With 1000 gold, a growth of 2 and wave 11, ten cleared waves add
    // 20% for 1200; a bee bonus of 10 makes that 1320, and 5 plain kills would pay 6600.
    perKill += CommonUtil::Multiply(perKill, stage->enemy_gold_growth * wavesCleared * 0.01f);

    DroneOffer offer{.plainKills = NetDataUtil::GetGlobalSettingInt("drone_gold_no_ad_multiply"),
                     .adKills = NetDataUtil::GetGlobalSettingInt("drone_gold_ad_multiply"),
                     .beeBonus = BeeBonus()};
    perKill += CommonUtil::Multiply(perKill, offer.beeBonus * 0.01f);
    offer.plainGold = perKill * offer.plainKills;
    offer.adGold = perKill * offer.adKills;
    return offer;
}

void OpenDroneReward() {
    const DroneOffer offer = DroneOffer::Current();
    const auto popup = PopupContainer::CreatePopup<SideRewardPopup>();
    // Back key, shadow and close button are switched off, so the box is meant to end with a claim;
    // CoGetRewardClick turns the close button on if that fails.
    popup->SetTextTitle("주리의 보급상자")
        .SetActiveDescObject(true)
        .SetTextDesc(Description(offer))
        .SetBlockBackKey()
        .SetActiveShadowCloseButton(false)
        .SetActiveCloseButton(false)
        .SetReward({{.reward_type = E::ItemType::currency, .reward_value = "gold", .reward_amount = offer.plainGold}})
        .SetBlockCloseByBossSpawn();

    AddClaimButton(*popup, "btn_green_upgrade", offer.plainKills)
        .SetTextTitle("받기")
        .SetOnClick(Claim(popup, false, offer.plainGold));
    // WatchAd receives the claim instead of the tap running it, so no request goes out until the
    // claim is called from there. The gold is the amount computed when the box was opened.
    AddClaimButton(*popup, "btn_red_buff", offer.adKills)
        .SetTextTitle(Format("{0}배 받기", offer.AdRatio()))
        .SetTextScale(kAdTitleFontSize)
        .SetPosTitleText(kAdTitlePos)
        .SetPrice(CurrencyIcon("gold"), ExtensionContainer::ToShortString(offer.adGold), true)
        .SetActiveBottomIcon(true)
        .SetSpriteBottomIcon(AtlasContainer::GetSprite(E::AtlasType::UI, "icon_ad_view"))
        .SetPosBottomIcon(kAdIconPos)
        .SetPosLayoutGroup(kAdContentPos)
        .SetOnClick([claim = Claim(popup, true, offer.adGold)] { AdsManager::instance->WatchAd(claim); });
}

}  // namespace asteron

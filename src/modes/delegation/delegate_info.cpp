#include "modes/delegation/delegate_info.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "base/format.h"
#include "core/rules/heroes.h"
#include "core/rules/rewards.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/gacha.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/store/rows.h"
#include "engine/canvas/arrangement.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "modes/delegation/delegate_circle_character_info.h"
#include "modes/delegation/delegate_manager.h"
#include "modes/delegation/delegate_popup.h"
#include "modes/delegation/delegate_rules.h"
#include "modes/delegation/delegate_view.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/rewards/side_reward_popup.h"
#include "ui/widgets/currency_view.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

constexpr float kSlideSeconds = 0.3f;
/// How far right of its place the panel waits while it is slid out.
constexpr float kSlidOutX = 700;
constexpr float kRewardWidth = 150;
constexpr float kCouponIconScale = 0.3f;
constexpr std::string_view kReadyButton = "btn_green_upgrade";
constexpr std::string_view kBlockedButton = "btn_gray_alba";

std::vector<S::DropStruct> RewardsOf(const Json& payload) {
    const Json& reward = payload["reward"];
    return reward.IsArray() ? FromJson<std::vector<S::DropStruct>>(reward) : std::vector<S::DropStruct>();
}

/// The heroes of a start are away from its answer on, even when the popup has closed.
void ApplyStartToAccount(const Response& response) {
    for (const Json& update : response.Payload()["update_playercharacters"].Items()) {
        if (const Row<PlayerCharacterData> hero = FindRow<PlayerCharacterData>(update["id"].AsString())) {
            hero->join_delegate_id = update["join_delegate_id"].AsString();
        }
    }
    const auto record = FromJson<S::PlayerDelegateStruct>(response.Payload()["player_delegate"]);
    DelegateManager& manager = DelegateManager::Instance();
    manager.Records()->insert_or_assign(record.delegate_id, record);
    manager.SetRemainTime(manager.Records(), DateTime::Parse(record.start_datetime));
    manager.tickets().SetUseCount(response.Payload()["player_account_info"]["delegate_day_limit"].AsInt());
}

/// What a collection pays and frees.
void ApplyCollectionToAccount(const Response& response) {
    const Json& payload = response.Payload();
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::DELEGATE, "COUNT", 1);
    MainQuestManager::Check("DELEGATE");
    const std::string recordId = payload["player_delegate"]["id"].AsString();
    for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
        if (hero->join_delegate_id == recordId) {
            hero->join_delegate_id.clear();
        }
    }
    CommonUtil::GetExp(payload["get_exp"].AsInt());
    CommonUtil::GetDrops(RewardsOf(payload));
}

/// The collected area is idle again and the dot goes out, even when the popup has closed before the answer.
void ApplyDelegationsToAccount(const Response& response) {
    const Json& payload = response.Payload();
    DelegateManager& manager = DelegateManager::Instance();
    manager.Refresh(payload["player_delegate"], payload["current_datetime"].AsDateTime());
    manager.SetIsComplete(false);
}

}  // namespace

DESCRIBE(DelegateInfo) {
    FIELDS(stageNameText, delegateTimeText, sparrowEffectText, currencyGroup, delegateButton, completeButton,
           autoPresetButton, directDelegateButton, circleCharacterInfoList, currencyViewList);
    HANDLERS(OnCompleteClick);
}

Delegate::Tickets& DelegateInfo::tickets() const {
    return DelegateManager::Instance().tickets();
}

Ref<Node> DelegateInfo::infoDelegateBtnObj() const {
    return delegateButton ? delegateButton->node : nullptr;
}

Ref<Node> DelegateInfo::infoCompleteBtnObj() const {
    return completeButton ? completeButton->node : nullptr;
}

Ref<Node> DelegateInfo::infoAutoPresetBtnObj() const {
    return autoPresetButton ? autoPresetButton->node : nullptr;
}

int DelegateInfo::CharSlot() const {
    return delegateData ? delegateData->char_slot : 0;
}

int DelegateInfo::Wave() const {
    const S::PlayerDelegateWaveStruct* wave = delegatePopup->playerDelegateWaveDic.Find(delegateData->id);
    return wave != nullptr ? wave->wave : 1;
}

const S::PlayerDelegateStruct* DelegateInfo::Record() const {
    return delegatePopup->playerDelegateDic->Find(delegateData->id);
}

void DelegateInfo::Init(const Ref<DelegateView>& view) {
    delegateView = view;
    delegateData = view->delegateData;
    bossData = view->bossData;
    const struct {
        Ref<GlobalButtonView> button;
        std::string title;
        void (DelegateInfo::*handler)();
    } buttons[] = {
        {delegateButton, ToText("btn_text_delegate"), &DelegateInfo::OnDelegateStartClick},
        {completeButton, ToText("btn_text_get_reward"), &DelegateInfo::OnCompleteClick},
        {autoPresetButton, "자동 배치", &DelegateInfo::OnAutoPresetClick},
    };
    for (const auto& [button, title, handler] : buttons) {
        if (button) {
            button->SetSpriteBG(kReadyButton)
                .SetEnableButton(true)
                .SetActiveBottomIcon(false)
                .SetTextTitle(title)
                .SetOnClick(WhileAlive(handler));
        }
    }
    Refresh();
}

void DelegateInfo::Refresh() {
    const S::PlayerDelegateStruct* record = Record();
    for (const Ref<DelegateCircleCharacterInfo>& slot : circleCharacterInfoList) {
        slot->HideAdvantage();
    }
    SetImageCharSlot();
    characterDataList.clear();
    if (record != nullptr && Delegation::IsStarted(*record)) {
        const std::string recordId = record->id;
        for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
            if (hero->join_delegate_id == recordId) {
                SetCharacterSlot(CommonUtil::GetCharacterData(hero), false);
            }
        }
    }
    directDelegateButton->SetActive(delegatePopup->IsEnableDirectDelegate());
    sparrowEffectText->SetText(Format("참새 펫 효과 ({0}회 가능)", delegatePopup->RemainDirectDelegateCount()));
    SetTextStageName();
    SetTextDelegateTime(delegateView->delegateRemainTime);
    SetMoveTweenOn();
    SetCurrencyView();
    RefreshButton();
}

void DelegateInfo::SetImageCharSlot() {
    for (const Ref<DelegateCircleCharacterInfo>& slot : circleCharacterInfoList) {
        slot->SetActiveObject(false, false);
        slot->isDelegating = false;
    }
    for (int i = 0; i < std::min<int>(CharSlot(), std::ssize(circleCharacterInfoList)); ++i) {
        circleCharacterInfoList[i]->node->SetActive(true);
    }
}

void DelegateInfo::SetCharacterSlot(const Row<CharacterData>& hero, bool isAutoPreset) {
    const auto placed = std::ranges::find(characterDataList, hero->id, [](const auto& row) { return row->id; });
    if (placed != characterDataList.end()) {
        if (!isAutoPreset) {
            for (const Ref<DelegateCircleCharacterInfo>& slot : circleCharacterInfoList) {
                if (slot->isAcitveSlot && slot->characterData && slot->characterData->id == hero->id) {
                    slot->OnReleaseSlotClick();
                    break;
                }
            }
        }
        return;
    }
    if (std::ssize(characterDataList) >= CharSlot()) {
        return;
    }
    const int slots = std::min<int>(CharSlot(), std::ssize(circleCharacterInfoList));
    for (int i = 0; i < slots; ++i) {
        const Ref<DelegateCircleCharacterInfo> slot = circleCharacterInfoList[i];
        if (slot->isAcitveSlot || slot->isDelegating) {
            continue;
        }
        slot->InitData(hero, this);
        slot->SetOnClick([this, id = hero->id] {
            std::erase_if(characterDataList, [&](const Row<CharacterData>& row) { return row->id == id; });
            RefreshButton();
            SetTextDelegateTime(0);
        });
        characterDataList.push_back(hero);
        break;
    }
    RefreshButton();
    SetTextDelegateTime(GetDelegateTime());
}

int DelegateInfo::GetDelegateTime() const {
    return delegateData ? Delegate::DelegateSeconds(*delegateData, Wave(), characterDataList) : 0;
}

void DelegateInfo::RefreshButton() {
    isActiveButton = std::ssize(characterDataList) >= CharSlot();
    delegateButton->SetEnableButton(isActiveButton).SetSpriteBG(isActiveButton ? kReadyButton : kBlockedButton);
}

void DelegateInfo::SetTextDelegateTime(int seconds) {
    const bool isShown = seconds > 0 && std::ssize(characterDataList) == CharSlot();
    delegateTimeText->SetText(
        Format(ToText("name_delegate_time_desc"), isShown ? Delegation::ClockText(seconds) : std::string("00:00:00")));
}

void DelegateInfo::SetTextStageName() {
    stageNameText->SetText(Format("{0} {1}", ToText(delegateData->name_stage), Wave()));
}

void DelegateInfo::SetCurrencyView() {
    const Delegation::Rewards preview = Delegate::RewardPreview(*delegateData, Wave());
    for (const Ref<CurrencyView>& view : currencyViewList) {
        view->node->SetActive(true);
    }
    CurrencyView& dia = *currencyViewList.at(0);
    if (preview.dia < 1) {
        dia.node->SetActive(false);
    } else {
        dia.SetTextCurrency(Format("{0:N0}", preview.dia)).SetSpriteCurrencyIcon(CurrencyIcon("dia"));
    }
    CurrencyView& coupons = *currencyViewList.at(1);
    if (preview.coupons < 1) {
        coupons.node->SetActive(false);
    } else if (const Row<GachaCouponData> coupon = FindRow<GachaCouponData>(delegateData->gacha_coupon_id)) {
        coupons.SetTextCurrency(Format("{0:N0}", preview.coupons))
            .SetSpriteCurrencyIcon(GetSpriteGachaCoupon(*coupon))
            .SetNativeSizeIcon()
            .SetScaleIcon(kCouponIconScale);
    } else {
        coupons.SetTextCurrency({}).SetSpriteCurrencyIcon({});
    }
    CurrencyView& stone = *currencyViewList.at(2);
    if (preview.stone <= 0) {
        stone.node->SetActive(false);
    } else {
        stone.SetTextCurrency(Format("{0:N0}", preview.stone))
            .SetSpriteCurrencyIcon(AtlasContainer::GetSprite(E::AtlasType::UI, "icon_item_stone"));
    }
    for (const Ref<CurrencyView>& view : currencyViewList) {
        if (view->node->IsActiveSelf()) {
            view->SetWidthBg(kRewardWidth).SetActiveBackgroundImage(false);
        }
    }
    Arrangement::Rebuild(currencyGroup);
}

Sprite DelegateInfo::GetSpriteGachaCoupon(const GachaCouponData& coupon) {
    const int amount = coupon.reward_amount.ToInt();
    if (amount != 10 && amount != 50 && amount != 100) {
        return {};
    }
    return AtlasContainer::GetSprite(E::AtlasType::ShopUI, Format("gacha_coupon_char_chip{0}", amount));
}

void DelegateInfo::SetMoveTweenOn() {
    moveTweener.Kill();
    node->SetActive(false);
    node->SetAnchoredPosition({kSlidOutX, node->AnchoredPosition().y});
    node->SetActive(true);
    moveTweener = Tween::AnchoredX(node, 0, kSlideSeconds).SetEase(Ease::OutQuad);
}

void DelegateInfo::SetMoveTweenOff() {
    moveTweener.Kill();
    moveTweener = Tween::AnchoredX(node, kSlidOutX, kSlideSeconds).SetEase(Ease::OutQuad);
}

void DelegateInfo::SetPosCompleteButton(Vector2 position) {
    if (completeButton) {
        completeButton->node->SetAnchoredPosition(position);
    }
}

void DelegateInfo::SetActiveDirectDelegateButton(bool isShown) {
    directDelegateButton->SetActive(isShown);
}

void DelegateInfo::OnAutoPresetClick() {
    struct Candidate {
        Row<CharacterData> hero;
        int score;
    };
    std::vector<Candidate> candidates;
    for (const Row<PlayerCharacterData>& owned : AllRows<PlayerCharacterData>()) {
        if (owned->join_delegate_id.empty()) {
            const Row<CharacterData> hero = CommonUtil::GetCharacterData(owned);
            candidates.push_back({hero, bossData ? Delegate::HeroStrength(*hero, *bossData) : owned->level});
        }
    }
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::score);
    const int count = std::min<int>(CharSlot(), std::ssize(candidates));
    for (int i = 0; i < count; ++i) {
        SetCharacterSlot(candidates[i].hero, true);
    }
}

void DelegateInfo::OnDelegateStartClick() {
    if (!isActiveButton) {
        return;
    }
    if (tickets().RemainCount() < 1) {
        return SimpleNoti::Show(ToText("desc_delegate_noti"));
    }
    // The popup hosts the request, since the panel hides itself while it slides in again.
    delegatePopup->StartRoutine("CoStartDelegate", CoStartDelegate());
}

Routine DelegateInfo::CoStartDelegate() {
    co_await FlushPlayEvents();
    const S::PlayerDelegateStruct* record = Record();
    if (record == nullptr) {
        co_return;
    }
    Json heroIds = Json::Array();
    for (const Row<CharacterData>& hero : characterDataList) {
        if (const Row<PlayerCharacterData> owned = Delegate::OwnedRowOf(*hero)) {
            heroIds.Add(owned->id);
        }
    }
    NetConnection::NewRequest("send_player_delegate")
        .SetParams({{"player_delegate_id", record->id}, {"char_ids", heroIds}})
        .SetOnSucceed(ApplyStartToAccount)
        .SetOnSucceed(WhileAlive(&DelegateInfo::ApplyStart))
        .Call();
}

void DelegateInfo::ApplyStart(const Response& response) {
    const Json& payload = response.Payload();
    const auto record = FromJson<S::PlayerDelegateStruct>(payload["player_delegate"]);
    delegatePopup->playerDelegateDic->insert_or_assign(delegateData->id, record);
    for (const Json& update : payload["update_playercharacters"].Items()) {
        delegatePopup->SetCardState(update["id"].AsString(), update["join_delegate_id"].AsString());
    }
    const DateTime start = DateTime::Parse(record.start_datetime);
    DelegateManager::Instance().SetRemainTime(delegatePopup->playerDelegateDic, start);
    tickets().SetUseCount(payload["player_account_info"]["delegate_day_limit"].AsInt());
    delegatePopup->RefreshTickets();
    if (tickets().RemainCount() < 1) {
        SimpleNoti::Show(ToText("desc_delegate_noti"));
    }
    delegatePopup->SetCurrentNetDateTime(start);
    delegateView->Refresh();
    Refresh();
}

void DelegateInfo::OnCompleteClick() {
    delegatePopup->StartRoutine("CoDelegateComplete", CoDelegateComplete());
}

Routine DelegateInfo::CoDelegateComplete() {
    co_await FlushPlayEvents();
    const S::PlayerDelegateStruct* record = Record();
    if (record == nullptr) {
        co_return;
    }
    const bool isDirect = delegatePopup->IsEnableDirectDelegate() && delegateView->delegateRemainTime > 0;
    // Both go in one batch, the collection first, so that the second answer already lists the area anew.
    NetConnection::NewRequest("clear_player_delegate")
        .SetParams({{"player_delegate_id", record->id}, {"is_direct", isDirect}})
        .SetOnSucceed(ApplyCollectionToAccount)
        .SetOnSucceed(WhileAlive(&DelegateInfo::ApplyCollection))
        .Call();
    co_await NetConnection::NewRequest("get_player_delegate")
        .SetOnSucceed(ApplyDelegationsToAccount)
        .SetOnSucceed(WhileAlive(&DelegateInfo::ApplyDelegations))
        .CoCall();
}

void DelegateInfo::ApplyCollection(const Response& response) {
    const Json& payload = response.Payload();
    const std::string areaId = payload["player_delegate"]["delegate_id"].AsString();
    delegatePopup->playerDelegateDic->erase(areaId);
    delegatePopup->playerDelegateWaveDic.erase(areaId);
    if (const Ref<DelegateView>* marker = delegatePopup->delegateViewDic.Find(areaId)) {
        (*marker)->node->SetActive(false);
        delegatePopup->delegateViewDic.erase(areaId);
    }
    // The heroes' rows are free again already; their cards follow.
    for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
        delegatePopup->SetCardState(hero->id, hero->join_delegate_id);
    }
    if (const Json& wave = payload["player_delegate_wave"]; wave.IsObject()) {
        const auto entry = FromJson<S::PlayerDelegateWaveStruct>(wave);
        delegatePopup->playerDelegateWaveDic.insert_or_assign(entry.delegate_id, entry);
    }
    PopupContainer::CreatePopup<SideRewardPopup>()
        ->SetActiveCloseButton(true)
        .SetActiveConfirmButton(true)
        .SetTextTitle(ToText("btn_text_delegate"))
        .SetReward(RewardsOf(payload));
}

void DelegateInfo::ApplyDelegations(const Response& response) {
    const Json& payload = response.Payload();
    const DateTime now = payload["current_datetime"].AsDateTime();
    delegatePopup->SetCurrentNetDateTime(now);
    for (const Json& entry : payload["player_delegate"].Items()) {
        const auto record = FromJson<S::PlayerDelegateStruct>(entry);
        if (delegatePopup->playerDelegateDic->try_emplace(record.delegate_id, record).second) {
            if (const Ref<DelegateView> marker = delegatePopup->AddDelegateView(record.delegate_id)) {
                delegateView = marker;
            }
        }
    }
    for (const Json& entry : payload["player_delegate_waves"].Items()) {
        const auto wave = FromJson<S::PlayerDelegateWaveStruct>(entry);
        delegatePopup->playerDelegateWaveDic.try_emplace(wave.delegate_id, wave);
    }
    tickets().SetUseCount(payload["player_account_info"]["delegate_day_limit"].AsInt());
    delegatePopup->RefreshTickets();
    delegatePopup->SetRemainDirectDelegateCount(Delegate::RemainDirectDelegateCount(payload));
    for (const Ref<DelegateView>& marker : delegatePopup->delegateViewDic.Values()) {
        marker->Refresh();
    }
    delegateView->OnDelegateInfoClick();
    if (GameManager::instance) {
        GameManager::instance->RefreshWealthUI();
    }
    DelegateManager& manager = DelegateManager::Instance();
    manager.SetRemainTime(delegatePopup->playerDelegateDic, now);
    manager.SetIsComplete(false);
    NoticeManager::Refresh(NType::Delegate_, false);
    NoticeManager::RefreshUI(NType::Delegate_);
}

void DelegateInfo::OnDestroy() {
    moveTweener.Kill();
}

}  // namespace asteron

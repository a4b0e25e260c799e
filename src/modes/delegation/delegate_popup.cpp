/*
 * Builds the delegation screen from one server answer and keeps its parts in step while it is
 * open. Init reads the answer into the records, waves, ticket count and server time, makes
 * markers, currency views and hero cards, and last selects the first marker. The markers read the
 * records and the time back through the popup, so that data must be in place before a marker is
 * initialised. The ticket count itself lives in DelegateManager.
 */
#include "modes/delegation/delegate_popup.h"

#include <algorithm>
#include <stdexcept>

#include "app/game/game_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "core/rules/heroes.h"
#include "core/rules/short_text.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/store/rows.h"
#include "engine/canvas/arrangement.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/cards/rect_character_view.h"
#include "modes/delegation/delegate_info.h"
#include "modes/delegation/delegate_manager.h"
#include "modes/delegation/delegate_rules.h"
#include "modes/delegation/delegate_view.h"
#include "quests/main_quest/main_quest_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/item_icons.h"
#include "ui/notices/notice_manager.h"
#include "ui/widgets/currency_view.h"

namespace asteron {
namespace {

constexpr float kCurrencyWidth = 150;

}  // namespace

DESCRIBE(DelegatePopup) {
    FIELDS(currencyGroup, characterGroup, defaultCurrencyView, defaultChaView, defaultDelegateView, delegateInfo,
           ticketCountText);
    HANDLERS(OnCloseViewAllClick);
}

Delegate::Tickets& DelegatePopup::tickets() const {
    return DelegateManager::Instance().tickets();
}

// isFirstOpen is true for the whole call, which keeps the selection made by InitDelegateInfo from
// playing the click sound.
void DelegatePopup::Init(const Json& info) {
    delegateInfo->delegatePopup = this;
    isFirstOpen = true;
    InitJsonData(info);
    InitData();
    InitCurrencyView();
    InitCharacterView();
    InitDelegateInfo();
    isFirstOpen = false;
}

void DelegatePopup::InitJsonData(const Json& info) {
    if (GameManager::instance) {
        // Wealth may change before the currency views exist; RefreshWealth returns early until
        // both are there.
        wealthSubscription = GameManager::instance->wealthChanged.Subscribe(WhileAlive(&DelegatePopup::RefreshWealth));
    }
    // A new map instead of a clear: the old one may be shared with the manager, whose records
    // would be emptied with it.
    playerDelegateDic = std::make_shared<Delegation::Records>();
    for (const Json& entry : info["player_delegate"].Items()) {
        const auto record = FromJson<S::PlayerDelegateStruct>(entry);
        // One record an area: a second one of the same area is the server's mistake, and the first stands.
        if (!playerDelegateDic->try_emplace(record.delegate_id, record).second) {
            Log::Warning("[Delegate] a second record of area {}", record.delegate_id);
        }
    }
    playerDelegateWaveDic.clear();
    for (const Json& entry : info["player_delegate_waves"].Items()) {
        const auto wave = FromJson<S::PlayerDelegateWaveStruct>(entry);
        playerDelegateWaveDic.try_emplace(wave.delegate_id, wave);
    }
    // Despite its name, this field is taken as the count used today; the limit comes from the
    // setting of the same name.
    tickets().SetUseCount(info["player_account_info"]["delegate_day_limit"].AsInt());
    RefreshTickets();
    if (!tickets().IsValid()) {
        SimpleNoti::Show(ToText("desc_delegate_noti"));
    }
    remainDirectDelegateCount = Delegate::RemainDirectDelegateCount(info);
    currentNetDateTime = info["current_datetime"].AsDateTime();
    RefreshTickets();
}

// The first known area takes the template marker itself and later ones take copies, so three known
// areas make two copies. A record whose area is not in the table gets no marker.
void DelegatePopup::InitData() {
    delegateViewDic.clear();
    for (const auto& [areaId, record] : *playerDelegateDic) {
        const Row<DelegateData> area = FindRow<DelegateData>(areaId);
        if (!area) {
            continue;
        }
        const Ref<DelegateView> view =
            delegateViewDic.empty()
                ? defaultDelegateView
                : defaultDelegateView->node->Copy(defaultDelegateView->node->Parent())->GetComponent<DelegateView>();
        view->Init(area, this);
        delegateViewDic.insert_or_assign(area->id, view);
    }
    if (delegateViewDic.empty()) {
        defaultDelegateView->node->SetActive(false);
    }
}

// Copies the template even when it is hidden for want of areas; view->Init switches the copy on.
// Returns null for an area not in the table. Call it for an area without a marker: the map entry
// is replaced, but an earlier node is not removed.
Ref<DelegateView> DelegatePopup::AddDelegateView(const std::string& areaId) {
    const Row<DelegateData> area = FindRow<DelegateData>(areaId);
    if (!area) {
        return nullptr;
    }
    const Ref<DelegateView> view =
        defaultDelegateView->node->Copy(defaultDelegateView->node->Parent())->GetComponent<DelegateView>();
    view->Init(area, this);
    delegateViewDic.insert_or_assign(area->id, view);
    return view;
}

// The order of the names fixes the places in currencyViewList, gold at 0 and dia at 1, on which
// RefreshWealth relies.
void DelegatePopup::InitCurrencyView() {
    for (const std::string_view currency : {"gold", "dia"}) {
        const Ref<CurrencyView> view = defaultCurrencyView->node->Copy(currencyGroup)->GetComponent<CurrencyView>();
        view->node->SetActive(true);
        view->SetCurrencyName(std::string(currency))
            .SetWidthBg(kCurrencyWidth)
            .SetSpriteCurrencyIcon(CurrencyIcon(currency));
        currencyViewList.push_back(view);
    }
    RefreshWealth();
    Arrangement::Rebuild(currencyGroup);
}

void DelegatePopup::RefreshWealth() {
    if (currencyViewList.size() < 2) {
        return;
    }
    currencyViewList[0]->SetTextCurrency(ExtensionContainer::ToShortString(PlayerInfo()->gold));
    currencyViewList[1]->SetTextCurrency(Format("{0:N0}", PlayerInfo()->dia));
}

// Cards are keyed by the id of the owned row, not of the table's hero. SetCardState finds them by
// that id, so a card must be in the map before its state is set.
void DelegatePopup::InitCharacterView() {
    std::vector<Row<PlayerCharacterData>> heroes = AllRows<PlayerCharacterData>();
    std::ranges::stable_sort(heroes, [](const auto& left, const auto& right) {
        return Upgrade::Utility::CompareByCharacterTID(left, right) < 0;
    });
    for (const Row<PlayerCharacterData>& owned : heroes) {
        const Row<CharacterData> hero = CommonUtil::GetCharacterData(owned);
        // Each card sits in a holder of its shrunken size, so that the row places it.
        const Ref<Node> holder = defaultChaView->node->Parent()->Copy(characterGroup);
        holder->SetName(hero->anim_controller_name);
        const Ref<RectCharacterView> card = holder->GetComponentInChildren<RectCharacterView>();
        card->SetImageCharacterIcon(CommonUtil::GetSpriteRectCharacterOnIcon(hero))
            .SetActivePower(false)
            .SetActiveShadow(false)
            .SetTextName(ToText(hero->name_text_id))
            .SetTextLevel(Format("Lv.{0}", owned->level))
            .SetActiveTextState(true)
            .SetActiveChipUpgradeOn(false)
            .SetActiveChipParent(false)
            .SetActiveStartIcon(false)
            .SetActiveAttribute(true)
            .SetImageAttribute(CommonUtil::GetAttributeIcon(hero))
            .SetOnClick([this, id = owned->id] {
                // A hero who is away stays where he is.
                const Row<PlayerCharacterData> current = FindRow<PlayerCharacterData>(id);
                // The row is looked up anew at the click, because the hero may have left or come
                // back since the card was made.
                if (current && current->join_delegate_id.empty()) {
                    delegateInfo->SetCharacterSlot(CommonUtil::GetCharacterData(current), false);
                }
            });
        holder->SetActive(true);
        playerChaViewDic.insert_or_assign(owned->id, card);
        SetCardState(owned->id, owned->join_delegate_id);
    }
}

// An empty delegation id clears the text, as for a hero who is back. A hero without a card is
// ignored.
void DelegatePopup::SetCardState(const std::string& playerCharacterId, const std::string& joinDelegateId) {
    if (const Ref<RectCharacterView>* card = playerChaViewDic.Find(playerCharacterId)) {
        (*card)->SetTextState(joinDelegateId.empty() ? std::string() : ToText("name_delegating"));
    }
}

// Selects through the marker's own click handler, which also settles the shared panel's buttons
// after the markers have written them in turn during InitData.
void DelegatePopup::InitDelegateInfo() {
    // Without a record there is no marker to select.
    if (!delegateViewDic.empty()) {
        delegateViewDic.begin()->second->OnDelegateInfoClick();
    }
}

void DelegatePopup::RefreshTickets() {
    ticketCountText->SetText(Format(ToText("desc_delegate_count"), tickets().RemainCount(), tickets().LimitCount()));
}

// The fraction is dropped: an end 89.5 seconds ahead gives 89, and one 0.4 seconds ahead gives 0,
// which the markers treat as finished. currentNetDateTime does not tick by itself, so set it from
// a newer answer before asking again, or the count starts over from the old time.
int DelegatePopup::GetDelegateRemainTime(const std::string& areaId) const {
    const S::PlayerDelegateStruct* record = playerDelegateDic->Find(areaId);
    if (record == nullptr || record->end_datetime.empty()) {
        return 0;
    }
    const double seconds = (DateTime::Parse(record->end_datetime) - currentNetDateTime).TotalSeconds();
    return seconds > 0 ? static_cast<int>(seconds) : 0;
}

// Skips the closing tween and clears isActive together with the bubble, so that the marker
// selected next is the one left open. The panel is not touched.
void DelegatePopup::SetClearDelegateInfo() {
    for (const auto& [areaId, view] : delegateViewDic) {
        view->SetActiveBossUIInfo(false);
    }
}

// Uses the click handler because, for a selected marker, it also moves the panel away, which
// SetClearDelegateInfo does not.
void DelegatePopup::OnCloseViewAllClick() {
    for (const Ref<DelegateView>& view : delegateViewDic.Values()) {
        if (view->delegateBossUIInfo->node->IsActiveSelf()) {
            view->OnDelegateInfoClick();
        }
    }
}

// Cancelling the subscription keeps later wealth changes from reaching the views of a closed
// popup.
void DelegatePopup::Close() {
    BasePopup::Close();
    wealthSubscription.Cancel();
    MainQuestManager::Check("DELEGATE");
    NoticeManager::Refresh(NType::Delegate_, false);
}

}  // namespace asteron

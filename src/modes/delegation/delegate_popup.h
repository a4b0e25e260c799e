#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "base/subscription.h"
#include "core/rules/delegation.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class CurrencyView;
class DelegateInfo;
class DelegateView;
class RectCharacterView;
class Text;

namespace Delegate {
struct Tickets;
}

/// The world map of hero delegation: a marker for each area, the heroes to send, the count of delegations left today,
/// and the panel of the selected area.
class DelegatePopup : public BasePopup {
    COMPONENT(DelegatePopup, BasePopup);

public:
    using BasePopup::Init;
    /// With the payload of "get_player_delegate".
    void Init(const Json& info);
    void Close() override;

    void RefreshTickets();
    void RefreshWealth();
    /// Seconds from the last server time to the end of the area's delegation; 0 when it has none or it has passed.
    int GetDelegateRemainTime(const std::string& areaId) const;
    /// Closes every bubble at once.
    void SetClearDelegateInfo();
    void SetCurrentNetDateTime(DateTime dateTime) { currentNetDateTime = dateTime; }
    void SetRemainDirectDelegateCount(int count) { remainDirectDelegateCount = count; }
    void OnCloseViewAllClick();

    /// Sets the state text of a hero's card: "파견 중" while the hero is away.
    void SetCardState(const std::string& playerCharacterId, const std::string& joinDelegateId);
    /// A new marker for an area, copied from the first one.
    Ref<DelegateView> AddDelegateView(const std::string& areaId);

    Ref<DelegateInfo> curDelegateInfo() const { return delegateInfo; }
    Ref<DelegateView> delegateView() const { return defaultDelegateView; }
    bool IsEnableDirectDelegate() const { return remainDirectDelegateCount > 0; }
    bool IsFirstOpen() const { return isFirstOpen; }
    int RemainDirectDelegateCount() const { return remainDirectDelegateCount; }
    DateTime CurrentNetDateTime() const { return currentNetDateTime; }
    Delegate::Tickets& tickets() const;

    OrderedMap<std::string, Ref<RectCharacterView>> playerChaViewDic;
    OrderedMap<std::string, Ref<DelegateView>> delegateViewDic;
    /// Shared with the manager once a start or a collection has handed it over.
    std::shared_ptr<Delegation::Records> playerDelegateDic = std::make_shared<Delegation::Records>();
    OrderedMap<std::string, S::PlayerDelegateWaveStruct> playerDelegateWaveDic;

private:
    void InitJsonData(const Json& info);
    void InitData();
    void InitCurrencyView();
    void InitCharacterView();
    void InitDelegateInfo();

    DateTime currentNetDateTime;
    int remainDirectDelegateCount = 0;
    std::vector<Ref<CurrencyView>> currencyViewList;
    bool isFirstOpen = false;
    Subscription wealthSubscription;

    Ref<Node> currencyGroup;
    Ref<Node> characterGroup;
    Ref<CurrencyView> defaultCurrencyView;
    Ref<RectCharacterView> defaultChaView;
    Ref<DelegateView> defaultDelegateView;
    Ref<DelegateInfo> delegateInfo;
    Ref<Text> ticketCountText;
};

}  // namespace asteron

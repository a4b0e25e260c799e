#pragma once

#include <vector>

#include "core/store/row.h"
#include "engine/component.h"
#include "engine/sprite.h"
#include "engine/tween/tween.h"

namespace asteron {

class CurrencyView;
class DelegateCircleCharacterInfo;
class DelegatePopup;
class DelegateView;
class GlobalButtonView;
class Response;
class Text;
struct CharacterData;
struct DelegateData;
struct EnemyData;
struct GachaCouponData;

namespace Delegate {
struct Tickets;
}
namespace S {
struct PlayerDelegateStruct;
}

/// The panel of the selected area: its name and wave, the team, the time, the rewards and the buttons to place the
/// heroes, to start, to collect and to finish at once.
class DelegateInfo : public Component {
    COMPONENT(DelegateInfo, Component);

public:
    void Init(const Ref<DelegateView>& view);
    void Refresh();
    void RefreshButton();
    void SetCharacterSlot(const Row<CharacterData>& hero, bool isAutoPreset);
    /// Seconds that the placed team would be away.
    int GetDelegateTime() const;
    void SetTextDelegateTime(int seconds);
    void SetTextStageName();
    void SetCurrencyView();
    static Sprite GetSpriteGachaCoupon(const GachaCouponData& coupon);
    void SetImageCharSlot();
    void SetMoveTweenOn();
    void SetMoveTweenOff();
    void SetPosCompleteButton(Vector2 position);
    void SetActiveDirectDelegateButton(bool isShown);

    void OnAutoPresetClick();
    // The start and the collection: delegate_info_requests.cpp
    void OnDelegateStartClick();
    void OnCompleteClick();

    Ref<GlobalButtonView> infoDelegateButton() const { return delegateButton; }
    Ref<GlobalButtonView> infoCompleteButton() const { return completeButton; }
    Ref<GlobalButtonView> infoAutoPresetButton() const { return autoPresetButton; }
    Ref<Node> infoDelegateBtnObj() const;
    Ref<Node> infoCompleteBtnObj() const;
    Ref<Node> infoAutoPresetBtnObj() const;
    Ref<Text> DelegateTimeText() const { return delegateTimeText; }
    Delegate::Tickets& tickets() const;

    std::vector<Row<CharacterData>> characterDataList;
    Ref<DelegateView> delegateView;
    Row<DelegateData> delegateData;
    Row<EnemyData> bossData;
    bool isActiveButton = false;
    Tween moveTweener;

    Ref<DelegatePopup> delegatePopup;
    Ref<Text> stageNameText;
    Ref<Text> delegateTimeText;
    Ref<Text> sparrowEffectText;
    Ref<Node> currencyGroup;
    Ref<GlobalButtonView> delegateButton;
    Ref<GlobalButtonView> completeButton;
    Ref<GlobalButtonView> autoPresetButton;
    Ref<Node> directDelegateButton;
    std::vector<Ref<DelegateCircleCharacterInfo>> circleCharacterInfoList;
    /// Dia, coupons and stone.
    std::vector<Ref<CurrencyView>> currencyViewList;

private:
    void OnDestroy() override;
    int CharSlot() const;
    int Wave() const;
    const S::PlayerDelegateStruct* Record() const;

    // delegate_info_requests.cpp
    /// Reports the fight first, so that the answer counts what the screen shows, and then sends for the area's record
    /// while it still has one.
    Routine CoSendForRecord(Routine (DelegateInfo::*send)(S::PlayerDelegateStruct record));
    Routine CoStartDelegate(S::PlayerDelegateStruct record);
    Routine CoDelegateComplete(S::PlayerDelegateStruct record);
    void ApplyStart(const Response& response);
    void ApplyCollection(const Response& response);
    void ApplyDelegations(const Response& response);
};

}  // namespace asteron

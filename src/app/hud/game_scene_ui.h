#pragma once

#include <memory>

#include "base/color.h"
#include "engine/component.h"
#include "shop/shop_tabs.h"

namespace asteron {

template <class Class>
class HandlerOf;
class HotTimeGroup;
class IAction;
class Image;
class NoticeUI;
class Text;

/// The HUD of the scene "Game", from which nearly every feature opens. Each feature's handlers and routines are in a
/// source of their own in `features/`, and the layouts are in content/Widgets/Hud.
class GameSceneUI : public Component {
    COMPONENT(GameSceneUI, Component);

public:
    enum class STATE { ACTIVE, INACTIVE, END };

    /// None outside the scene "Game".
    static Ref<GameSceneUI> Instance() { return instance; }

    /// A boss is on the field, so features do not open.
    static bool IsCanclePopup();

    /// Bring the buttons back, and move them out of a boss's way.
    static void Active();
    static void InActive();

    bool IsActiveMenuGroup() const { return menuGroupUIObj->IsActive(); }
    /// Opens or closes the menu; ignored while it fades.
    void SetMenuGroupState(STATE state);
    /// The red dots in the menu.
    void RefreshNotices();

    /// Shows the pet's present in the main quest's place, or the main quest.
    void SetMainQuestToggleState(bool isActivePetPresent);
    Ref<HotTimeGroup> OriginHotTimeGroup() const { return hotTimeGroup; }

    // Entries for other screens
    void MoveEvent();
    /// With `isOnClick`, a running event pass comes before the tab asked for.
    void MovePass(bool isOnClick, Shop::PassType tabType);
    void MoveShop(Shop::TabType tabType);
    void OnGuildRanking(bool isShowBottomUI);
    /// Runs on any host. `onAction`, if any, finishes when the popup closes, or at once when it cannot open.
    static Routine CoOpenAttendancePopup(std::shared_ptr<IAction> onAction);

    /// Buttons of the HUD that other screens press too. Each is added beside its feature, as every button of the HUD
    /// is, with a `HudButton`.
    void OnAchivementClick();
    void OnCollectEventClick();
    void OnDealRankClick();
    void OnGachaClick();
    void OnGoldLandClick();
    void OnGuildClick();
    void OnGuildRankingClick();
    void OnInventoryClick();
    void OnQuestClick();

    // The HUD's own buttons
    void OnHotTimeToolTipClick();
    void OnMainQuestToggleClick();
    void OnMenuButtonClick();

private:
    void Awake() override { instance = this; }
    void Start() override;
    void MoveGroups(STATE state);

    static inline Ref<GameSceneUI> instance;

    Ref<Node> menuButtonObj;
    Ref<Node> menuGroupUIObj;
    Ref<Image> menuGroupBGImg;
    Ref<NoticeUI> attendanceNoti;
    Ref<NoticeUI> mailNoti;
    Ref<NoticeUI> achievementNoti;
    Ref<NoticeUI> settingNoti;
    Color oriMenuBgColor;
    bool isTweening = false;

    Ref<Node> mainQuestBtnUIObj;
    Ref<Node> petPresentBtnUIObj;
    Ref<Node> petPresentToggleObj;
    Ref<Text> presentQuestText;
    Ref<Text> presentPetText;
    Ref<HotTimeGroup> hotTimeGroup;

    /// The groups that make way for a boss, and where each is at home along the axis on which it moves.
    Ref<Node> menuButtonRt;
    Ref<Node> posionButtonRt;
    Ref<Node> rightTopUIRt;
    Ref<Node> rightBottomUIRt;
    Ref<Node> mainQuestRt;
    float oriMenuButton = 0;
    float oriPosionBtn = 0;
    float oriRightTopBtn = 0;
    float oriRightBottomBtn = 0;
    float oriMainQuestBtn = -415;
    /// The seconds of each move.
    float time = 0.5f;
    STATE eState = STATE::ACTIVE;
};

/// A button of the HUD, which its feature's file in `features/` adds at namespace scope. Its name is the one that the
/// button's layout line gives `onClick`:
///
///     const HudButton kMail("OnMailClick", [](GameSceneUI& hud) { hud.StartRoutine(CoMailPopup()); });
using HudButton = HandlerOf<GameSceneUI>;

}  // namespace asteron

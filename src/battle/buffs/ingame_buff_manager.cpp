/*
 * Counts the seconds that timed account buffs use and keeps their HUD icons in step. `Awake` sets
 * up an icon for each buff row and enters the owned buffs in the ledger's map; each clock call
 * then compares used with owned seconds and shows the icon as running, ending or resting. The
 * icon's opacity is state, not just looks: `IsInForce` reads it, and both the counting and the
 * ending depend on it. For an account with the infinity buff the icons are set running once and
 * the clock leaves them alone.
 */
#include "battle/buffs/ingame_buff_manager.h"

#include "base/format.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "net/sync/play_ledger.h"
#include "quests/main_quest/main_quest_manager.h"
#include "stage/enemies/enemy_manager.h"
#include "ui/contents_color.h"
#include "ui/display_sprites.h"
#include "ui/popups/popup_container.h"
#include "ui/timer.h"

namespace asteron {
namespace {

constexpr std::string_view kSpeedBuff = "buff_speed";
constexpr const char* kRestingTime = "<color=red>00:00</color>";

constexpr float kInForceAlpha = 1;
// Has to stay below `kInForceAlpha`: the small step takes the buff out of force while its icon
// still looks almost full.
constexpr float kFinishingAlpha = 0.95f;
constexpr float kRestingAlpha = 0.5f;
constexpr float kBlinkAlpha = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
// An even number of yoyo legs ends at the opacity the text started with. Six legs of half a second
// take three seconds.
constexpr int kBlinkLegs = 6;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kWarningSeconds = 10;

}  // namespace

DESCRIBE(IngameBuffUIInfo) {
    FIELDS(iconImage, infinityObj, timeText, parentCanvasGroup);
    HANDLERS(OnBuffClick);
}

void IngameBuffUIInfo::Init(const Row<BuffData>& row) {
    buffData = row;
    id = row->id;
    node->SetName(id);
    iconImage->SetSprite(CommonUtil::GetSprite(row->icon_name, E::AtlasType::RenewUI));
}

// Only the speed buff's icon touches the time scale, and switching it off sets the scale to 1, not
// to an earlier value.
void IngameBuffUIInfo::Active(bool isOn) {
    isActive = isOn;
    if (id == kSpeedBuff) {
        Time::SetScale(isOn ? buffData->status_val : 1);
    }
    if (isOn) {
        // Stops the blinking of an earlier ending, which would otherwise dim the icon on
        // completion although the buff runs again.
        Tween::KillAll(timeText);
        timeText->SetColor(ContentsColor::WHITE);
        MainQuestManager::Check("ACTIVE_BUFF");
    }
}

void IngameBuffUIInfo::SetActiveInfinityState(bool isInfinite) {
    timeText->SetActive(!isInfinite);
    infinityObj->SetActive(isInfinite);
}

void IngameBuffUIInfo::StartBuffFinishDirection() {
    // The clock calls this again and again for a used-up buff. The first call lowers the opacity,
    // so the later ones stop here and do not restart the blinking.
    if (!IsInForce()) {
        return;
    }
    Active(false);
    parentCanvasGroup->alpha = kFinishingAlpha;
    timeText->SetText("00:00");
    timeText->SetColor(ContentsColor::RED);
    Tween::Fade(timeText, kBlinkAlpha, kBlinkSeconds).SetLoops(kBlinkLegs, LoopType::Yoyo).OnComplete([this] {
        parentCanvasGroup->alpha = kRestingAlpha;
        timeText->SetText(kRestingTime);
        timeText->SetColor(ContentsColor::WHITE);
    });
}

// The opacity comes first, because the main quest that `Active` checks reads it.
void IngameBuffUIInfo::ShowRunning(const std::string& time) {
    parentCanvasGroup->alpha = kInForceAlpha;
    timeText->SetText(time);
    Active(true);
}

void IngameBuffUIInfo::ShowResting() {
    parentCanvasGroup->alpha = kRestingAlpha;
    timeText->SetText(kRestingTime);
    Active(false);
}

bool IngameBuffUIInfo::IsInForce() const {
    return parentCanvasGroup->alpha >= kInForceAlpha;
}

void IngameBuffUIInfo::OnBuffClick() {
    if (onBuffClick) {
        onBuffClick(isActive);
    }
}

DESCRIBE(IngameBuffManager::GuildBuff) {
    FIELDS(go_GuildBuffGroup, label_BuffTime);
}

// Only the first item counts. Once its end has passed, the account's whole list is emptied, so the
// group stays hidden on later calls too; an end equal to the current time is still shown.
void IngameBuffManager::GuildBuff::SetCheckBuffTime(DateTime currentNetDateTime) {
    auto& items = PlayerInfo()->buff_time_item;
    if (!items.empty()) {
        const DateTime end = DateTime::Parse(items.front().buff_end_time);
        if (end < currentNetDateTime) {
            items.clear();
        } else {
            label_BuffTime->SetText(Format("{0}시{1}분까지", end.Hour(), end.Minute()));
        }
    }
    go_GuildBuffGroup->SetActive(!items.empty());
}

DESCRIBE(IngameBuffManager) {
    FIELDS(defaultIngameBuffUIInfo, guildBuff);
}

OrderedMap<std::string, int>& IngameBuffManager::SpendBuffTimeDic() {
    return PlayLedger::Current().spendBuffTimeDic;
}

// The map holds what was used and the player's row what is owned: 600 owned less 590 used leaves
// 10. Using more than is owned gives 0, not a negative number.
int IngameBuffManager::RemainingSeconds(const std::string& buffId) {
    const int* used = SpendBuffTimeDic().Find(buffId);
    return used ? std::max(GetRow<PlayerBuffData>(buffId)->sec - *used, 0) : 0;
}

// From an hour up, only one whole unit is shown, rounded down: 7199 seconds give 1 hour and 90000
// give 1 day. Below that come minutes and seconds, so 125 reads "02:05", or "02 05" without the
// dot. The last 10 seconds are red, 10 itself included.
std::string IngameBuffManager::GetTimeText(int remainSec, bool dot) {
    if (remainSec >= kHour) {
        const bool isDays = remainSec >= kDay;
        return Format("<color=yellow>" + ToText(isDays ? "text_day" : "text_hour") + "</color>",
                      remainSec / (isDays ? kDay : kHour));
    }
    return Format("<color={0}>{1:D2}{2}{3:D2}</color>", remainSec > kWarningSeconds ? "white" : "red",
                  remainSec / kMinute, dot ? ":" : " ", remainSec % kMinute);
}

void IngameBuffManager::Awake() {
    instance = this;
    const Ref<Node> firstIcon = defaultIngameBuffUIInfo->node;
    for (const Row<BuffData>& row : AllRows<BuffData>()) {
        // The first row uses the icon already in the layout and the others copy it. That icon has
        // been set up by then, so `Init` must overwrite whatever differs from buff to buff.
        const Ref<IngameBuffUIInfo> icon = buffInfoDic.empty()
                                               ? defaultIngameBuffUIInfo
                                               : firstIcon->Copy(firstIcon->Parent())->GetComponent<IngameBuffUIInfo>();
        icon->Init(row);
        icon->onBuffClick = WhileAlive(&IngameBuffManager::OnBuffClick);
        buffInfoDic.emplace(row->id, icon);
    }
    for (const Row<PlayerBuffData>& owned : AllRows<PlayerBuffData>()) {
        if (owned->sec > 0) {
            // A buff already in the map keeps its count, so seconds used before the scene was
            // entered are not lost.
            SpendBuffTimeDic().emplace(owned->id, 0);
        }
    }
    // Needs the icons made above, since it goes through `buffInfoDic`.
    InfinityBuffCheck();
    Listen(Timer::onClock, &IngameBuffManager::OnTimerCallback);
}

void IngameBuffManager::OnTimerCallback(bool dot) {
    if (PlayerInfo()->infinity_buff) {
        return;
    }
    // A call with the dot only redraws. Counting comes before the drawing, so the icons show the
    // new remainder at once.
    if (!dot) {
        CountSecond();
    }
    for (const auto& [id, icon] : buffInfoDic) {
        // `RemainingSeconds` gives 0 both for a buff outside the map and for a used-up one, so the
        // map is asked first to tell resting from ending.
        if (!SpendBuffTimeDic().contains(id)) {
            icon->ShowResting();
        } else if (const int remaining = RemainingSeconds(id); remaining < 1) {
            icon->StartBuffFinishDirection();
        } else {
            icon->ShowRunning(GetTimeText(remaining, dot));
        }
    }
}

// A second counts only for a buff whose icon is already in force, so the call that first shows it
// running uses nothing. A buff without an icon is not counted.
void IngameBuffManager::CountSecond() {
    for (auto& [id, used] : SpendBuffTimeDic()) {
        if (const auto icon = buffInfoDic.ValueOr(id); icon && icon->IsInForce()) {
            ++used;
        }
    }
}

// Does nothing while there is no account row. `ShowRunning` is used for its opacity and for the
// effect of the speed buff; the time text is then hidden in favour of the infinity sign.
void IngameBuffManager::InfinityBuffCheck() {
    if (const auto account = PlayerInfo(); !account || !account->infinity_buff) {
        return;
    }
    for (const auto& [id, icon] : buffInfoDic) {
        icon->ShowRunning("");
        icon->SetActiveInfinityState(true);
    }
}

// Opens the buff list only from an icon that is not active, and not while the enemy manager has
// its stage clear flag set. Without an enemy manager the click goes through.
void IngameBuffManager::OnBuffClick(bool isActive) {
    if (!isActive && !(EnemyManager::instance && EnemyManager::instance->isStageClearCheck)) {
        PopupContainer::CreatePopup(PopupType::IngameBuffPopup)->Init("");
    }
}

}  // namespace asteron

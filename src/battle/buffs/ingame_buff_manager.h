#pragma once

#include <functional>
#include <string>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "core/store/row.h"
#include "engine/component.h"

namespace asteron {

struct BuffData;
class CanvasGroup;
class Image;
class Text;

/// The HUD icon of one timed buff. Its opacity is the buff's state: full while in force, less while it ends or rests.
class IngameBuffUIInfo : public Component {
    COMPONENT(IngameBuffUIInfo, Component);

public:
    void Init(const Row<BuffData>& row);

    /// Switches the effect that the icon applies itself, which is the game speed.
    void Active(bool isOn);
    void SetActiveInfinityState(bool isInfinite);

    /// Takes a buff in force out of it, with a blinking time.
    void StartBuffFinishDirection();
    void ShowRunning(const std::string& time);
    void ShowResting();
    bool IsInForce() const;
    void OnBuffClick();

    std::string id;
    Row<BuffData> buffData;
    std::function<void(bool isActive)> onBuffClick;
    bool isActive = false;

    Ref<Image> iconImage;
    Ref<Node> infinityObj;
    Ref<Text> timeText;
    Ref<CanvasGroup> parentCanvasGroup;
};

/// Counts the real seconds that the timed account buffs use, and shows them on the HUD of the battle scene.
class IngameBuffManager : public Component {
    COMPONENT(IngameBuffManager, Component);

public:
    /// The item that a guild member has shared, shown until its time of day.
    class GuildBuff : public Component {
        COMPONENT(GuildBuff, Component);

    public:
        void SetCheckBuffTime(DateTime currentNetDateTime);
        bool IsActiveGuildBuff() const { return go_GuildBuffGroup && go_GuildBuffGroup->IsActiveSelf(); }

        Ref<Node> go_GuildBuffGroup;
        Ref<Text> label_BuffTime;
    };

    /// None outside the battle scene.
    static inline Ref<IngameBuffManager> instance;

    /// The seconds that each running buff has used and the server has not yet counted. The play ledger keeps them, so
    /// that they outlive the scene.
    static OrderedMap<std::string, int>& SpendBuffTimeDic();

    /// 0 for a buff that is not running.
    static int RemainingSeconds(const std::string& buffId);

    /// `dot` shows the blinking colon.
    static std::string GetTimeText(int remainSec, bool dot);

    void OnTimerCallback(bool dot);

    /// Puts every buff in force for good once the account has bought that.
    void InfinityBuffCheck();
    void OnBuffClick(bool isActive);

    Ref<IngameBuffUIInfo> defaultIngameBuffUIInfo;
    OrderedMap<std::string, Ref<IngameBuffUIInfo>> buffInfoDic;
    Ref<GuildBuff> guildBuff;

private:
    void Awake() override;
    void CountSecond();
};

}  // namespace asteron

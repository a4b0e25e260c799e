#pragma once

#include <string>
#include <vector>

#include "core/store/row.h"
#include "modes/deal_rank/deal_rank_board.h"
#include "modes/solo/team_picker.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class Button;
class CommonCurrencyGroup;
class Image;
class RecyclingList;
class StageBossUIInfo;
class TeamSettingCharacterView;
struct DealRankDailyRewardData;
struct DealRankEnemyInfoData;
struct PlayerCharacterData;

/// The lobby of the deal rank: the week's board and boss, the team of five, and the daily reward. Changes to the team
/// are saved only when a run starts.
class DealRankPopup : public BasePopup {
    COMPONENT(DealRankPopup, BasePopup);

public:
    /// Takes the answers to "get_player_dealrank", "get_dealrank_ranking" and "get_server_time".
    static Ref<DealRankPopup> Open(const Json& playerInfo, const Json& rankingInfo, const Json& timeInfo);

    /// The server pays the weekly rewards with its answer to "get_player_dealrank", even if no lobby opens after it.
    static void ApplyWeeklyRewards(const Response& response);

    void OnRewardInfoClick();
    void OnDailyRewardClick();
    void OnInGameStartClick();
    void Close() override;

private:
    // The answers, the daily reward and the start: deal_rank_popup.cpp
    using BasePopup::Init;
    void Init(const Json& playerInfo, const Json& rankingInfo, const Json& timeInfo);
    bool Setting(const Json& playerInfo, const Json& rankingInfo, const Json& timeInfo);
    Row<DealRankEnemyInfoData> LineUp() const;
    void ShowBoss();
    void ReadClaimedRewards(const Json& dealRankInfo);
    void SetStatic();
    void Refresh();
    void RefreshDailyReward();
    Routine CoDailyRewardClick(std::string rewardId);
    void ShowDailyReward(const Response& response);
    Routine CoMoveDealRank();

    // The team: deal_rank_popup_team.cpp
    void InitHeroList();
    void InitPreset();
    bool BeatsBoss(const Row<PlayerCharacterData>& hero) const;
    void RefreshAttributeBonus();

    TeamPicker teamPicker;
    DealRank::Ranking ranking;
    /// Empty while there is no boss to show.
    std::string enemy_Attribute;
    bool isCanPlaying = true;
    int enemy_index = 0;
    int cur_play_count = 0;
    /// The ids of the tiers claimed today.
    std::vector<std::string> daily_reward;
    /// The tier that the button would claim, or none.
    Row<DealRankDailyRewardData> dailyRewardData;

    Ref<CommonCurrencyGroup> currencyGroup;
    Ref<DealRank::RankingViewUI> rankingViewUI;
    Ref<StageBossUIInfo> enemyUIInfo;
    std::vector<Ref<TeamSettingCharacterView>> characterViewList;
    Ref<RecyclingList> characterScrollRect;
    Ref<Text> attributeBonusText;
    Ref<Text> teamEffectText;
    Ref<Text> teamSettingText;
    Ref<Text> rankingText;
    Ref<Text> periodText;
    Ref<Text> detailText1;
    Ref<Text> detailText2;
    Ref<Button> dailyRewardButton;
    Ref<Node> dailyRewardShadowObj;
    Ref<Image> dailyRewardIconImage;
    Ref<Text> dailyRewardAmountText;
    Ref<Text> dailyRewardCountText;
    Ref<Node> readyButtonGroup;
    Ref<Node> startButtonGroup;
};

}  // namespace asteron

// The guild's quests on its screen and in their tooltip.

#include "app/game/game_manager.h"
#include "core/schema/rows/guild.h"
#include "core/store/net_data_util.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "quests/achievements/achievement_manager.h"
#include "social/guild/main/guild_main_views.h"

namespace asteron {
namespace {

// The list is shifted by whole rows plus a fixed lead. For the third quest, index 2, that is 2 *
// 40 + 11 = 91.
constexpr float kRowPitch = 40;
constexpr float kListLead = 11;
constexpr float kMoveSeconds = 0.3f;

}  // namespace

/// One step of the chain: done, under way or still to come.
class GuildQuestListItemUI : public Component {
    COMPONENT(GuildQuestListItemUI, Component);

public:
    void Refresh(const Guild::Quest& quest, const Row<Guild::Quest>& targetQuest) {
        const auto data = quest.Data();
        label_Title->SetText(Format("퀘스트 {0}", quest.Order()));
        label_Condition->SetText(data ? Format(ToText(data->desc_text), data->goal_amount) : "");

        // Exactly one of the three nodes is shown: a rewarded quest is complete even if it is the
        // target, the target is in progress, and the rest are shaded. Quests are matched by id and
        // not by row.
        const bool isTarget = targetQuest && targetQuest->id == quest.id;
        go_Complete->SetActive(quest.reward_received);
        go_Progress->SetActive(!quest.reward_received && isTarget);
        go_Shadow->SetActive(!quest.reward_received && !isTarget);
    }

private:
    Ref<Text> label_Title;
    Ref<Text> label_Condition;
    Ref<Node> go_Complete;
    Ref<Node> go_Progress;
    Ref<Node> go_Shadow;
};

DESCRIBE(GuildQuestListItemUI) {
    FIELDS(label_Title, label_Condition, go_Complete, go_Progress, go_Shadow);
}

DESCRIBE(GuildMainPopup::GuildQuestUI) {
    FIELDS(goPrefab, goRoot, go_RewardGroup, go_RewardShadow, go_Noti, label_Progress);
}

void GuildMainPopup::GuildQuestUI::Init() {
    if (GameManager::instance) {
        // A change of the wallet only recomputes the progress; the rows and the target stay until
        // the next Refresh.
        wealthChanged = GameManager::instance->wealthChanged.Subscribe(WhileAlive(&GuildQuestUI::RefreshUI));
    }
}

void GuildMainPopup::GuildQuestUI::Refresh(const Guild::DataManager& dataManager) {
    // Must be cleared first, since SetItems picks a target only while there is none and would
    // otherwise keep the old one.
    targetQuest = nullptr;
    SetItems(dataManager.quests.value_or(Guild::Quests()));
    RefreshUI();
}

void GuildMainPopup::GuildQuestUI::SetItems(const Guild::Quests& quests) {
    rows.Reset(node, goPrefab, goRoot);
    for (const Row<Guild::Quest>& quest : quests) {
        // The first quest with an open reward wins. Rows before it are drawn without a target,
        // which does no harm because they are all rewarded and shown as complete.
        if (!targetQuest && !quest->reward_received) {
            targetQuest = quest;
            // The row is not added yet, so the count equals its index. When every reward is taken,
            // the list is not moved.
            MoveList(rows.Count());
        }
        rows.Add<GuildQuestListItemUI>()->Refresh(*quest, targetQuest);
    }
}

void GuildMainPopup::GuildQuestUI::MoveList(int index) {
    // Stops a move still under way, so that two tweens do not pull the same node.
    tweener.Kill();
    tweener = Tween::AnchoredY(goRoot, static_cast<float>(index) * kRowPitch + kListLead, kMoveSeconds);
}

void GuildMainPopup::GuildQuestUI::RefreshUI() {
    if (targetQuest) {
        const auto data = targetQuest->Data();
        const BigInteger goal = data ? data->goal_amount : 0;
        const BigInteger counter =
            AchievementManager::Instance().GetPlayerGoalValue(targetQuest->goal_type, targetQuest->goal_value);
        // The counter is cumulative, so the start amount is subtracted. With start 100, end 150
        // and goal 50, a counter of 130 gives 30; from 150 on the progress is held at 50.
        const BigInteger progress =
            counter >= targetQuest->goal_end_amount ? goal : counter - targetQuest->goal_start_amount;
        // Without a data row the goal is 0 and any progress would pass, so the row itself is
        // required too.
        isEnough = data && progress >= goal;
        go_RewardShadow->SetActive(!isEnough);
        label_Progress->SetText(data ? Format(ToText("text_guild_quest_progress"), progress, goal) : "");
    }
    go_RewardGroup->SetActive(static_cast<bool>(targetQuest));
    // The target is tested again because isEnough keeps its last value when there is none.
    go_Noti->SetActive(targetQuest && isEnough);
}

/// The rewards of one quest. Points and coins are paid alike, and so are contribution and experience.
class GuildQuestToolTipItemUI : public Component {
    COMPONENT(GuildQuestToolTipItemUI, Component);

public:
    void Refresh(const GuildQuestData& questData) {
        label_Title->SetText(Format("퀘스트{0}", questData.order));
        // Only the first reward is read, and its amount goes into both labels. A quest without
        // rewards leaves them untouched.
        if (!questData.rewards.empty()) {
            const std::string amount = ToString(questData.rewards.front().reward_amount, "N0");
            label_GuildPoint->SetText(amount);
            label_GuildCoin->SetText(amount);
        }
        // The row is looked up before its value is read, and a missing one counts as 0.
        const int exp = FindRow<GuildSettingData>("quest_exp") ? NetDataUtil::GetGuildSettingInt("quest_exp") : 0;
        label_Contribution->SetText(ToString(exp, "N0"));
        label_Exp->SetText(ToString(exp, "N0"));
    }

private:
    Ref<Text> label_Title;
    Ref<Text> label_Contribution;
    Ref<Text> label_Exp;
    Ref<Text> label_GuildPoint;
    Ref<Text> label_GuildCoin;
};

DESCRIBE(GuildQuestToolTipItemUI) {
    FIELDS(label_Title, label_Contribution, label_Exp, label_GuildPoint, label_GuildCoin);
}

DESCRIBE(GuildQuestToolTipUI) {
    FIELDS(goPrefab, goRoot);
}

void GuildQuestToolTipUI::Init() {
    // Clearing the rows first lets Init run again without listing a quest twice.
    rows.Reset(node, goPrefab, goRoot);
    for (const auto& quest : AllRows<GuildQuestData>()) {
        rows.Add<GuildQuestToolTipItemUI>()->Refresh(*quest);
    }
}

}  // namespace asteron

/*
 * Connects the rules to the features that react to them or answer them. ConnectEvents passes
 * gains, goals and status changes on to the notices, cards, achievements, quests and passes, while
 * ConnectSources supplies values that the rules ask for. The handlers look up their managers when
 * an event fires, so connecting does not need those managers to exist yet.
 */
#include "app/game/game_manager.h"
#include "app/wiring/wiring.h"
#include "companions/cards/buff_card_manager.h"
#include "core/rules/rule_hooks.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "shop/passes/pass_manager.h"
#include "story_pvp/collect_event/data_manager.h"
#include "ui/notices/notice_manager.h"

namespace asteron::Wiring {
namespace {

void ConnectEvents(RuleEvents& events) {
    events.equipGained.Add(NoticeManager::UpdateEquipNoti);
    events.characterEquipGained.Add(NoticeManager::UpdateCharEquipNoti);
    events.relicGained.Add(NoticeManager::UpdateRelicNoti);
    // A lambda, because the event carries no argument and Refresh has to be told which notice to
    // redraw.
    events.equipNoticesChanged.Add([] { NoticeManager::Refresh(NType::Equip_); });
    events.gachaNoticesChanged.Add([] { NoticeManager::Refresh(NType::Gacha_); });
    events.cardGained.Add([](const Row<PlayerCharacterCardData>& owned, bool isNew) {
        BuffCardManager::Instance().OnCardGained(owned, isNew);
    });
    events.goalAdvanced.Add([](E::GoalType goal, const std::string& key, int amount) {
        AchievementManager::Instance().AddTrackingDataValue(goal, key, amount);
    });
    // The status is followed where the main quest is shown; a story clear also gives experience, but away from it.
    events.playerStatusChanged.Add([] {
        // Leaves out the pass and its notice too, not just the quest check.
        if (!MainQuestManager::instance) {
            return;
        }
        MainQuestManager::Check("PLAYER_STATUS");
        // The pass is checked before its notice is refreshed, so that a notice drawn from the
        // result is not one change behind.
        PassManager::Instance().Check("PLAYER_STATUS");
        NoticeManager::Refresh(NType::Shop_Pass);
    });
    events.expChanged.Add([] {
        if (GameManager::instance) {
            GameManager::instance->RefreshExpUI();
        }
    });
}

void ConnectSources(RuleSources& sources) {
    // GetPlayerGoalValue is a member and needs the manager looked up at each call; Coins below can
    // be assigned as it is.
    sources.goalValue = [](E::GoalType goal, const std::string& key) {
        return AchievementManager::Instance().GetPlayerGoalValue(goal, key);
    };
    sources.collectEventCoins = CollectEvent::DataManager::Coins;
}

}  // namespace

void ConnectRules() {
    ConnectEvents(Rules::Events());
    ConnectSources(Rules::Sources());
}

}  // namespace asteron::Wiring

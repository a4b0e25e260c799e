#include "app/wiring/wiring.h"
#include "core/rules/rule_hooks.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"

namespace asteron::Wiring {
namespace {

void ConnectEvents(RuleEvents& events) {
    events.toastWanted.Add(SimpleNoti::Show);
    events.equipGained.Add(NoticeManager::UpdateEquipNoti);
    events.characterEquipGained.Add(NoticeManager::UpdateCharEquipNoti);
    events.relicGained.Add(NoticeManager::UpdateRelicNoti);
    // TODO(items): equipNoticesChanged refreshes the equipment's red dots
    // TODO(shop): gachaNoticesChanged refreshes the gacha's red dots
    // TODO(companions): cardGained goes to BuffCardManager
    // TODO(quests): goalAdvanced goes to AchievementManager; playerStatusChanged checks the main quest
    // TODO(shop): playerStatusChanged checks the passes and their red dots
    // TODO(battle): heroStatsChanged makes the fighting heroes recompute their stats
    // TODO(app): expChanged redraws the experience bar
}

void ConnectSources([[maybe_unused]] RuleSources& sources) {
    // TODO(battle): fightingHeroes, presetInPlay, petPresetInPlay, characterEquipFinalDamage, ampleLabFinalDamage
    // TODO(quests): goalValue
    // TODO(story_pvp): collectEventCoins
}

}  // namespace

void ConnectRules() {
    ConnectEvents(Rules::Events());
    ConnectSources(Rules::Sources());
}

}  // namespace asteron::Wiring

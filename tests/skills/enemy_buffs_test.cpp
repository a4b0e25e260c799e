/*
 * Checks how buffs behave when one story enemy follows another. The fixture supplies the team and
 * the enemy side; the tests put buffs on directly or through a hero's passive, then run frames and
 * look at the current target.
 */
#include "engine/layout/component_type.h"
#include "skills/framework/base_skill.h"
#include "tests/stage/enemy_side_fixture.h"

namespace asteron {
namespace {

using EnemyBuffsTest = EnemySideTest;

TEST_F(EnemyBuffsTest, ABurnKillsOnceAndDoesNotPassToTheNextEnemy) {
    const Ref<EnemyInfo> enemy = StartStory(3);
    // Two burns of 90,000 over 9 seconds tick side by side, so both are still running when the
    // enemy dies; the death must count once.
    for (int stone = 0; stone < 2; ++stone) {
        const Ref<BaseBuff> burn = ComponentType::Find("BuffDotDamage")->AddTo(*enemy->node).As<BaseBuff>();
        burn->SetTarget(enemy).SetAttacker(team->mainCharacterInfo).SetBuffTime(9).SetDotTotalDamage(90'000).Cast();
    }
    RunSeconds(8);
    EXPECT_EQ(script->kills, 1);
    // The successor's 1400 health is untouched, so no remaining tick was passed on to it.
    EXPECT_EQ(side->targetEnemyInfo->curHp, 1400);
}

TEST_F(EnemyBuffsTest, AnEnemyThatEntersBeforeAnOpenPortalIsMarkedAtOnce) {
    SetPreset(0, {"100", "1302"});
    team->RefreshBattleCharacters(0);
    RunSeconds(1);
    team->StopAttackAll();
    const Ref<BaseCharacterInfo> ivan = team->characterInfoList.back();
    ivan->skill3->attackTriggerPassiveList.front().per = 100;
    ivan->SkillTriggerCheck(SkillTrigger::kAttack);
    ivan->StopAllRoutines();  // so that the portal's own beat cannot do it

    side->Init(std::vector{S::StoryEnemyStruct{.id = "1", .type = "Enemy"}});
    // Stops at the first frame with a target, or after 100, so that the check below sees the enemy
    // just as it enters.
    for (int frame = 0; frame < 100 && !side->targetEnemyInfo; ++frame) {
        RunFrames();
    }
    EXPECT_TRUE(side->targetEnemyInfo->FindBuff("BuffGetDamageIncIvanPortal"));
}

}  // namespace
}  // namespace asteron

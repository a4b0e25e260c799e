#pragma once

#include <optional>

#include "core/schema/rows/battle.h"
#include "engine/canvas/canvas.h"
#include "engine/layout/prefab.h"
#include "stage/enemies/enemy_info.h"
#include "stage/enemies/enemy_manager.h"
#include "tests/battle/fight_fixture.h"

namespace asteron {

/// A mode that notes what the enemy side tells it.
struct ScriptedMode : ModeController {
    BattleMode Mode() const override { return mode; }
    bool IsFighting() const override { return isFighting; }
    bool IsSkillAuto() const override { return isAuto; }
    bool IsFeverAuto() const override { return isAuto; }
    std::string CurEnemyId() const override { return "1"; }
    int CurEnemyIndex() const override { return kills; }
    void OnEnemyKilled() override { ++kills; }
    void StoryClear() override { ++clears; }
    const S::StoryFlowStruct* NextStoryFlow() const override { return flow ? &*flow : nullptr; }

    void PlayFlow() override {
        flow.reset();
        isFighting = false;
    }

    BattleMode mode = BattleMode::Story;
    bool isFighting = true;
    bool isAuto = false;
    int kills = 0;
    int clears = 0;
    std::optional<S::StoryFlowStruct> flow;
};

/// The battle's own widgets on a canvas, a main hero who holds his blows, and the enemy row "1".
class EnemySideTest : public FightTest {
protected:
    EnemySideTest() {
        canvas->AddComponent<Canvas>();
        for (const std::string pool : {"Enemy", "RedHit", "Blood0", "Blood1", "Blood2", "Coin"}) {
            ObjectPoolContainer::Instance()->CreateObjectPool(pool, Prefab::Load("Prefabs/Battle/" + pool), 1);
        }
        row = PutRow(EnemyData{.id = "1",
                               .attribute = "fire",
                               .anim_controller_name = {"Boar"},
                               .profile_sprite = "-1",
                               .hp = 1000,
                               .shield = 400});
        side = Place<EnemyManager>("EnemySide");
        StartStage({"100"});
        RunSeconds(2);
        team->StopAttackAll();
    }

    template <class T>
    Ref<T> Place(const std::string& widget) {
        return Prefab::Load("Widgets/Battle/" + widget).Instantiate<T>(canvas);
    }

    /// Starts a story fight and answers its first enemy, once that has entered.
    Ref<EnemyInfo> StartStory(int enemyCount = 1) {
        side->Init(std::vector(enemyCount, S::StoryEnemyStruct{.id = "1", .type = "Enemy"}));
        return NextEnemy();
    }

    /// Starts a gold land fight on the fixture's enemy row and answers the enemy, once it has entered.
    Ref<EnemyInfo> StartGoldLand() {
        script->mode = BattleMode::GoldLand;
        side->Init(row);
        return NextEnemy();
    }

    Ref<EnemyInfo> NextEnemy() {
        RunSeconds(1);
        return side->targetEnemyInfo;
    }

    static void Strike(const Ref<EnemyInfo>& enemy, int damage) {
        enemy->GetDamage(damage, false, false, {}, E::Attribute::None, E::Direction::Left);
    }

    float AnchoredX(const std::string& name) const { return canvas->Find(name)->AnchoredPosition().x; }

    Ref<Node> canvas = Node::Create("Canvas");
    Ref<ScriptedMode> script = Add<ScriptedMode>();
    Ref<EnemyManager> side;
    Row<EnemyData> row;
};

}  // namespace asteron

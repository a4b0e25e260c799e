/*
 * Sets up a small battlefield for tests that need tables and heroes. The constructor fills the
 * client store, starts the damage and figure code, waits for the figures, and then builds a mode,
 * a dummy enemy and a team with five cells. Tests go on from there with the helpers: rows and
 * presets first, then the start of the stage, then buffs on a unit. The account, mode, dummy and
 * team are handles, so a test changes the battlefield through them.
 */
#pragma once

#include <gmock/gmock.h>

#include "battle/assets/character_prefab_container.h"
#include "battle/damage/damage_calculator.h"
#include "battle/mode_controller.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/team/character_manager.h"
#include "battle/units/base_character_info.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "server/local_server.h"
#include "skills/framework/base_buff.h"
#include "tests/support/frames.h"
#include "ui/pools/object_pool_container.h"

namespace asteron {

/// An enemy that only notes what hits it.
struct Dummy : BaseCharacterInfo {
    bool IsEnemy() const override { return true; }
    // The hit is noted in order and no health is taken here, so the dummy is not worn down.
    void GetDamage(const BigInteger& damage, bool, bool, Vector2, E::Attribute, E::Direction) override {
        hits.push_back(damage);
    }

    std::vector<BigInteger> hits;
};

// Answers what the fight asks of its mode from plain fields that a test can set; one defeat of the
// team is enough to make the game over.
struct TestMode : ModeController {
    BattleMode Mode() const override { return mode; }
    bool IsPotionAuto() const override { return isPotionAuto; }
    bool IsGameOver() const override { return defeats > 0; }
    void OnTeamDefeated() override { ++defeats; }
    Ref<BaseCharacterInfo> TargetEnemy() const override { return enemy; }

    BattleMode mode = BattleMode::Stage;
    Ref<BaseCharacterInfo> enemy;
    bool isPotionAuto = false;
    int defeats = 0;
};

/// A battlefield on the sample tables, with a dummy for an enemy and an account that owns no hero yet.
class FightTest : public testing::Test {
protected:
    FightTest() {
        // This replaces the whole store, so it has to come before the rows that are put below.
        ClientStore() = std::move(server::LocalServer(server::ServerOptions{}).Tables());
        NetDataUtil::PlayerId = "me";
        account = PutRow(PlayerInfoData{.pid = "me", .level = 1});
        account->battle_speed_level = account->colleague_attack_level = 1;
        DamageCalculator::Init();
        CharacterPrefabContainer::Init();
        // Loading goes on over frames; the limit of 1000 keeps a load that never ends from hanging
        // the test.
        for (int frame = 0; frame < 1000 && !CharacterPrefabContainer::IsInitialized(); ++frame) {
            RunFrames();
        }

        mode = Add<TestMode>();
        mode->enemy = dummy = Add<Dummy>();
        for (const std::string pool : {"GroundSmoke", "DamageFrame"}) {
            ObjectPoolContainer::Instance()->CreateObjectPool(pool, Prefab::Load("Prefabs/Battle/" + pool), 1);
        }
        team = Add<CharacterManager>();
        team->hpBarRectTr = Node::Create("Bar");
        team->emptyHealthTextObj = Node::Create("Empty");
        for (int slot = 0; slot < 5; ++slot) {
            team->characterUIInfoList.push_back(MakeCell());
        }
    }

    // The component gets a new node of its own, under the parent if one is given.
    template <class T>
    static Ref<T> Add(const Ref<Node>& parent = {}) {
        return Node::Create("Test", parent)->AddComponent<T>();
    }

    static Ref<CharacterUIInfo> MakeCell() {
        const Ref<CharacterUIInfo> cell = Add<CharacterUIInfo>();
        for (Ref<Image>* image : {&cell->offImage, &cell->offBlackImage, &cell->onImage, &cell->gaugeImage,
                                  &cell->starImage, &cell->skillOnImage}) {
            *image = Add<Image>(cell->node);
        }
        for (Ref<Text>* text : {&cell->nameText, &cell->levelText, &cell->skillRemainTimeText}) {
            *text = Add<Text>(cell->node);
        }
        cell->baseBuffUIInfo = Add<BuffUIInfo>(cell->node);
        cell->baseBuffUIInfo->SetActive(false);
        return cell;
    }

    /// Each hero is owned under the id of its table row; an empty id leaves the slot empty.
    static void SetPreset(int num, const std::vector<std::string>& heroes) {
        PlayerPresetData preset{.id = std::to_string(num), .num = num};
        for (int slot = 0; slot < std::ssize(heroes); ++slot) {
            // Char counts from 1 and the list from 0: the first hero goes to Char(1).
            preset.Char(slot + 1) = heroes[slot];
            PutRow(PlayerCharacterData{
                .id = heroes[slot], .data_id = heroes[slot], .level = 1, .hp_level = 1, .attack_level = 1});
        }
        PutRow(preset);
    }

    void StartStage(const std::vector<std::string>& heroes) {
        // The preset must be in the store before the team is built from it.
        SetPreset(0, heroes);
        team->InitCharacter(E::GameMode::Battle);
    }

    // Target, type and value are set before Cast puts the buff to work. The value of 0 is for
    // types that need none, such as Immune. A call adds one more component, so buffs of the same
    // type can stand side by side on a unit.
    static void GiveBuff(const Ref<BaseCharacterInfo>& unit, E::BuffType type, float value = 0) {
        unit->node->AddComponent<BaseBuff>()->SetTarget(unit).SetBuffType(type).SetBuffValue(value).Cast();
    }

    Row<PlayerInfoData> account;
    Ref<TestMode> mode;
    Ref<Dummy> dummy;
    Ref<CharacterManager> team;
};

}  // namespace asteron

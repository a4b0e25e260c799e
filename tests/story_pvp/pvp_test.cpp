/*
 * Tests the arena from the damage formula up to the screens. `PvPCalculator` decides a whole fight
 * in advance and keeps the fighters in static lists; the PVP scene then replays the resulting
 * flow, and the tests compare its units with those lists. The plain tests fill the lists by hand,
 * while `PvPFight` builds teams from hero ids. `ArenaTeam` works on the lobby and VS popups and
 * compares the power that they print. Since the lists are shared, each test sets its own fighters
 * before it reads them.
 */
#include "app/game/game_manager.h"
#include "base/format.h"
#include "battle/units/pvp_unit.h"
#include "core/rules/final_stats.h"
#include "core/rules/stat_sources.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "story_pvp/pvp/fight/pvp_calculator.h"
#include "story_pvp/pvp/fight/pvp_team.h"
#include "story_pvp/pvp/replay/pvp_manager.h"
#include "story_pvp/pvp/screens/pvp_popups.h"
#include "tests/support/like_rivals.h"
#include "tests/support/played_game.h"
#include "tools/play/backend.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

using Fighter = S::PvPCharacterStruct;
using enum E::Attribute;
using enum E::BuffType;

// The key matters where buffs of one type are told apart, as with the two `Immune` buffs below;
// elsewhere the default will do.
S::SkillBuffStruct Buff(E::BuffType type, float value = 0, std::string key = "buff") {
    return {.key = std::move(key), .type = type, .buff_value = value};
}

TEST(PvPDamage, ANormalAttackFollowsAttributesDefenceAndBuffs) {
    const S::SkillBuffStruct hiding = Buff(Immune, 0, "BuffImmunePerfectHide");
    // All rows start from an attack of 1000. Bonuses and defence add up before they are applied: a
    // sure critical hit of 50% against 30% defence gives 1000 * (1 + 0.5 - 0.3) = 1200, and 0.5
    // with 0.25 gives 1750, not 1875. A reduction of 150% still leaves 1 damage, while immunity
    // gives 0. "DoVo_1" strikes through the perfect hiding, but not through a second, ordinary
    // immunity.
    const struct {
        Fighter attacker;
        Fighter target;
        int damage;
    } cases[] = {
        {{.speed = 50}, {}, 1500},
        {{.attribute = Fire}, {.attribute = Nature}, 1250},
        {{.attribute = Nature}, {.attribute = Fire}, 750},
        {{}, {.attribute = Fire}, 750},
        {{.criticalDamagePer = 50, .buffList = {Buff(CritChanceInc, 1)}}, {.defPer = 30}, 1200},
        {{}, {.defPer = 30, .buffList = {Buff(DefenceZero)}}, 1000},
        {{.buffList = {Buff(DamageInc, 0.5f)}}, {.buffList = {Buff(GetDamageInc, 0.25f)}}, 1750},
        {{}, {.buffList = {Buff(GetDamageDec, 1.5f)}}, 1},
        {{}, {.buffList = {hiding}}, 0},
        {{.animControllerName = "DoVo_1"}, {.buffList = {hiding}}, 1000},
        {{.animControllerName = "DoVo_1"}, {.buffList = {hiding, Buff(Immune)}}, 0},
    };
    // Set here because the attribute rows depend on it: at 4, an advantage or a disadvantage moves
    // the damage by a quarter, to 1250 or 750.
    PvPCalculator::attributeInterpolationValue = 4;
    // The bindings are copies, so the attack can be filled in although the table is const.
    for (int row = 0; auto [attacker, target, damage] : cases) {
        attacker.attack = 1000;
        EXPECT_EQ(PvPCalculator::GetRealNormalDamageStruct(attacker, target).damage, damage) << "row " << row++;
    }
}

TEST(PvPTargets, TheWeakestOrTheBeatenAttributeIsChosenAmongTheLiving) {
    PvPCalculator::playerChaList = {{.attribute = Water}};
    PvPCalculator::enemyChaList = {{.index = 0, .attribute = Fire, .curHp = 0},
                                   {.index = 1, .attribute = Nature, .curHp = 5},
                                   {.index = 2, .attribute = Water, .curHp = 5}};
    // The fighter at 0 has the least health but is dead. The other two tie at 5, and the first of
    // them is taken.
    EXPECT_EQ(PvPCalculator::GetAttackTargetIndex({}), 1);
    PvPCalculator::playerChaList[0].targetingType = E::PvPTargetingType::AttributeFirst;
    // Water would go for Fire, but a dead target does not count, so it prefers Water at 2 to
    // Nature at 1.
    EXPECT_EQ(PvPCalculator::GetAttackTargetIndex({}), 2);
    PvPCalculator::enemyChaList[0].curHp = 9;
    // Alive again, Fire is chosen although it now has the most health.
    EXPECT_EQ(PvPCalculator::GetAttackTargetIndex({}), 0);
}

class PvPFight : public PlayedGame {
protected:
    /// Heroes by `CharacterData` id, all equally strong; 0 leaves a gap.
    static Json Team(std::array<int, 3> heroes) {
        PlayerPresetData preset{.id = "arena", .num = 1};
        for (int slot = 1; slot <= 3; ++slot) {
            if (heroes[slot - 1] != 0) {
                // Preset slots count from 1 and the array from 0. The same id serves as the owned
                // hero and as its `CharacterData`.
                preset.Char(slot) = preset.CharData(slot) = std::to_string(heroes[slot - 1]);
                preset.PvPAttackType(slot) = "AttributeFirst";
                preset.CharAttackPoint(slot) = 100;
                preset.CharHpPoint(slot) = 20000;
            }
        }
        return ToJson(preset);
    }

    // Puts the own team into the client's store as preset 1, where `GetPvpFlow` finds it by
    // number, and hands the enemy over as JSON. Afterwards the fighters stay in the calculator's
    // lists with the health they ended with.
    static S::PvPStruct Decide(std::array<int, 3> own, std::array<int, 3> enemy) {
        PutRow(FromJson<PlayerPresetData>(Team(own)));
        return PvPCalculator::GetPvpFlow(1, Team(enemy));
    }
};

// The shield hero guards itself and, through the same turn, the two others; readers see the fighters in their lists.
TEST_F(PvPFight, ATeamBuffReachesEveryAllyAndRenewsInsteadOfStacking) {
    Play("login");
    constexpr std::string_view kTeamShield = "BuffGetDamageDecDrawShieldForTeam";
    const auto shields = [&](const Fighter& fighter) {
        return std::ranges::count(fighter.buffList, kTeamShield, &S::SkillBuffStruct::key);
    };
    // Full `sp` makes the first attack a skill. Nobody here is hurt, so the buffs are the only
    // thing to change.
    PvPCalculator::playerChaList = {{.index = 0, .curHp = 100, .maxHp = 100, .skillKey = "800", .sp = 100},
                                    {.index = 1, .curHp = 100, .maxHp = 100},
                                    {.index = 2, .curHp = 100, .maxHp = 100}};
    // Enough health to outlast both skills, so that the same attacker can measure the damage
    // before and after the shield.
    PvPCalculator::enemyChaList = {{.team = E::PvPTeam::Enemy, .attack = 1000, .curHp = 1000000, .maxHp = 1000000}};
    // A reference into the list, not a copy: it sees what `Attack` does to the fighter, and must
    // not outlive a new assignment of the list.
    const Fighter& ally = PvPCalculator::playerChaList[1];
    const BigInteger unshielded = PvPCalculator::GetRealNormalDamageStruct(PvPCalculator::enemyChaList[0], ally).damage;

    EXPECT_EQ(PvPCalculator::Attack({E::PvPTeam::Player, 0}).attackType, "Skill");
    // The caster's own guard goes by another key, so the team shield must not be on it as well.
    EXPECT_EQ(shields(PvPCalculator::playerChaList[0]), 0);
    EXPECT_EQ(shields(ally), 1);
    EXPECT_EQ(shields(PvPCalculator::playerChaList[2]), 1);
    EXPECT_LT(PvPCalculator::GetRealNormalDamageStruct(PvPCalculator::enemyChaList[0], ally).damage, unshielded);

    const int fullTurns = ally.buffList.front().act_turn;
    // Worn down to its last turn, the shield shows whether the second skill renews it. Left at
    // full length, a skill that did nothing could pass.
    PvPCalculator::playerChaList[1].buffList.front().act_turn = 1;
    PvPCalculator::playerChaList[0].sp = 100;
    PvPCalculator::Attack({E::PvPTeam::Player, 0});
    EXPECT_EQ(shields(ally), 1);
    EXPECT_EQ(ally.buffList.front().act_turn, fullTurns);
}

TEST_F(PvPFight, TheReplayOfEveryHeroEndsWithTheHealthThatWasCalculated) {
    Play("login");
    // A side without heroes loses at once, whichever side it is.
    EXPECT_EQ(Decide({100, 0, 0}, {0, 0, 0}).result, "Win");
    EXPECT_EQ(Decide({0, 0, 0}, {100, 0, 0}).result, "Lose");

    // Together the fights field all heroes from 100 to 1300, and the last one leaves a gap on each
    // side, in different slots.
    const std::array<int, 3> fights[][2] = {
        {{100, 200, 300}, {400, 500, 600}}, {{700, 800, 900}, {1000, 1100, 1200}}, {{0, 1300, 700}, {600, 0, 1100}}};
    for (const auto& [own, enemy] : fights) {
        const S::PvPStruct fight = Decide(own, enemy);
        EXPECT_GT(std::ranges::count(fight.flowList, "Skill", &S::PvPFlowStruct::attackType), 2);
        ModeController::Current()->SceneChange("PVP");
        Play("wait 3\nwait-for PvPResultPopup 300");
        Play(fight.result == "Win" ? "expect \"WIN\"" : "expect \"LOSE\"");
        for (const E::PvPTeam team : {E::PvPTeam::Player, E::PvPTeam::Enemy}) {
            for (const Fighter& fighter : PvPCalculator::Side(team)) {
                // Looked up by the fighter's own index, because with a gap in the team its place
                // in the list may differ from its slot.
                EXPECT_EQ(PVPManager::instance->PvPUnits(team).at(fighter.index)->curHp, fighter.curHp)
                    << fighter.animControllerName;
            }
        }
    }
}

// A skill without a cooldown is ready again at each of its hero's turns, in the fight as in its replay.
TEST_F(PvPFight, ASkillWithoutACooldownFiresAtEachTurn) {
    Play("login");
    SkillData skill = *GetRow<SkillData>("100");
    skill.cooltime = 0;
    PutRow(skill);
    const S::PvPStruct fight = Decide({100, 200, 300}, {400, 500, 600});
    std::vector<std::string> turns;
    // Leaves out the first entry of the flow, the turns passed and the other fighters, so that
    // only what hero 100 did on its own turns remains.
    for (const S::PvPFlowStruct& flow : fight.flowList | std::views::drop(1)) {
        if (!flow.isTurnPass && flow.team == E::PvPTeam::Player && flow.index == 0) {
            turns.push_back(flow.attackType);
        }
    }
    // `Each` also holds for an empty list, and a single skill would not show that it came back
    // without a cooldown.
    EXPECT_GE(turns.size(), 2u);
    EXPECT_THAT(turns, testing::Each("Skill"));

    ModeController::Current()->SceneChange("PVP");
    Play("wait 3\nwait-for PvPResultPopup 300");
    EXPECT_EQ(PVPManager::instance->PvPUnits(E::PvPTeam::Player).at(0)->curHp, PvPCalculator::playerChaList[0].curHp);
}

class ArenaTeam : public PlayedGame {
protected:
    // Every test starts with the lobby popup open, which `PowerLine` needs to find its text.
    ArenaTeam() : PlayedGame("mid") { Play("login\nopen PvP\nwait-for Match"); }

    /// The power line of the team tab.
    static std::string PowerLine() {
        const std::string label = ToText("text_power") + ":";
        for (const Ref<Text>& text :
             PopupContainer::FindPopup<LobbyPvPPopup>()->node->GetComponentsInChildren<Text>()) {
            if (text->GetText().starts_with(label)) {
                return text->GetText();
            }
        }
        // Throwing keeps two missing lines from comparing as equal.
        throw std::runtime_error("no power line");
    }

    /// The power of one side of the VS screen, without its label.
    static std::string VersusPower(std::string_view textName) {
        const std::string shown =
            PopupContainer::FindPopup<VSPopup>()->node->Find(textName)->GetComponent<Text>()->GetText();
        // Cuts off the label and the one character that follows it.
        return shown.substr(ToText("text_power").size() + 1);
    }
};

// The team effects that count are those of the heroes shown, whether or not the team has been saved.
TEST_F(ArenaTeam, ThePowerLineIsTheSameBeforeAndAfterSaving) {
    const std::string whole = PowerLine();
    Play("tap Slot1/Stand");
    const std::string shown = PowerLine();
    // Taking a hero off must change the line at once, or the comparison after saving would prove
    // nothing.
    EXPECT_NE(shown, whole);
    Play("tap Save\nwait-gone Save");
    EXPECT_EQ(PowerLine(), shown);
}

// The VS screen shows a team's power outside a fight, by the rules of the team tab, for the player and for a rival
// who owns the same. The tab itself also counts what the main fight adds (its mode's pet and its heroes' passives).
TEST_F(ArenaTeam, TheVersusScreenShowsTheTeamsOwnPowerOnBothSides) {
    // Done before the match, so that any rival drawn already has the player's heroes and team.
    player.GetBackend().Server().Edit(PlayerInfo()->pid, server::MakeRivalsLike);
    const Row<PlayerPresetData> saved =
        ClientStore().FindIf<PlayerPresetData>([](const PlayerPresetData& row) { return row.num == 1; });
    std::vector<CommonUtil::HeroRow> team;
    // An empty id is an empty slot. The rest of the team must be complete before the sum below,
    // since each hero's stats are worked out with the whole team.
    for (const std::string& id : {saved->char_1, saved->char_2, saved->char_3}) {
        if (!id.empty()) {
            team.push_back(GetRow<PlayerCharacterData>(id));
        }
    }
    const CommonUtil::StatSources outsideAFight = CommonUtil::ClientAccountSources();
    BigInteger power;
    for (const CommonUtil::HeroRow& hero : team) {
        using enum E::StatType;
        power += CommonUtil::GetFinalPower(CommonUtil::GetFinalStatBigInteger(outsideAFight, hero, attack, 1, team),
                                           CommonUtil::GetFinalStatBigInteger(outsideAFight, hero, hp, 1, team),
                                           CommonUtil::GetFinalStat(outsideAFight, hero, critical_chance, 1, team),
                                           CommonUtil::GetFinalStat(outsideAFight, hero, critical_damage, 1, team));
    }
    // Without heroes the expected power would be 0 and the comparison empty.
    ASSERT_FALSE(team.empty());
    Play("tap Match\nwait-for Fight/\"FIGHT!\"\nwait 1");
    EXPECT_EQ(VersusPower("playerTotalPowerText"), PvPPowerText(power));
    EXPECT_EQ(VersusPower("enemyTotalPowerText"), PvPPowerText(power));
}

}  // namespace
}  // namespace asteron

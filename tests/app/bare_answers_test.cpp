// An answer that succeeds without its object under the action's name is applied nowhere: each row has the local server
// answer one action so, without doing it, and what the player holds must read as before.

#include <mutex>

#include "app/account/nickname_setting_popup.h"
#include "app/game/game_manager.h"
#include "app/guides/guide_ui.h"
#include "app/hud/game_scene_ui.h"
#include "base/prefs.h"
#include "battle/potions/ingame_potion_shop_popup.h"
#include "battle/mode_controller.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/collect_event.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/node.h"
#include "items/costumes/costume_growth_reel.h"
#include "items/model/equip_manager.h"
#include "modes/delegation/delegate_info.h"
#include "modes/delegation/delegate_manager.h"
#include "modes/delegation/delegate_popup.h"
#include "modes/gold_land/gold_land_manager.h"
#include "modes/gold_land/gold_land_popup.h"
#include "modes/rush_tower/rush_tower_popup.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/mission_views.h"
#include "quests/jobs/quest_info.h"
#include "quests/jobs/quest_manager.h"
#include "shop/passes/pass_manager.h"
#include "social/guild/settings/guild_setting_popup.h"
#include "stage/enemies/enemy_manager.h"
#include "stage/ranking/stage_ranking_detail_popup.h"
#include "stage/ranking/stage_ranking_manager.h"
#include "stage/select/move_stage.h"
#include "story_pvp/collect_event/data_manager.h"
#include "story_pvp/story/story_clear.h"
#include "tests/support/log_capture.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/base_notice.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

using E::GoalType;

class BareAnswers;

struct BareAnswer {
    std::string name;
    /// What the server answers without the object.
    std::vector<std::string> actions;
    /// What the answer carries under the action's name instead: nothing, or something that is no object.
    Json inPlace;
    /// Brings the player to the moment before the request, against the server as it is.
    std::function<void(BareAnswers&)> arrange;
    /// Sends the request as the player would.
    std::function<void(BareAnswers&)> act;
    /// What must read the same after the answer.
    std::function<Json(BareAnswers&)> kept;
    /// The popups that open all the same: the end of a fight, from which the player leaves, or the notice of a restart.
    std::vector<std::string> stillOpened;
    /// What the answer changes all the same, from what `kept` read before to what it must read after.
    std::function<Json(Json)> stillChanged;
    /// The sample account that plays the row.
    std::string account = "mid";
};

void PrintTo(const BareAnswer& row, std::ostream* out) {
    *out << row.name;
}

/// A row of one action whose answer carries `inPlace` under its name; the caller says the rest.
BareAnswer OneAction(std::string name, std::string action, Json inPlace) {
    return {.name = std::move(name), .actions = {std::move(action)}, .inPlace = std::move(inPlace)};
}

class BareAnswers : public PlayedGame, public testing::WithParamInterface<BareAnswer> {
protected:
    BareAnswers() : PlayedGame(GetParam().account) {}

    void SetUp() override {
        Play("login\nhold-fire");
        for (const Guide::Type guide : {Guide::Type::Rush, Guide::Type::GoldLand}) {
            Prefs::SetInt(GuideUI::MakeKey(guide), GuideUI::kDone);
        }
    }

public:
    using PlayedGame::Play;

    static Json Count(GoalType goal, const std::string& value = "COUNT") {
        return AchievementManager::Instance().GetPlayerGoalValue(goal, value).ToString();
    }

    /// Each area's record, in one line.
    static Json Records(const Delegation::Records& records) {
        Json shown = Json::Array();
        for (const auto& [area, record] : records) {
            shown.Add(area + ": " + record.id + " " + record.start_datetime + "~" + record.end_datetime);
        }
        return shown;
    }

    /// What the game knows of the delegations, also while no screen shows them.
    static Json Delegations() {
        DelegateManager& manager = DelegateManager::Instance();
        Json away = Json::Array();
        for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
            away.Add(hero->join_delegate_id);
        }
        return Json::Object({{"records", Records(*manager.Records())},
                             {"used", manager.tickets().useCount},
                             {"complete", manager.IsComplete()},
                             {"away", away},
                             {"collections", Count(GoalType::DELEGATE)}});
    }

    static Ref<DelegatePopup> DelegationMap() { return PopupContainer::FindPopup<DelegatePopup>(); }

    void OpenDelegationMap() { Play("tap DelegateButton\nwait-for DelegatePopup\nwait 1"); }

    void OpenTower() {
        GameManager::instance->OnRushTowerClick();
        Play("wait-for RushTowerPopup\nwait 0.5");
    }

    void OpenGoldLand() {
        GameSceneUI::Instance()->OnGoldLandClick();
        Play("wait-for StartButton");
    }

    /// A row of the mission popup, shown on its page.
    static Ref<MissionView> ShownRow(const std::string& id) {
        for (const Ref<MissionView>& row : Node::Root().GetComponentsInChildren<MissionView>()) {
            if (row->node->IsActive() && row->achievementData->id == id) {
                return row;
            }
        }
        throw std::logic_error("no row shows " + id);
    }

    /// The goal that the client counts as met; the server is not asked.
    static void MeetGoal(const AchievementData& goal) {
        AchievementManager::Instance().AddTrackingDataValue(goal.goal_type, goal.goal_value, goal.goal_amount * 2);
    }

    static Row<AchievementData> FirstDailyMission() {
        for (const auto& [id, mission] : AchievementManager::Instance().dailyMissionDataDic) {
            if (id != AchievementManager::kBadgeBingoMissionId) {
                return mission;
            }
        }
        throw std::logic_error("no daily mission");
    }

    static Row<AchievementData> FirstOpenAchievement() {
        const AchievementManager& tracker = AchievementManager::Instance();
        for (const auto& [id, step] : tracker.curAchievementDataDic) {
            if (!tracker.IsCompletedAchievementData(step)) {
                return step;
            }
        }
        throw std::logic_error("every achievement is done");
    }

    /// Picks the first job that is not unlocked yet.
    void ChooseLockedJob() {
        for (const auto& [id, locked] : QuestManager::instance->questDic) {
            if (locked->Level() == 0) {
                job = locked;
                return;
            }
        }
        throw std::logic_error("every job is unlocked");
    }

    void TapUpgrade() {
        const std::string row = "JobRow[" + std::to_string(std::stoi(job->questData->id) + 1) + "]";
        Play("scroll-to " + row + "\ntap " + row + "/Upgrade\nwait 0.5");
    }

    Json Job() const {
        return Json::Object({{"upgrades", Count(GoalType::QUEST_UPGRADE)},
                             {"level", job->Level()},
                             {"albacoin", PlayerInfo()->albacoin.ToString()}});
    }

    std::shared_ptr<QuestInfo> job;
};

/// A claim of the mission popup: the client counts the goal as met, the page that shows it opens, and its row asks.
/// `state` is what the row's goal shows beside the clears that the claim counts and the dia that it pays.
BareAnswer Claim(std::string name, std::string action, Json inPlace, Row<AchievementData> (*goal)(), std::string page,
                 GoalType clears, std::function<Json()> state) {
    BareAnswer row = OneAction(std::move(name), std::move(action), std::move(inPlace));
    row.arrange = [goal, page](BareAnswers& game) {
        BareAnswers::MeetGoal(*goal());
        game.Play("tap MenuButton\ntap AchievementButton\nwait-for DailyPage\n" + page + "wait 0.5");
    };
    row.act = [goal](BareAnswers&) { BareAnswers::ShownRow(goal()->id)->OnRewardClick(); };
    row.kept = [clears, state](BareAnswers&) {
        return Json::Object({{"clears", BareAnswers::Count(clears)}, {"goal", state()}, {"dia", PlayerInfo()->dia}});
    };
    return row;
}

Json LastToast();

/// What a ticket charge's answer tells of the tickets bought.
Json TicketsBought(std::string_view ticket) {
    return Json::Array({Json::Object({{"reward_value", ticket}, {"reward_amount", 1}})});
}

/// A ticket charge in a mode's lobby, and what the player holds of its tickets and of dia.
template <class Lobby>
BareAnswer TicketCharge(std::string name, std::string action, Json inPlace, void (BareAnswers::*open)(),
                        int PlayerInfoData::* tickets, int PlayerInfoData::* charges) {
    BareAnswer row = OneAction(std::move(name), std::move(action), std::move(inPlace));
    row.arrange = [open](BareAnswers& game) { (game.*open)(); };
    row.act = [](BareAnswers&) { PopupContainer::FindPopup<Lobby>()->OnTicketChargeClick(); };
    row.kept = [tickets, charges](BareAnswers&) {
        const PlayerInfoData& account = *PlayerInfo();
        return Json::Array({account.*tickets, account.*charges, account.dia});
    };
    return row;
}

BareAnswer TowerCharge(std::string name, Json inPlace) {
    return TicketCharge<RushTowerPopup>(std::move(name), "charge_tower_ticket", std::move(inPlace),
                                        &BareAnswers::OpenTower, &PlayerInfoData::tower_ticket,
                                        &PlayerInfoData::tower_charge_count);
}

BareAnswer GoldLandCharge(std::string name, Json inPlace) {
    return TicketCharge<GoldLandPopup>(std::move(name), "charge_gold_dungeon_ticket", std::move(inPlace),
                                       &BareAnswers::OpenGoldLand, &PlayerInfoData::dungeon_ticket,
                                       &PlayerInfoData::dungeon_charge_count);
}

/// A charge whose answer tells of one ticket bought, which the toast says, whatever else it lacks.
BareAnswer StillToasting(BareAnswer charge) {
    const auto kept = charge.kept;
    charge.kept = [kept](BareAnswers& game) { return Json::Object({{"held", kept(game)}, {"toast", LastToast()}}); };
    charge.stillChanged = [](Json before) { return before.Set("toast", "티켓 1장 구매 성공 !"); };
    return charge;
}

/// Where the main fight stands, and what it fights next.
Json Road() {
    const Row<PlayerInfoData> account = PlayerInfo();
    return Json::Object({{"playing", account->playing_stage + "-" + std::to_string(account->playing_wave)},
                         {"playable", account->playable_stage + "-" + std::to_string(account->playable_wave)},
                         {"clears", BareAnswers::Count(GoalType::STAGE_CLEAR, account->playing_stage)},
                         {"enemies", !IngameNetManager::monsterList.empty()},
                         {"boss", IngameNetManager::bossStruct.id}});
}

Json RoadAndPause() {
    return Road().Set("paused", GameManager::instance->isBattlePause);
}

/// The heroes hold their fire, so the waves before the boss pass by hand.
void CallBoss(BareAnswers& game, std::string_view seconds) {
    EnemyManager::instance->curWaveCount = EnemyManager::instance->bossWaveCount;
    game.Play(fmt::format("setting boss_battle_time {}\ntap BossButton\nwait-for BossTimer 5", seconds));
}

const BareAnswer kRows[] = {
    Claim("DailyMissionClaim", "mission_reward", Json(), &BareAnswers::FirstDailyMission, "", GoalType::MISSION_CLEAR,
          [] {
              return Json(AchievementManager::Instance().IsCompletedDailyMissionData(BareAnswers::FirstDailyMission()));
          }),
    Claim("AchievementClaim", "achievement_reward", Json::Array(), &BareAnswers::FirstOpenAchievement,
          "tap AchievementTab\n", GoalType::ACHIEVEMENT_CLEAR,
          [] { return Json(BareAnswers::FirstOpenAchievement()->id); }),
    {
        .name = "JobUnlock",
        .actions = {"quest_unlock"},
        .inPlace = Json("done"),
        .arrange =
            [](BareAnswers& game) {
                game.Play("tap QuestButton\nwait 0.5");
                game.ChooseLockedJob();
            },
        .act = [](BareAnswers& game) { game.TapUpgrade(); },
        .kept = [](BareAnswers& game) { return game.Job(); },
    },
    {
        .name = "JobLevelUp",
        .actions = {"quest_levelup"},
        .arrange =
            [](BareAnswers& game) {
                game.Play("tap QuestButton\nwait 0.5");
                game.ChooseLockedJob();
                game.TapUpgrade();
                ASSERT_EQ(game.job->Level(), 1);
            },
        .act = [](BareAnswers& game) { game.TapUpgrade(); },
        .kept = [](BareAnswers& game) { return game.Job(); },
    },
    {
        .name = "AttendanceDot",
        .actions = {"get_player_attendance"},
        .arrange = [](BareAnswers&) { NoticeManager::GetNoti(NType::Attendance_)->SetValid(false); },
        .act = [](BareAnswers&) { NoticeManager::Refresh(NType::Attendance_, /*isForced=*/true); },
        .kept = [](BareAnswers&) { return Json(NoticeManager::IsLit(NType::Attendance_)); },
    },
    {
        .name = "Mailbox",
        .actions = {"get_player_mail_box"},
        .arrange = [](BareAnswers& game) { game.Play("tap MenuButton\nwait 0.5"); },
        .act = [](BareAnswers& game) { game.Play("tap MailButton"); },
        .kept = [](BareAnswers&) { return Json(NoticeManager::IsLit(NType::Mail_)); },
        .stillOpened = {"MailBoxPopup"},
    },
    {
        .name = "DelegationMap",
        .actions = {"get_player_delegate"},
        .inPlace = Json(""),
        .act = [](BareAnswers& game) { game.Play("tap DelegateButton"); },
        .kept = [](BareAnswers&) { return BareAnswers::Delegations(); },
    },
    {
        // A new game scene asks again: the red dot's watch must still come due when the delegation does.
        .name = "DelegationsAtSceneStart",
        .actions = {"get_player_delegate"},
        .inPlace = Json::Array(),
        .arrange =
            [](BareAnswers& game) {
                // The day's attendance, unclaimed, would greet the new scene.
                game.Play(
                    "tap MenuButton\ntap AttendanceButton\ntap Day1\nwait-for Day1/checkObj\nkey escape\n"
                    "tap MenuWindow/Close");
                game.OpenDelegationMap();
                game.Play(
                    "tap AutoPresetButton\ntap StartButton\nwait-for Area1/\"00:09:5\"\n"
                    "tap DelegatePopup/TopBar/Close\nwait-gone DelegatePopup");
            },
        .act = [](BareAnswers& game) { game.Play("scene Game\nwait-for DelegateButton"); },
        .kept =
            [](BareAnswers&) {
                const double due = DelegateManager::Instance().RemainTime();
                return Json::Object({{"account", BareAnswers::Delegations()}, {"due soon", due > 0 && due <= 600}});
            },
    },
    {
        .name = "DelegationStart",
        .actions = {"send_player_delegate"},
        .arrange =
            [](BareAnswers& game) {
                game.OpenDelegationMap();
                game.Play("tap AutoPresetButton");
            },
        .act = [](BareAnswers& game) { game.Play("tap StartButton"); },
        .kept =
            [](BareAnswers&) {
                return Json::Object({{"account", BareAnswers::Delegations()},
                                     {"map", BareAnswers::Records(*BareAnswers::DelegationMap()->playerDelegateDic)}});
            },
    },
    {
        .name = "DelegationCollection",
        .actions = {"clear_player_delegate"},
        .arrange = [](BareAnswers& game) { game.OpenDelegationMap(); },
        .act = [](BareAnswers&) { BareAnswers::DelegationMap()->curDelegateInfo()->OnCompleteClick(); },
        .kept =
            [](BareAnswers&) {
                return Json::Object({{"account", BareAnswers::Delegations()},
                                     {"map", BareAnswers::Records(*BareAnswers::DelegationMap()->playerDelegateDic)}});
            },
    },
    {
        .name = "DelegationCollectionAndList",
        .actions = {"clear_player_delegate", "get_player_delegate"},
        .inPlace = Json::Array(),
        .arrange = [](BareAnswers& game) { game.OpenDelegationMap(); },
        .act = [](BareAnswers&) { BareAnswers::DelegationMap()->curDelegateInfo()->OnCompleteClick(); },
        .kept =
            [](BareAnswers&) {
                const Ref<DelegatePopup> map = BareAnswers::DelegationMap();
                return Json::Object({{"account", BareAnswers::Delegations()},
                                     {"map", BareAnswers::Records(*map->playerDelegateDic)},
                                     {"server time", ToJson(map->CurrentNetDateTime())},
                                     {"direct", map->RemainDirectDelegateCount()}});
            },
    },
    {
        .name = "TowerLobby",
        .actions = {"get_player_rush_info"},
        .act = [](BareAnswers&) { GameManager::instance->OnRushTowerClick(); },
        .kept =
            [](BareAnswers&) { return Json::Array({PlayerInfo()->tower_ticket, PlayerInfo()->tower_charge_count}); },
    },
    {
        .name = "TowerSweep",
        .actions = {"clear_rush_tower"},
        .arrange = [](BareAnswers& game) { game.OpenTower(); },
        .act = [](BareAnswers&) { PopupContainer::FindPopup<RushTowerPopup>()->OnRepeatClearClick("1"); },
        .kept =
            [](BareAnswers&) {
                return Json::Array({BareAnswers::Count(GoalType::RUSH_TOWER), PlayerInfo()->tower_ticket});
            },
    },
    TowerCharge("TowerTickets", Json()),
    // The object is there, but the account that the charge copies is not: the tickets bought are told all the same.
    StillToasting(
        TowerCharge("TowerTicketsWithoutAccount", Json::Object({{"rewards", TicketsBought("tower_ticket")}}))),
    {
        .name = "GoldLandLobby",
        .actions = {"get_player_gold_dungeon_info"},
        .act = [](BareAnswers&) { GameSceneUI::Instance()->OnGoldLandClick(); },
        .kept =
            [](BareAnswers&) {
                return Json::Array({PlayerInfo()->dungeon_ticket, PlayerInfo()->dungeon_charge_count});
            },
    },
    GoldLandCharge("GoldLandTickets", Json("done")),
    StillToasting(
        GoldLandCharge("GoldLandTicketsWithoutAccount",
                       Json::Object({{"player_account_info", "done"}, {"rewards", TicketsBought("dungeon_ticket")}}))),
    {
        .name = "GoldLandWin",
        .actions = {"clear_gold_dungeon"},
        .arrange =
            [](BareAnswers& game) {
                game.OpenGoldLand();
                game.Play("tap StartButton\nwait-for GoldLand/Controls/Timer 5\nwait 1");
            },
        .act = [](BareAnswers&) { GoldLandManager::instance->GoldLandClear(); },
        .kept =
            [](BareAnswers&) {
                return Json::Array(
                    {BareAnswers::Count(GoalType::DUNGEON_CLEAR, "GOLD_LAND"), PlayerInfo()->dungeon_ticket});
            },
        .stillOpened = {"SideRewardPopup"},
        // The server has counted the win.
        .stillChanged =
            [](Json before) {
                before[0] = std::to_string(std::stoll(before[0].AsString()) + 1);
                return before;
            },
    },
    // The main road cannot go on without these answers: one without its object is met as a refused one is, by the
    // error handler's restart or by the way back that a refusal takes, and the fight never stands paused for good.
    {
        .name = "StageClear",
        .actions = {"end_battle"},
        .arrange = [](BareAnswers& game) { CallBoss(game, "300"); },
        .act = [](BareAnswers&) { GameManager::instance->StageClear(); },
        .kept = [](BareAnswers&) { return Road(); },
        .stillOpened = {"AlertPopup"},
    },
    {
        // The object holds the reward, but not the account that tells the next stage.
        .name = "StageClearWithoutAccount",
        .actions = {"end_battle"},
        .inPlace = Json::Object(
            {{"get_exp", 10},
             {"reward", Json::Array({Json::Object(
                            {{"reward_type", "currency"}, {"reward_value", "dia"}, {"reward_amount", 100}})})}}),
        .arrange = [](BareAnswers& game) { CallBoss(game, "300"); },
        .act = [](BareAnswers&) { GameManager::instance->StageClear(); },
        .kept =
            [](BareAnswers&) { return Road().Set("dia", PlayerInfo()->dia).Set("exp", PlayerInfo()->exp.ToString()); },
        .stillOpened = {"AlertPopup"},
    },
    {
        .name = "NextStage",
        .actions = {"start_battle"},
        .inPlace = Json::Array(),
        .arrange = [](BareAnswers& game) { CallBoss(game, "300"); },
        .act = [](BareAnswers&) { GameManager::instance->StageClear(); },
        .kept = [](BareAnswers&) { return Json::Array({Road()["enemies"], Road()["boss"]}); },
        .stillOpened = {"SideRewardPopup", "AlertPopup"},
    },
    {
        .name = "NextStageWithoutEnemies",
        .actions = {"start_battle"},
        .inPlace = Json::Object({{"battle_info", "done"}}),
        .arrange = [](BareAnswers& game) { CallBoss(game, "300"); },
        .act = [](BareAnswers&) { GameManager::instance->StageClear(); },
        .kept = [](BareAnswers&) { return Json::Array({Road()["enemies"], Road()["boss"]}); },
        .stillOpened = {"SideRewardPopup", "AlertPopup"},
    },
    {
        .name = "BossFallBack",
        .actions = {"start_battle"},
        .arrange = [](BareAnswers& game) { CallBoss(game, "2"); },
        .act = [](BareAnswers& game) { game.Play("wait-for TimeOver 5\nwait 2"); },
        .kept = [](BareAnswers&) { return RoadAndPause(); },
    },
    {
        .name = "StageMove",
        .actions = {"start_battle"},
        .inPlace = Json(""),
        .act = [](BareAnswers&) { MoveStage(std::to_string(std::stoi(PlayerInfo()->playing_stage) - 1), 1, {}); },
        .kept = [](BareAnswers&) { return RoadAndPause(); },
    },
    {
        .name = "StageMoveWithoutEnemies",
        .actions = {"start_battle"},
        .inPlace = Json::Object({}),
        .act = [](BareAnswers&) { MoveStage(std::to_string(std::stoi(PlayerInfo()->playing_stage) - 1), 1, {}); },
        .kept = [](BareAnswers&) { return RoadAndPause(); },
    },
    // Beside the road.
    {
        // The server has taken the name: the one shown stays, is marked as set, and the renaming counts and closes.
        .name = "Nickname",
        .actions = {"set_playername"},
        .arrange =
            [](BareAnswers& game) {
                PlayerInfo()->is_set_nick = false;
                game.Play("tap MenuButton\ntap MyInfoButton\ntap NicknameButton\ntap NicknameInput\ntype \"은하수7\"");
            },
        .act = [](BareAnswers& game) { game.Play("tap \"확인\""); },
        .kept =
            [](BareAnswers&) {
                return Json::Object({{"name", PlayerInfo()->name},
                                     {"set", PlayerInfo()->is_set_nick},
                                     {"renamings", BareAnswers::Count(GoalType::SET_NICK)},
                                     {"toast", LastToast()},
                                     {"open", PopupContainer::FindPopup<NicknameSettingPopup>() != nullptr}});
            },
        .stillChanged =
            [](Json before) {
                return before.Set("set", true)
                    .Set("renamings", std::to_string(std::stoll(before["renamings"].AsString()) + 1))
                    .Set("toast", "닉네임 변경 성공 !!")
                    .Set("open", false);
            },
    },
    {
        .name = "PotionPurchase",
        .actions = {"buy_shop_product"},
        .arrange = [](BareAnswers& game) { game.Play("tap PotionButton\nwait-for \"회복 물약 구매\"\nwait 0.5"); },
        .act = [](BareAnswers& game) { game.Play("tap POTION_2/Buy"); },
        // No toast says that a potion came when none did; the shop only closes.
        .kept =
            [](BareAnswers&) {
                return Json::Array({PlayerInfo()->dia, PlayerInfo()->potion_heal,
                                    BareAnswers::Count(GoalType::BUY_PRODUCT, "POTION_2"), LastToast(),
                                    PopupContainer::FindPopup<IngamePotionShopPopup>() != nullptr});
            },
        .stillChanged =
            [](Json before) {
                before[4] = false;
                return before;
            },
    },
    {
        .name = "Bingo",
        .actions = {"get_player_bingo"},
        .arrange =
            [](BareAnswers&) {
                EquipManager::Instance().SetPlayerBingoInfo(PlayerBingoInfo{});
                EquipManager::Instance().SetIsBingoTutorial(true);
            },
        .act = [](BareAnswers& game) { game.Play("tap InventoryButton"); },
        .kept =
            [](BareAnswers&) {
                const EquipManager& equipment = EquipManager::Instance();
                return Json::Array({PlayerInfo()->dice, equipment.playerBingoInfo.has_value(), equipment.isBingoTuto});
            },
        .stillOpened = {"EquipPopup"},
        // The screen's rule reads a board that is not there as none: it clears the one shown and the tutorial's flag,
        // and keeps the dice.
        .stillChanged =
            [](Json before) {
                before[1] = false;
                before[2] = false;
                return before;
            },
    },
    {
        // The daily missions are the answer's list: anything else, an object too, leaves them as they were.
        .name = "EquipmentMissions",
        .actions = {"get_player_mission"},
        .inPlace = Json::Object({{"player_mission", Json::Array()}}),
        .act = [](BareAnswers& game) { game.Play("tap InventoryButton"); },
        .kept =
            [](BareAnswers&) {
                Json missions = Json::Array();
                for (const auto& [id, mission] : AchievementManager::Instance().playerDailyMissionInfoDic) {
                    missions.Add(id + " " + std::to_string(mission.goal_start_amount));
                }
                return missions;
            },
        .stillOpened = {"EquipPopup"},
    },
    {
        .name = "StageRanking",
        .actions = {"get_stage_ranking"},
        .inPlace = Json(""),
        .arrange = [](BareAnswers& game) { game.Play("tap MenuButton"); },
        .act = [](BareAnswers& game) { game.Play("tap RankingButton"); },
        .kept = [](BareAnswers&) { return Json(StageRankingManager::myRank.rank); },
    },
    {
        // A success is the bookmark: it moves to the stage shown, the one before the fight's, at its last wave.
        .name = "Bookmark",
        .actions = {"set_book_mark_stage"},
        .arrange =
            [](BareAnswers& game) { game.Play("tap StageCard\nwait-for StageSelectPopup\nwait 0.5\ntap PrevStage"); },
        .act = [](BareAnswers& game) { game.Play("tap Bookmark"); },
        .kept = [](BareAnswers&) { return Json::Array({PlayerInfo()->book_mark_stage, PlayerInfo()->book_mark_wave}); },
        .stillChanged =
            [](Json) {
                const std::string shown = std::to_string(std::stoi(PlayerInfo()->playing_stage) - 1);
                return Json::Array({shown, GetRow<StageData>(shown)->max_wave});
            },
    },
    {
        // The event's passes are the answer's list: the popup opens with none.
        .name = "CollectEventPasses",
        .actions = {"get_playerpassinfo"},
        .act = [](BareAnswers& game) { game.Play("tap CollectEventButton"); },
        .kept = [](BareAnswers&) { return Json(std::ssize(PassManager::Instance().cPassInfoList)); },
        .stillOpened = {"CollectEventPopup"},
        .stillChanged = [](Json) { return Json(0); },
    },
    {
        .name = "CollectEventTime",
        .actions = {"get_server_time"},
        .inPlace = Json(""),
        .act = [](BareAnswers& game) { game.Play("tap CollectEventButton"); },
        .kept = [](BareAnswers&) { return Json(CollectEvent::DataManager::isOverExpire); },
        .stillOpened = {"CollectEventPopup"},
    },
    {
        .name = "PassEventTime",
        .actions = {"get_server_time"},
        .inPlace = Json(""),
        .act = [](BareAnswers& game) { game.Play("tap PassButton"); },
        .kept = [](BareAnswers&) { return Json(GameManager::instance->passEventButtonObj->IsActiveSelf()); },
        .stillOpened = {"ShopPassPopup"},
    },
};

/// The account, as most answers carry it beside their object, emptied, so that it shows when applied: no albacoin, no
/// dia, and none of the chips that the player holds.
Json EmptiedAccount() {
    Json chips = Json::Array();
    for (const Row<PlayerChipData>& stack : AllRows<PlayerChipData>()) {
        chips.Add(Json::Object({{"chip_id", stack->chip_id}, {"count", 0}}));
    }
    return Json::Object({{"albacoin", "0"}, {"dia", 0}, {"chip", chips}});
}

TEST_P(BareAnswers, ApplyNothing) {
    const BareAnswer& row = GetParam();
    if (row.arrange) {
        row.arrange(*this);
    }
    const Json before = row.kept(*this);
    const Json account = EmptiedAccount();

    int answered = 0;
    std::vector<std::unique_ptr<ReplacedAction>> bare;
    for (const std::string& action : row.actions) {
        bare.push_back(std::make_unique<ReplacedAction>(action, [&](server::Context& context, const server::Params&) {
            ++answered;
            context.beside.Set("player_account_info", account);
            return row.inPlace;
        }));
    }
    std::mutex mutex;
    std::vector<std::string> opened;
    std::vector<std::string> exceptions;
    const LogCapture judgedHere;
    const Subscription watch = Log::Listen([&](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        if (level == Log::Level::Exception) {
            exceptions.emplace_back(line);
        } else if (line.starts_with("The popup ") && line.find(" opened") != line.npos) {
            opened.emplace_back(line.substr(10, line.find(" opened") - 10));
        }
    });
    row.act(*this);
    Play("wait 1.5");

    EXPECT_EQ(answered, std::ssize(row.actions)) << "every bare answer was asked for";
    EXPECT_EQ(row.kept(*this), row.stillChanged ? row.stillChanged(before) : before);
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(opened, row.stillOpened);
    EXPECT_THAT(exceptions, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Actions, BareAnswers, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<BareAnswer>& row) { return row.param.name; });

// The shop, the items, the heroes, the companions, the guild and the stories.

/// The last toast shown, also once it has faded.
Json LastToast() {
    return SimpleNoti::instance->simpleNotiText->GetText();
}

/// The shown nodes of that name, below `under`.
int CountShown(const std::string& name, const Node& under = Node::Root()) {
    int shown = 0;
    for (const std::unique_ptr<Node>& child : under.ChildNodes()) {
        if (child->IsActive()) {
            shown += (child->Name() == name) + CountShown(name, *child);
        }
    }
    return shown;
}

/// The card page of the upgrade popup, past its guide, on the main hero's first card.
void OpenCards(BareAnswers& game) {
    game.Play(
        "tap HeroUpgradeButton\nwait 1\ntap Tab3\nwait-for CardGuideUI/Next 20\ntap CardGuideUI/Next\n"
        "wait-gone CardGuideUI");
}

/// The costume page of the equipment popup, past its guide and tutorial.
void OpenCostumes(BareAnswers& game) {
    game.Play(
        "tap InventoryButton\nwait-for EquipPopup\ntap CostumeToggle\nwait-for CostumeGuideUI/Next\n"
        "tap CostumeGuideUI/Next\nwait-for Tutorial\ntap Tutorial\nwait-for \"30개 보유\"\nwait 1");
}

/// The badge page of the equipment popup, past its guide.
void OpenBadges(BareAnswers& game) {
    game.Play("tap InventoryButton\nwait-for EquipPopup\ntap CostumeBadgeToggle");
    for (int page = 0; page < 7; ++page) {
        game.Play("wait-for BadgeGuideUI/Next\ntap BadgeGuideUI/Next");
    }
    game.Play("wait-for Tutorial");
}

/// The founding form of a guild, filled in.
void FillGuildForm(BareAnswers& game) {
    game.Play("tap GuildButton\nwait-for GuildRow\nwait 1\ntap Create\ntap NameInput\ntype \"은하수\"");
    game.Play("tap \"승인 후 가입\"");
}

/// A guild of the player's own, founded for real, with its main screen open.
void FoundGuild(BareAnswers& game) {
    FillGuildForm(game);
    game.Play("tap Found\nwait-for GuildMainPopup/\"은하수\"\nwait 1");
}

/// A row in which the player opens a screen, goes on by the lines `then` and taps `target`. The toasts of the way there
/// are forgotten, so that `kept` sees one that the answer shows.
BareAnswer Tapping(std::string name, std::string action, Json inPlace, void (*open)(BareAnswers&), std::string then,
                   std::string target, Json (*kept)(), std::string account = "mid") {
    BareAnswer row = OneAction(std::move(name), std::move(action), std::move(inPlace));
    row.arrange = [open, then](BareAnswers& game) {
        if (open) {
            open(game);
        }
        game.Play(then);
        SimpleNoti::instance->simpleNotiText->SetText("");
    };
    row.act = [target](BareAnswers& game) { game.Play("tap " + target); };
    row.kept = [kept](BareAnswers&) { return kept(); };
    row.account = std::move(account);
    return row;
}

/// The same row, whose answer still changes what `kept` reads as `change` says.
BareAnswer StillChanging(BareAnswer row, std::function<Json(Json)> change) {
    row.stillChanged = std::move(change);
    return row;
}

/// A line for each stored row of `T`.
template <class T, class Line>
Json Lines(Line line) {
    Json lines = Json::Array();
    for (const Row<T>& row : AllRows<T>()) {
        lines.Add(line(*row));
    }
    return lines;
}

/// What a draw of the equipment gacha counts, and what the player holds of it.
Json EquipmentDraws() {
    Json coupons = Json::Array();
    for (const PlayerInfoData::PlayerCouponData& stack : PlayerInfo()->coupon) {
        coupons.Add(stack.coupon_id + " " + std::to_string(stack.count));
    }
    return Json::Object({{"bought", BareAnswers::Count(GoalType::BUY_PRODUCT, "GACHA_EQUIP_1")},
                         {"draws", BareAnswers::Count(GoalType::GACHA, "GACHA")},
                         {"equipment draws", BareAnswers::Count(GoalType::GACHA, "EQUIP_GACHA_COUNT")},
                         {"pieces drawn", BareAnswers::Count(GoalType::GACHA, "EQUIP_GACHA")},
                         {"coupons", coupons},
                         {"pieces", Lines<PlayerEquipData>([](const PlayerEquipData& piece) { return piece.count; })}});
}

Json Cards() {
    const Json shown = Lines<PlayerCharacterCardData>([](const PlayerCharacterCardData& card) {
        return card.card_id + " +" + std::to_string(card.enchant_level) + " Lv." + std::to_string(card.level) + " x" +
               std::to_string(card.count);
    });
    const Json collections = Lines<CharacterCardCollectionData>([](const CharacterCardCollectionData& collection) {
        return BareAnswers::Count(GoalType::CARD_COLLECTION, collection.id);
    });
    Json chips = Json::Object();
    for (const Row<PlayerChipData>& stack : AllRows<PlayerChipData>()) {
        chips.Set(stack->chip_id, stack->count);
    }
    return Json::Object({{"cards", shown},
                         {"chips", chips},
                         {"levels", BareAnswers::Count(GoalType::CARD_LEVEL_UPGRADE)},
                         {"collections", collections},
                         {"dia", PlayerInfo()->dia},
                         {"toast", LastToast()}});
}

Json Costumes() {
    return Json::Object(
        {{"costumes", Lines<PlayerCostumeData>([](const PlayerCostumeData& costume) {
              return costume.costume_id + " Lv." + std::to_string(costume.level);
          })},
         {"worn", Lines<PlayerCharacterData>([](const PlayerCharacterData& hero) { return hero.costume_id; })},
         {"skein", PlayerInfo()->skein.ToString()},
         {"dia", PlayerInfo()->dia},
         {"toast", LastToast()}});
}

/// The costumes, and whether the reel of the first costume's growth option spins.
Json RerolledCostumes() {
    Json kept = Costumes();
    const auto reel = Node::Root().Find("RiZuru_1")->GetComponentInChildren<CostumeGrowthReel>();
    return kept.Set("reel spinning", reel->IsPlayingDirection());
}

Json Relics() {
    return Json::Object({{"levels", BareAnswers::Count(GoalType::RELIC_LEVEL_UPGRADE)},
                         {"stones", Lines<PlayerStoneData>([](const PlayerStoneData& stone) {
                              return stone.stone_id + " " + std::to_string(stone.count);
                          })}});
}

Json Badges() {
    const std::optional<PlayerBingoInfo>& board = EquipManager::Instance().playerBingoInfo;
    return Json::Object({{"board", board ? ToJson(*board) : Json()},
                         {"dice", PlayerInfo()->dice},
                         {"tutorial", EquipManager::Instance().isBingoTuto},
                         {"toast", LastToast()}});
}

/// The same, and where the second badge of the second costume stands among its siblings: the last while it slams in.
Json BadgesAndSlot() {
    Json kept = Badges();
    return kept.Set("slot order", Node::Root().Find("RiZuru_2/Slot1")->SiblingIndex());
}

/// What the account holds and counts of buffs, pets, purchases and exchanges.
Json Holdings() {
    const Json exchanged = Lines<PlayerContentsEventShopData>([](const PlayerContentsEventShopData& bought) {
        return bought.item_id + " " + std::to_string(bought.buy_count);
    });
    return Json::Object({{"buffs", BareAnswers::Count(GoalType::USE_BUFF)},
                         {"free speed", BareAnswers::Count(GoalType::USE_BUFF, "buff_speed")},
                         {"speed seconds", GetRow<PlayerBuffData>("buff_speed")->sec},
                         {"pets", std::ssize(AllRows<PlayerPetData>())},
                         {"free dia bought", BareAnswers::Count(GoalType::BUY_PRODUCT, "FREE_DIA")},
                         {"exchanged", exchanged},
                         {"in the event", ModeController::Is(BattleMode::CollectEvent)},
                         {"dia", PlayerInfo()->dia},
                         {"toast", LastToast()}});
}

Json Guild() {
    return Json::Object({{"guild", PlayerInfo()->guild_id},
                         {"points", PlayerInfo()->guild_point},
                         {"buffs", std::ssize(PlayerInfo()->buff_time_item)},
                         {"dia", PlayerInfo()->dia},
                         {"toast", LastToast()},
                         {"screen open", PopupContainer::FindPopup<BasePopup>() != nullptr},
                         {"form open", GuildSettingPopup::Get() != nullptr},
                         {"profile open", PopupContainer::FindPopup<StageRankingDetailPopup>() != nullptr},
                         {"listed", CountShown("GuildRow")},
                         {"members and applicants", CountShown("Member")},
                         {"may attend", Node::Root().Find("AttendDot") && Node::Root().Find("AttendDot")->IsActive()}});
}

/// The lists' rows, the refresh's lock, and the player's own place and points.
Json Ranking() {
    const auto shown = [](const char* name) {
        return Node::Root().Find(std::string("Ranking/MyRank/") + name)->GetComponent<Text>()->GetText();
    };
    return Json::Object({{"rows", CountShown("PvPRankerView")},
                         {"locked", Node::Root().Find("refreshCountText")->IsActive()},
                         {"me", shown("myRankText") + " " + shown("myPointText")}});
}

/// Whether the arena's team has changes to save, and whether its second slot holds a hero.
Json ArenaTeam() {
    const auto shown = [](const char* name) {
        const Ref<Node> node = Node::Root().Find(name);
        return node && node->IsActive();
    };
    return Json::Object({{"unsaved", shown("Save")}, {"second hero", shown("Slot2/Targeting")}});
}

/// What an arena fight counts and costs, and whether its replay runs.
Json ArenaFight() {
    return Json::Object({{"tickets used", BareAnswers::Count(GoalType::USE_RESOURCE, "PVP_TICKET")},
                         {"tickets", PlayerInfo()->pvp_ticket},
                         {"honor coins", PlayerInfo()->h_coin},
                         {"in the arena", ModeController::Is(BattleMode::PvP)}});
}

/// The arena's entry, and its tickets and coins.
BareAnswer ArenaEntry(std::string name, Json inPlace) {
    BareAnswer row = OneAction(std::move(name), "pvp_init", std::move(inPlace));
    row.act = [](BareAnswers& game) { game.Play("open PvP"); };
    row.kept = [](BareAnswers&) { return Json::Array({PlayerInfo()->pvp_ticket, PlayerInfo()->h_coin}); };
    row.stillOpened = {"LobbyPvPPopup"};
    row.account = "late";
    return row;
}

/// Takes the first of the sample players who have applied to a new guild, and shows the members.
const std::string kWithAMember =
    "tap \"신청 목록\"\nwait-for Member[3]\ntap Member[1]/\"수락\"\nwait-for \"2/10\"\ntap \"길드원 목록\"\nwait 0.5\n";

const BareAnswer kShopAndItemRows[] = {
    // A coupon goes before dia, so the first draw of the equipment card spends one of the account's coupons.
    Tapping("GachaCouponDrawWithAList", "use_player_gacha_coupon", Json::Array(), nullptr,
            "tap GachaButton\nwait-for GACHA_EQUIP/Draw1\nwait 0.5", "GACHA_EQUIP/Draw1", EquipmentDraws),
    Tapping("GachaCouponDrawWithAText", "use_player_gacha_coupon", Json("done"), nullptr,
            "tap GachaButton\nwait-for GACHA_EQUIP/Draw1\nwait 0.5", "GACHA_EQUIP/Draw1", EquipmentDraws),
    Tapping("ShopPurchase", "buy_shop_product", Json::Array(), nullptr,
            "tap ShopButton\ntap FREE_DIA/Buy\nwait-for ShopPurchasePopup/Buy", "ShopPurchasePopup/Buy", Holdings),
    // The event's pass is bought only while the server's time says that the event runs.
    Tapping("EventPassPurchase", "get_server_time", Json::Array(), nullptr,
            "tap PassEventButton\nwait-for \"별사탕 축제\"\nwait 0.5", "BuyPass", Holdings, "late"),
    Tapping("CardEnchant", "card_enchant", Json::Array(), OpenCards, "", "Card/Enchant", Cards),
    // The card stays as it was, and the server's level-up is counted and reported; its chips, which come beside the
    // object, are taken.
    StillChanging(
        Tapping("CardLevelUp", "card_level_up", Json("done"), OpenCards,
                "tap Card/Enchant\nwait-for Card/\"합성 강화 +1 (21)\"\ntap EnchantAll\nwait-for Card/LevelUp",
                "Card/LevelUp", Cards),
        [](Json kept) {
            const Row<PlayerCharacterCardData> shown = AllRows<PlayerCharacterCardData>().front();
            kept["chips"].Set(GetRow<CharacterCardData>(shown->card_id)->chip_id, 0);
            return kept.Set("levels", std::to_string(std::stoll(kept["levels"].AsString()) + 1))
                .Set("toast", "레벨 업 성공 !");
        }),
    Tapping("CardCombine", "card_combine", Json("done"), OpenCards,
            "tap Card/Enchant\nwait-for Card/\"합성 강화 +1 (21)\"\ntap EnchantAll\nwait-for Grade2/\"+5\"\n"
            "tap Card/TenLevelUp\nwait-for Card/\"Lv.11 / MAX 20\"",
            "Card/Combine", Cards),
    // An answer without rewards grants nothing and still marks the collection shown, the hero's first, as claimed.
    StillChanging(
        Tapping("CardCollectionClaim", "card_collection_reward", Json::Array(), OpenCards,
                "tap Card/Enchant\nwait-for Card/\"합성 강화 +1 (21)\"\ntap EnchantAll\nwait-for Grade2/\"+5\"\n"
                "tap Card/TenLevelUp\nwait-for Card/\"Lv.11 / MAX 20\"\ntap Card/Combine\nwait 0.5\ntap Grade3\n"
                "tap CombineAll\nwait-for Grade3/\"+1\"\ntap Collection\nwait-for Claim",
                "Claim", Cards),
        [](Json kept) {
            kept["collections"][0] = "1";
            return kept;
        }),
    // The bulk actions of a hero's cards change no card without their rows, and still report the server's success.
    [] {
        BareAnswer row = Tapping("CardEnchantAll", "card_enchant_all", Json::Array(), OpenCards,
                                 "tap Card/Enchant\nwait-for Card/\"합성 강화 +1 (21)\"", "EnchantAll", Cards);
        row.stillChanged = [](Json kept) { return kept.Set("toast", "강화 성공 !"); };
        return row;
    }(),
    [] {
        BareAnswer row = Tapping("CardCombineAll", "card_combine_all", Json("done"), OpenCards,
                                 "tap Card/Enchant\nwait-for Card/\"합성 강화 +1 (21)\"\ntap EnchantAll\n"
                                 "wait-for Grade2/\"+5\"\ntap Card/TenLevelUp\nwait-for Card/\"Lv.11 / MAX 20\"\n"
                                 "tap Card/Combine\nwait 0.5\ntap Grade3",
                                 "CombineAll", Cards);
        row.stillChanged = [](Json kept) { return kept.Set("toast", "합성 성공 !"); };
        return row;
    }(),
    // No pet without its row; the dia paid comes beside the object and is taken whenever it comes, here the account's 0.
    StillChanging(Tapping("PetUnlock", "unlock_pet", Json::Array(), nullptr,
                          "tap PetButton\nwait-for PetEnchantGuideUI/Next 20\ntap PetEnchantGuideUI/Next\n"
                          "wait-gone PetEnchantGuideUI\ntap UpgradeTab/Crow",
                          "Unlock", Holdings, "late"),
                  [](Json kept) { return kept.Set("dia", 0); }),
    Tapping("FreeBuff", "main_quest_buff", Json::Array(), nullptr,
            "tap BuffButton\nwait-for BuffGuideUI/Next 20\ntap BuffGuideUI/Next\nwait-gone BuffGuideUI",
            "buff_speed/Free", Holdings),
    // So does the account of a relic's level.
    Tapping("RelicLevelUp", "relic_level_up", Json::Array(), nullptr,
            "tap InventoryButton\nwait-for EquipPopup\ntap RelicToggle\ntap all\ntap Relic401/fireStone",
            "Relic401/LevelUp", Relics),
    Tapping("CostumeLevelUp", "costume_level_up", Json::Array(), OpenCostumes, "", "RiZuru_1/LevelUp", Costumes),
    Tapping("CostumeWear", "set_player_costume", Json("done"), OpenCostumes, "", "RiZuru_1/Wear", Costumes),
    // The growth option's reel keeps spinning, as it does for any answer that changes nothing, until the player taps
    // it to a stop on the option that the costume still has.
    [] {
        BareAnswer row = Tapping("CostumeOptionReroll", "change_costume_option", Json::Array(), nullptr,
                                 "tap InventoryButton\nwait-for EquipPopup\ntap CostumeToggle\ntap RiZuru_1/StepTen\n"
                                 "tap RiZuru_1/LevelUpTen\nwait-for RiZuru_1/\"Lv.100/100\"",
                                 "RiZuru_1/Reroll", RerolledCostumes, "late");
        row.stillChanged = [](Json kept) { return kept.Set("reel spinning", true); };
        return row;
    }(),
    Tapping("BadgeTutorial", "tuto_bingo", Json::Array(), OpenBadges, "", "Tutorial", Badges, "late"),
    // The board and the dice come only with the object; the start is reported all the same.
    StillChanging(Tapping("BadgeBoardStart", "set_player_bingo", Json("done"), OpenBadges,
                          "tap Tutorial\nwait-for DiceHeld/\"36\"\ntap RiZuru_2/Slot1", "Start", Badges, "late"),
                  [](Json kept) { return kept.Set("toast", "빙고를 시작합니다!"); }),
    // A success ends the board, whatever its answer carries.
    StillChanging(Tapping("BadgeBoardRetire", "end_bingo", Json::Array(), OpenBadges,
                          "tap Tutorial\nwait-for DiceHeld/\"36\"\ntap RiZuru_2/Slot1\ntap Start\n"
                          "wait-for DiceHeld/\"27\"\ntap Retire\nwait-for SimpleTextPopup",
                          "SimpleTextPopup/\"포기\"", Badges, "late"),
                  [](Json kept) { return kept.Set("board", Json()).Set("toast", "빙고를 포기했습니다."); }),
    // So does a completion; the badge slams into its slot only when the answer has written it there.
    StillChanging(
        Tapping("BadgeBoardComplete", "end_bingo", Json::Array(), OpenBadges,
                "tap Tutorial\nwait-for DiceHeld/\"36\"\ntap RiZuru_2/Slot1\ntap Start\nwait-for DiceHeld/\"27\"\n"
                "tap Row0/Roll\nwait-for Row0/\"2/3\"\ntap Row1/Roll\nwait-for Row1/\"2/3\"\ntap Row2/Roll\n"
                "wait-for Row2/\"2/3\"\ntap Complete\nwait-for SimpleTextPopup/\"완료\"",
                "SimpleTextPopup/\"완료\"", BadgesAndSlot, "late"),
        [](Json kept) { return kept.Set("board", Json()).Set("toast", "뱃지를 장착했습니다!"); }),
    // The exchanged item comes by mail, so the tab refreshes and says so whatever the answer holds.
    StillChanging(Tapping("CollectEventExchange", "buy_event_shop", Json::Array(), nullptr,
                          "tap CollectEventButton\nwait-for \"50개 소모\"\ntap \"교환소\"\nwait 0.5",
                          "ExchangeRow[1]/Exchange", Holdings),
                  [](Json kept) { return kept.Set("toast", "교환 완료. 우편함에서 보상을 확인하세요 !"); }),
    Tapping("CollectEventEntry", "set_player_party", Json("done"), nullptr,
            "tap CollectEventButton\nwait-for \"50개 소모\"\nwait 0.5", "Start\nwait 2", Holdings),
    Tapping("GuildApplication", "request_join_guild", Json::Array(), nullptr,
            "tap GuildButton\ntap SearchInput\ntype \"토끼\"\nkey enter\nwait 1\nwait-for GuildRow/SmallButton",
            "GuildRow/SmallButton", Guild, "late"),
    // A search that finds nothing lists nothing.
    StillChanging(Tapping("GuildSearch", "search_guild", Json::Array(), nullptr,
                          "tap GuildButton\nwait-for GuildRow\nwait 1", "SearchInput\ntype \"토끼\"\nkey enter", Guild,
                          "late"),
                  [](Json kept) { return kept.Set("listed", 0); }),
    // The form and the finder close in any case; the guild's button, pressed on the way out, finds no guild in the
    // account and opens the finder again.
    [] {
        BareAnswer row = StillChanging(
            Tapping("GuildFounding", "create_guild", Json::Array(), FillGuildForm, "", "Found", Guild, "late"),
            [](Json kept) { return kept.Set("toast", "길드를 창설했습니다.").Set("form open", false); });
        row.stillOpened = {"GuildBeginPopup"};
        return row;
    }(),
    Tapping("GuildBuffPurchase", "buy_guild_item", Json::Array(), FoundGuild, "", "BuyBuff", Guild, "late"),
    // The buff would start the fight over with the server's new enemies, closing the guild's screen.
    Tapping("GuildBuffUse", "share_guild_item", Json::Array(), FoundGuild,
            "tap BuyBuff\nwait-for \"창고에 10개\"\nwait 1", "UseBuff", Guild, "late"),
    // The products are the table's and their purchases the store's, so they show whatever the answer holds.
    [] {
        BareAnswer row = Tapping("GuildExchangeProducts", "get_player_event_limit_product", Json::Array(), FoundGuild,
                                 "", "\"교환소\"", [] { return Json(CountShown("Product")); }, "late");
        row.stillOpened = {"GuildExchangeItemPopup"};
        row.stillChanged = [](Json) {
            return Json(std::ssize(RowsWhere<ContentsEventShopData>(
                [](const ContentsEventShopData& product) { return product.contents_id == "GUILD"; })));
        };
        return row;
    }(),
    // The exchanged item comes by mail, so the exchange says so whatever the answer holds.
    StillChanging(Tapping("GuildExchange", "buy_event_shop", Json::Array(), FoundGuild,
                          "tap \"교환소\"\nwait-for Product[1]/Exchange\nwait 0.5", "Product[1]/Exchange", Guild,
                          "late"),
                  [](Json kept) { return kept.Set("toast", "교환 완료. 우편함에서 보상을 확인하세요 !"); }),
    // The form stays open on the promotion as the guild has it, and says that it has begun.
    StillChanging(Tapping("GuildPromotion", "set_guild_promotion", Json("done"), FoundGuild,
                          "tap Manage\nwait-for Promote", "Promote", Guild, "late"),
                  [](Json kept) { return kept.Set("toast", "길드 홍보를 시작했습니다."); }),
    // The form closes and says that it saved, so that the player does not save again.
    StillChanging(Tapping("GuildSettings", "set_guild_info", Json("done"), FoundGuild,
                          "tap Manage\ntap NoticeInput\ntype \"오늘도 힘내요\"\ntap \"승인 후 가입\"", "Save",
                          Guild, "late"),
                  [](Json kept) { return kept.Set("toast", "길드 정보를 저장했습니다.").Set("form open", false); }),
    Tapping("GuildAttendance", "attendance_guild", Json::Array(), FoundGuild, "tap Attend\nwait-for Cell[3]\nwait 0.5",
            "Cell[3]", Guild, "late"),
    Tapping("GuildApplicationDecision", "confirm_join_guild", Json::Array(), FoundGuild,
            "tap \"신청 목록\"\nwait-for Member[3]", "Member[1]/\"수락\"", Guild, "late"),
    // The profile closes and the grade asked for is announced in every case.
    StillChanging(Tapping("GuildCrewGrade", "set_guild_crew_grade", Json("done"), FoundGuild,
                          kWithAMember + "tap Member[2]/Detail\nwait-for \"부길드장 임명\"", "\"부길드장 임명\"",
                          Guild, "late"),
                  [](Json kept) {
                      return kept.Set("toast", "부길드장으로 등급이 변경되었습니다.").Set("profile open", false);
                  }),
    // The member leaves the list and the profile closes whatever the answer holds.
    StillChanging(
        Tapping("GuildExpulsion", "withrow_guild", Json::Array(), FoundGuild,
                kWithAMember + "tap Member[2]/Detail\nwait-for \"(2/2)\"\ntap \"(2/2)\"\nwait-for SimpleTextPopup",
                "SimpleTextPopup/\"확인\"", Guild, "late"),
        [](Json kept) {
            return kept.Set("members and applicants", kept["members and applicants"].AsInt() - 1)
                .Set("profile open", false);
        }),
    Tapping("GuildLeaving", "withrow_guild_self", Json::Array(), FoundGuild,
            "tap \"길드 해체\"\nwait-for SimpleTextPopup", "SimpleTextPopup/\"확인\"", Guild, "late"),
    // The guild's button asks whether the player has a guild, and then for the guild: neither answer opens a screen
    // or forgets the guild without its object.
    Tapping("GuildMembership", "get_player_account_info", Json::Array(), FoundGuild,
            "key escape\nwait-gone GuildMainPopup", "GuildButton", Guild, "late"),
    Tapping("GuildMainScreen", "get_guild_info", Json::Array(), FoundGuild, "key escape\nwait-gone GuildMainPopup",
            "GuildButton", Guild, "late"),
    Tapping("GuildRanking", "get_guild_ranking", Json("done"), nullptr, "tap GuildButton\nwait-for GuildRow\nwait 1",
            "Ranking", Guild, "late"),
    // The arena's lobby opens all the same, on a record of none, and the arena's wallet stays as it was.
    ArenaEntry("ArenaEntry", Json()),
    ArenaEntry("ArenaEntryWithoutAccount", Json::Object({{"player_pvp", Json::Object({{"point", 1000}})}})),
    // Both lists show empty, the player unplaced with no points, and the refresh waits as after any answer.
    StillChanging(
        Tapping("ArenaRankingRefresh", "pvp_ranking", Json::Array(), nullptr,
                "open PvP\nwait-for Match\ntap RankTab\nwait-for MyList\ntap MyList\nwait-for PvPRankerView\nwait 11",
                "Refresh", Ranking, "late"),
        [](Json kept) { return kept.Set("rows", 0).Set("locked", true).Set("me", "- 0 pt"); }),
    // The saved team shows as the store has it: without the answer's rows, the team that was stored before.
    StillChanging(Tapping("ArenaTeamSave", "get_player_party", Json(), nullptr,
                          "open PvP\nwait-for Match\ntap Slot2/Stand\nwait-for Save", "Save", ArenaTeam, "late"),
                  [](Json) { return Json::Object({{"unsaved", false}, {"second hero", true}}); }),
    // The server has taken the fight: its ticket counts, and its replay follows, with the wallet as it was.
    StillChanging(Tapping("ArenaFight", "pvpdone", Json(), nullptr,
                          "open PvP\nwait-for Match\ntap Match\nwait-for Fight/\"FIGHT!\"", "Fight", ArenaFight,
                          "late"),
                  [](Json kept) {
                      const long long used = std::stoll(kept["tickets used"].AsString());
                      return kept.Set("tickets used", std::to_string(used + 1)).Set("in the arena", true);
                  }),
    {
        // The popup of the clear is the way out of the event's fight, so it opens all the same, empty.
        .name = "CollectEventClear",
        .actions = {"clear_collect_event_dungeon"},
        .arrange =
            [](BareAnswers& game) {
                game.Play(
                    "tap CollectEventButton\nwait-for \"50개 소모\"\nwait 0.5\ntap Start\n"
                    "wait-for \"1단계 이벤트 던전\"\nwait 1");
            },
        .act = [](BareAnswers& game) { game.Play("hold-fire off\nwait-for TweenSideRewardPopup 60"); },
        .kept = [](BareAnswers&) { return Holdings(); },
        .stillOpened = {"TweenSideRewardPopup"},
    },
    {
        // Outside the story the clear opens no popup, so only what it counts and moves shows.
        .name = "StoryClear",
        .actions = {"end_story"},
        .inPlace = Json::Array(),
        .act = [](BareAnswers&) { ReportStoryClear(PlayerInfo()->playable_story, [] {}); },
        .kept =
            [](BareAnswers&) {
                return Json::Object(
                    {{"story", PlayerInfo()->playable_story},
                     {"wave", PlayerInfo()->playable_story_wave},
                     {"clears", BareAnswers::Count(GoalType::STORY_CLEAR, PlayerInfo()->playable_story)},
                     {"exp", PlayerInfo()->exp.ToString()}});
            },
    },
};

INSTANTIATE_TEST_SUITE_P(ShopAndItems, BareAnswers, testing::ValuesIn(kShopAndItemRows),
                         [](const testing::TestParamInfo<BareAnswer>& row) { return row.param.name; });

}  // namespace
}  // namespace asteron

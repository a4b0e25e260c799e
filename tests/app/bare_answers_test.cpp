// An answer that succeeds without its object under the action's name is applied nowhere: each row has the local server
// answer one action so, without doing it, and what the player holds must read as before.

#include <mutex>

#include "app/game/game_manager.h"
#include "app/guides/guide_ui.h"
#include "app/hud/game_scene_ui.h"
#include "base/prefs.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/quests.h"
#include "core/store/rows.h"
#include "engine/node.h"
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
#include "stage/enemies/enemy_manager.h"
#include "stage/ranking/stage_ranking_manager.h"
#include "stage/select/move_stage.h"
#include "story_pvp/collect_event/data_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/played_game.h"
#include "tests/support/replaced_action.h"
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
};

void PrintTo(const BareAnswer& row, std::ostream* out) {
    *out << row.name;
}

class BareAnswers : public PlayedGame, public testing::WithParamInterface<BareAnswer> {
protected:
    BareAnswers() : PlayedGame("mid") {}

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
    return {
        .name = std::move(name),
        .actions = {std::move(action)},
        .inPlace = std::move(inPlace),
        .arrange =
            [goal, page](BareAnswers& game) {
                BareAnswers::MeetGoal(*goal());
                game.Play("tap MenuButton\ntap AchievementButton\nwait-for DailyPage\n" + page + "wait 0.5");
            },
        .act = [goal](BareAnswers&) { BareAnswers::ShownRow(goal()->id)->OnRewardClick(); },
        .kept =
            [clears, state](BareAnswers&) {
                return Json::Object(
                    {{"clears", BareAnswers::Count(clears)}, {"goal", state()}, {"dia", PlayerInfo()->dia}});
            },
    };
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
    {
        .name = "TowerTickets",
        .actions = {"charge_tower_ticket"},
        .arrange = [](BareAnswers& game) { game.OpenTower(); },
        .act = [](BareAnswers&) { PopupContainer::FindPopup<RushTowerPopup>()->OnTicketChargeClick(); },
        .kept =
            [](BareAnswers&) {
                return Json::Array({PlayerInfo()->tower_ticket, PlayerInfo()->tower_charge_count, PlayerInfo()->dia});
            },
    },
    {
        .name = "GoldLandLobby",
        .actions = {"get_player_gold_dungeon_info"},
        .act = [](BareAnswers&) { GameSceneUI::Instance()->OnGoldLandClick(); },
        .kept =
            [](BareAnswers&) {
                return Json::Array({PlayerInfo()->dungeon_ticket, PlayerInfo()->dungeon_charge_count});
            },
    },
    {
        .name = "GoldLandTickets",
        .actions = {"charge_gold_dungeon_ticket"},
        .inPlace = Json("done"),
        .arrange = [](BareAnswers& game) { game.OpenGoldLand(); },
        .act = [](BareAnswers&) { PopupContainer::FindPopup<GoldLandPopup>()->OnTicketChargeClick(); },
        .kept =
            [](BareAnswers&) {
                return Json::Array(
                    {PlayerInfo()->dungeon_ticket, PlayerInfo()->dungeon_charge_count, PlayerInfo()->dia});
            },
    },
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
        .name = "NextStage",
        .actions = {"start_battle"},
        .inPlace = Json::Array(),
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
    // Beside the road.
    {
        .name = "Nickname",
        .actions = {"set_playername"},
        .arrange =
            [](BareAnswers& game) {
                game.Play("tap MenuButton\ntap MyInfoButton\ntap NicknameButton\ntap NicknameInput\ntype \"은하수7\"");
            },
        .act = [](BareAnswers& game) { game.Play("tap \"확인\""); },
        .kept =
            [](BareAnswers&) {
                return Json::Array(
                    {PlayerInfo()->name, PlayerInfo()->is_set_nick, BareAnswers::Count(GoalType::SET_NICK)});
            },
    },
    {
        .name = "PotionPurchase",
        .actions = {"buy_shop_product"},
        .arrange = [](BareAnswers& game) { game.Play("tap PotionButton\nwait-for \"회복 물약 구매\"\nwait 0.5"); },
        .act = [](BareAnswers& game) { game.Play("tap POTION_2/Buy"); },
        .kept =
            [](BareAnswers&) {
                return Json::Array({PlayerInfo()->dia, PlayerInfo()->potion_heal,
                                    BareAnswers::Count(GoalType::BUY_PRODUCT, "POTION_2")});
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
        .name = "Bookmark",
        .actions = {"set_book_mark_stage"},
        .arrange =
            [](BareAnswers& game) { game.Play("tap StageCard\nwait-for StageSelectPopup\nwait 0.5\ntap PrevStage"); },
        .act = [](BareAnswers& game) { game.Play("tap Bookmark"); },
        .kept = [](BareAnswers&) { return Json::Array({PlayerInfo()->book_mark_stage, PlayerInfo()->book_mark_wave}); },
    },
    {
        .name = "CollectEventPasses",
        .actions = {"get_playerpassinfo"},
        .act = [](BareAnswers& game) { game.Play("tap CollectEventButton"); },
        .kept = [](BareAnswers&) { return Json(std::ssize(PassManager::Instance().cPassInfoList)); },
        .stillOpened = {"CollectEventPopup"},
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

TEST_P(BareAnswers, ApplyNothing) {
    const BareAnswer& row = GetParam();
    if (row.arrange) {
        row.arrange(*this);
    }
    const Json before = row.kept(*this);

    int answered = 0;
    std::vector<std::unique_ptr<ReplacedAction>> bare;
    for (const std::string& action : row.actions) {
        bare.push_back(std::make_unique<ReplacedAction>(action, [&](server::Context& context, const server::Params&) {
            ++answered;
            // The account, as most answers carry it beside their object, emptied, so that it shows when applied.
            context.beside.Set("player_account_info", Json::Object({{"albacoin", "0"}, {"dia", 0}}));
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

}  // namespace
}  // namespace asteron

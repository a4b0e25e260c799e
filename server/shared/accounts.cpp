/*
 * Builds accounts: plain new ones, and samples that look as if they had been played up to a given
 * stage. `StartOut` lays the same base for each, and `Advance` then derives heroes, levels, goals
 * and currencies from the stage through the milestone table. The rivals are such samples too, made
 * once per save file with names and stages of their own. Progress is reported through `AddGoal` as
 * play would report it, and hooks run after each step that completes an account or the world.
 */
#include "server/shared/accounts.h"

#include <algorithm>
#include <array>

#include "base/strings.h"
#include "core/rules/hero_formulas.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/progress.h"

namespace asteron::server {
namespace {

constexpr const char* kMainHeroId = "100";
constexpr const char* kFirstStory = "200001";
constexpr const char* kFirstPortrait = "portrait_000";
constexpr int kFirstTeamSlots = 3;
constexpr int kFirstPotions = 20;
constexpr int kTeamSize = 5;
constexpr int kPresetCount = 4;

const Sample kMid{Sample::Kind::Mid, 60, "별지기"};
const Sample kLate{Sample::Kind::Late, 305, "은하대장"};

constexpr std::string_view kRivalPrefix = "rival-";
constexpr int kBestRivalStage = 410;
constexpr std::array kRivalNames = {
    "달빛검사", "새벽별",   "폭풍전야", "고구마왕", "초코라떼", "무적토끼", "은빛늑대", "하늘바라기", "번개발",
    "졸린판다", "불꽃남자", "바다소녀", "김치전사", "별똥별",   "야근요정", "푸른매",   "호떡장인",   "눈꽃여우",
    "산들바람", "밤하늘",   "용감한콩", "떡볶이",   "구름빵",   "검은백조", "느림보",   "단풍잎",     "감자도리",
    "아침햇살", "꿀벌대장", "보리차",   "작은거인", "민트초코", "도토리",   "방랑자",   "솜사탕",     "새싹용사",
};

/// What it takes to hold a stage; the table in docs/content.md.
struct Milestone {
    int stage;
    int heroes;
    int heroLevel;
    int labLevel;
};

// Stages must rise strictly, since `MilestoneAt` searches in order and divides by the distance
// between two neighbours.
constexpr Milestone kMilestones[] = {
    {1, 1, 1, 1},      {10, 3, 12, 3},    {25, 3, 50, 7},     {60, 4, 85, 15},    {120, 5, 300, 30},
    {175, 5, 500, 30}, {230, 5, 750, 30}, {290, 5, 1050, 30}, {305, 5, 1052, 30}, {420, 5, 1400, 30},
};

// Interpolates between the two milestones around `stage`. Stage 40 lies 15 of 35 stages past 25,
// which gives 3 heroes, hero level 50 + 35 * 15 / 35 = 65 and lab level 7 + 8 * 15 / 35 = 10.
Milestone MilestoneAt(int stage) {
    // Skipping the first entry leaves `to - 1` valid even for stage 1. Leaving out the last makes
    // it the result when nothing matches, so `to` can always be read.
    const Milestone* to = std::find_if(std::begin(kMilestones) + 1, std::end(kMilestones) - 1,
                                       [stage](const Milestone& milestone) { return milestone.stage >= stage; });
    const Milestone* from = to - 1;
    const auto between = [&](int Milestone::* value) {
        // Multiplies before dividing: the integer quotient of the two distances alone would be 0
        // everywhere between milestones.
        return from->*value + (to->*value - from->*value) * (stage - from->stage) / (to->stage - from->stage);
    };
    return {stage, between(&Milestone::heroes), between(&Milestone::heroLevel), between(&Milestone::labLevel)};
}

void MoveTo(PlayerInfoData& info, int stage) {
    info.playing_stage = info.playable_stage = info.book_mark_stage = StageId(stage);
    info.playing_wave = info.playable_wave = info.book_mark_wave = 1;
}

/// Puts the account's first heroes into a preset.
void FormTeam(Context& context, int num) {
    std::vector<std::string> ids;
    for (const auto& hero : context.rows.All<PlayerCharacterData>()) {
        ids.push_back(hero->id);
    }
    // Cuts a longer list to five and fills a shorter one with empty ids, so that `ids[0]` to
    // `ids[4]` exist.
    ids.resize(kTeamSize);
    // An existing preset keeps its row id, so forming the team again replaces it instead of adding
    // a second one with the same `num`.
    const auto stored = context.rows.FindBy(&PlayerPresetData::num, num);
    context.rows.Put(
        PlayerPresetData{stored ? stored->id : context.NewId(), num, ids[0], ids[1], ids[2], ids[3], ids[4]});
}

void StartOut(Context& context) {
    PlayerInfoData& info = context.Info();
    info.name = "모험가" + context.NewId();
    info.mascot_id = kFirstPortrait;
    info.playable_story = kFirstStory;
    info.playable_story_wave = 1;
    info.fever_level = info.battle_speed_level = info.colleague_attack_level = 1;
    info.main_quest_num = 1;
    info.equip_gacha_level = 1;
    info.max_battle_character_count = kFirstTeamSlots;
    info.potion_heal = kFirstPotions;
    MoveTo(info, 1);
    AddExp(context, 0);
    // Must come before `FormTeam`, which can only place heroes that the account already owns.
    Grant(context, E::ItemType::hero, kMainHeroId);
    FormTeam(context, 0);
    Hooks::newAccount(context);
}

/// Gives the hero the grade that holds `level`, and every stat level that it allows.
void Train(Context& context, PlayerCharacterData& hero, int level) {
    auto row = context.tables.Get<CharacterData>(hero.data_id);
    // Climbs one grade at a time until the grade can hold `level`, counting each climb as a
    // synthesis. This relies on a hero's grades having consecutive ids.
    while (row->max_lv < level) {
        row = context.tables.Get<CharacterData>(std::to_string(ParseInt(row->id) + 1));
        AddGoal(context, E::GoalType::CHAR_SYNTH_UPGRADE);
    }
    const int statLevel = level * row->max_status_lv;
    hero.data_id = row->id;
    hero.level = level;
    hero.hp_level = hero.attack_level = statLevel;
    // The critical stats fill up to `kSuperCriticalStartLevel` and the rest goes to their super
    // stats, so each pair adds up to `statLevel`. If the limit were 1000, a stat level of 1200
    // would become 1000 and 200.
    hero.critchance_level = hero.critdamage_level = std::min(statLevel, CommonUtil::kSuperCriticalStartLevel);
    hero.super_critchance_level = hero.super_critdamage_level =
        std::max(statLevel - CommonUtil::kSuperCriticalStartLevel, 0);
    AddGoal(context, E::GoalType::CHAR_UPGRADE, "COUNT", level - 1);
    // Four times, for health, attack and the two critical pairs; a super stat only continues its
    // pair.
    AddGoal(context, E::GoalType::STAT_UPGRADE, "COUNT", 4 * statLevel);
}

void GatherTeam(Context& context, const Sample& sample, const Milestone& milestone) {
    auto others = context.tables.Where<CharacterData>(
        [](const CharacterData& hero) { return hero.grade == 1 && hero.id != kMainHeroId; });
    // Only rivals draw their heroes at random; the mid and late samples take them in table order
    // and so get the same team each time.
    if (sample.kind == Sample::Kind::Rival) {
        context.random.Shuffle(others);
    }
    // One fewer than the milestone says, because `StartOut` has already granted the main hero.
    for (int index = 0; index < milestone.heroes - 1; ++index) {
        Grant(context, E::ItemType::hero, others.at(index)->id);
    }
    for (const auto& hero : context.rows.All<PlayerCharacterData>()) {
        Train(context, *hero, milestone.heroLevel);
    }
    context.Info().max_battle_character_count = std::max(milestone.heroes, kFirstTeamSlots);
    // Preset 0 is formed again as well, since `StartOut` filled it when the main hero was alone.
    for (int num = 0; num < kPresetCount; ++num) {
        FormTeam(context, num);
    }
}

void WalkRoad(Context& context, int stage) {
    // Stops before `stage`, which is the one being played: an account on stage 60 has cleared 1 to
    // 59.
    for (int number = 1; number < stage; ++number) {
        AddGoal(context, E::GoalType::STAGE_CLEAR, StageId(number));
    }
    constexpr int kBossesPerStage = 4;
    constexpr int kKillsPerStage = 100;
    AddGoal(context, E::GoalType::KILL_ENEMY_BOSS, "COUNT", kBossesPerStage * (stage - 1));
    AddGoal(context, E::GoalType::KILL_ENEMY, "COUNT", kKillsPerStage * (stage - 1));
    // A kill pays its stage's number in experience.
    AddExp(context, kKillsPerStage * stage * (stage - 1) / 2);
    MoveTo(context.Info(), stage);
}

/// Enough to try every screen a few times.
void FillWallet(Context& context, int stage) {
    constexpr int kKillsOfGold = 5000;
    constexpr std::pair<const char*, int> kPerStage[] = {
        {"dia", 500},      {"potion_heal", 1},   {"h_coin", 10},       {"mileage", 1},
        {"albacoin", 100}, {"equip_coin", 2000}, {"ample_syringe", 3},
    };
    Grant(context, "gold", BestGoldPerKill(context) * kKillsOfGold);
    for (const auto& [currency, amount] : kPerStage) {
        Grant(context, currency, amount * stage);
    }
}

void Advance(Context& context, const Sample& sample) {
    const Milestone milestone = MilestoneAt(sample.stage);
    PlayerInfoData& info = context.Info();
    info.name = sample.name;
    info.is_set_nick = true;
    AddGoal(context, E::GoalType::SET_NICK);
    info.fever_level = info.battle_speed_level = info.colleague_attack_level = milestone.labLevel;
    WalkRoad(context, sample.stage);
    GatherTeam(context, sample, milestone);
    FillWallet(context, sample.stage);
    Hooks::sampleAccount(context, sample);
}

std::string RivalPid(int index) {
    return fmt::format("{}{:02}", kRivalPrefix, index + 1);
}

/// The strongest comes first; most are on the early stages, where a new player can catch up.
int RivalStage(int index) {
    constexpr int kCount = kRivalNames.size();
    const int rest = kCount - index;
    // Falls with the square of the rank, with `1 + rest` as a floor that keeps the last rivals on
    // different stages. Of 36 rivals the first is on 410, index 18 on 410 * 18 * 18 / 1296 = 102,
    // and the last on 2, where the square alone would give 0.
    return std::max(1 + rest, kBestRivalStage * rest * rest / (kCount * kCount));
}

}  // namespace

void CreateAccount(Context& context, AccountKind kind) {
    StartOut(context.Register(context.pid));
    if (kind != AccountKind::Fresh) {
        Advance(context, kind == AccountKind::Mid ? kMid : kLate);
    }
}

void CreateRivals(World& world) {
    Context& first = world.Open(RivalPid(0));
    // The first rival stands for all of them: if it exists, the save file has been filled before.
    if (first.Exists()) {
        return;
    }
    for (int index = 0; index < std::ssize(kRivalNames); ++index) {
        Context& rival = first.Register(RivalPid(index));
        StartOut(rival);
        Advance(rival, {Sample::Kind::Rival, RivalStage(index), kRivalNames[index]});
        // Replaces the portrait that `StartOut` gave, so index 0 gets "portrait_001".
        rival.Info().mascot_id = fmt::format("portrait_{:03}", index + 1);
    }
    Hooks::newWorld(first);
}

bool IsRival(const Context& context) {
    return context.pid.starts_with(kRivalPrefix);
}

}  // namespace asteron::server

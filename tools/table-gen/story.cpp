// Turns the episodes of story_episodes.cpp into table rows: it lays the comic's pages out and writes the scripts.
#include <algorithm>
#include <span>

#include <fmt/ranges.h>

#include "tools/table-gen/difficulty.h"
#include "tools/table-gen/story_episodes.h"

namespace asteron::tablegen {
namespace {

// Episode 1 becomes 200001, the counter that the STORY_CLEAR lesson in main_quests.cpp waits for.
constexpr int kEpisodeIdBase = 200000;
// Must equal the base in main_road.cpp, because unlock_stage refers to the stages written there.
constexpr int kStageIdBase = 100000;
constexpr int kEnemyIdBase = 68000;
// Each episode owns ten enemy ids, so it can have at most nine minions beside its boss. An
// eleventh enemy of episode 3 would get 68040, the first id of episode 4.
constexpr int kEnemyIdsPerEpisode = 10;

/// Shares of the health of the boss of the episode's stage.
constexpr double kMinionHealth = 0.08;
constexpr double kBossHealth = 0.5;
constexpr double kPowerPerBossHealth = 0.025;
constexpr int kPausePercent = 50;
constexpr double kKillsPerReward = 100;
constexpr int kDiaPerEpisode = 100;

/// A page holds two rows of two panels. The offsets count from the middle of a panel's picture.
constexpr size_t kPanelsPerPage = 4;
// The columns lie at -440 and 440. With pictures 840 wide, this leaves a gap of 40 in the middle.
constexpr int kColumnX = 440;
constexpr int kUpperY = 262;
constexpr int kLowerY = -208;
constexpr int kSingleRowY = 40;
constexpr int kPictureWidth = 840;
constexpr int kPictureHeight = 350;
// Puts the caption just below the picture: the picture ends 175 under its middle, and the caption
// reaches from 180 to 264 under it. The rows are spaced to leave room for that strip.
constexpr int kCaptionY = -222;
constexpr int kCaptionHeight = 84;
constexpr int kFaceX = -372;
constexpr int kFaceSize = 76;
constexpr int kLineX = 40;
constexpr int kLineFontSize = 28;
constexpr int kFigureX = -210;
constexpr int kFigureY = -20;
constexpr int kFigureSize = 250;

/// A picture over the fight, from the edge of the screen.
constexpr int kCutX = 440;
constexpr int kCutUpperY = 150;
constexpr int kCutLowerY = 20;
constexpr int kCutWidth = 814;
constexpr int kCutHeight = 222;

using Objects = std::vector<std::string>;

// The items must be finished JSON, since they are joined as they are. An empty list gives [].
std::string Array(const Objects& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

std::string TextId(int number, std::string_view part) {
    return fmt::format("story_{}_{}", number, part);
}

// The id is made from the picture's name, so a picture may appear only once in an episode, opening
// and ending together. A second use would give two lines the same text id. AddPanelCuts refers to
// the line by this id, and WriteTexts defines it.
std::string LineId(int number, const Panel& panel) {
    return TextId(number, fmt::format("line_{}", panel.picture));
}

// Adds all that belongs to one panel: the picture, a figure if there is one, the caption strip,
// the speaker's face and the line. They share one order, and x and y are the middle of the
// picture.
void AddPanelCuts(Objects& cuts, int number, const Panel& panel, int order, int x, int y) {
    // The sign of x tells the column: panels on the left get RightFade, those on the right
    // LeftFade.
    const std::string_view slide = x < 0 ? "RightFade" : "LeftFade";
    const auto add = [&](std::string_view type, std::string_view name, int dx, int dy, int width, int height) {
        cuts.push_back(fmt::format(R"({{"order":{},"cut_type":"{}","image_name":"{}","pos_x":{},"pos_y":{},)"
                                   R"("size_x":{},"size_y":{},"pop_type":"{}"}})",
                                   order, type, name, x + dx, y + dy, width, height, slide));
    };
    add("Image", panel.picture, 0, 0, kPictureWidth, kPictureHeight);
    if (!panel.figure.empty()) {
        add("Spine", panel.figure, kFigureX, kFigureY, kFigureSize, kFigureSize);
    }
    add("Image", "caption", 0, kCaptionY, kPictureWidth, kCaptionHeight);
    add("Image", fmt::format("face_{}", panel.speaker.key), kFaceX, kCaptionY, kFaceSize, kFaceSize);
    // The text carries no size and a pop type of its own, so it can't go through the helper above.
    cuts.push_back(fmt::format(
        R"({{"order":{},"cut_type":"Text","text_id":"{}","font_size":{},"pos_x":{},"pos_y":{},"pop_type":"Fade"}})",
        order, LineId(number, panel), kLineFontSize, x + kLineX, y + kCaptionY));
}

// Cuts the panels into pages of four and fills each row from left to right. Five panels make one
// full page and one with a single panel in the left column. An empty span adds no page.
void AddPages(Objects& pages, int number, std::span<const Panel> panels) {
    while (!panels.empty()) {
        const auto page = panels.first(std::min(panels.size(), kPanelsPerPage));
        Objects cuts;
        for (int order = 0; order < std::ssize(page); ++order) {
            // The order starts again at 0 on every page, so 0 and 1 form the upper row, 2 and 3
            // the lower. A page of one or two panels uses the middle height instead.
            const int rowY = order < 2 ? kUpperY : kLowerY;
            AddPanelCuts(cuts, number, page[order], order, order % 2 == 0 ? -kColumnX : kColumnX,
                         page.size() <= 2 ? kSingleRowY : rowY);
        }
        pages.push_back(fmt::format(R"({{"page_type":"Normal","cut_groups":{}}})", Array(cuts)));
        panels = panels.subspan(page.size());
    }
}

// The pause page separates the opening from the ending. Its counterpart is the ToonContinue event
// that closes the script, so neither should go without the other.
std::string Toon(int number, const Episode& episode) {
    Objects pages;
    AddPages(pages, number, episode.opening);
    pages.push_back(R"({"page_type":"Pause"})");
    AddPages(pages, number, episode.ending);
    return fmt::format(R"({{"page_groups":{}}})", Array(pages));
}

int EnemyId(int number, size_t index) {
    return kEnemyIdBase + number * kEnemyIdsPerEpisode + static_cast<int>(index);
}

// Lists the minions first and the main opponent last: a rival if the episode has one, otherwise
// the boss. Script relies on this order for its pause, and WriteEnemies on the same indices for
// its rows.
Objects Enemies(int number, const Episode& episode) {
    Objects enemies;
    const auto add = [&](int id, std::string_view type, int level) {
        enemies.push_back(fmt::format(R"({{"id":"{}","type":"{}","level":{}}})", id, type, level));
    };
    for (size_t index = 0; index < episode.minions.size(); ++index) {
        add(EnemyId(number, index), "Enemy", 1);
    }
    // An id of 0 means there is no rival. A rival is a character with an id and level of its own,
    // so WriteEnemies adds no row for it.
    if (episode.rival.id != 0) {
        add(episode.rival.id, "Character", episode.rival.level);
    } else {
        add(EnemyId(number, episode.minions.size()), "Enemy", 1);
    }
    return enemies;
}

// Left and right mirror each other: the pivot, the sign of the offset and the slide all change
// together. The flag is printed as 0 or 1, not as true or false. Episode 2 looks for images such
// as ep2_threat.
std::string Cut(int number, std::string_view name, bool isLeft, int y, bool clearsOthers) {
    return fmt::format(R"({{"event_type":"Cut","all_clear":{:d},"image_name":"ep{}_{}","pivot":"{}","pos_x":{},)"
                       R"("pos_y":{},"size_x":{},"size_y":{},"pop_type":"{}"}})",
                       clearsOthers, number, name, isLeft ? "Left" : "Right", isLeft ? kCutX : -kCutX, y, kCutWidth,
                       kCutHeight, isLeft ? "RightFade" : "LeftFade");
}

// Writes the fight as a list of events in the order they are to happen: start, pause, three
// pictures, perhaps a guest, then on to the end and back to the comic.
std::string Script(int number, const Episode& episode) {
    const Objects enemies = Enemies(number, episode);
    Objects flows = {
        R"({"event_type":"BattleStart"})",
        fmt::format(R"({{"event_type":"BattlePause","pause_wave":{},"pause_hp_per":{}}})", enemies.size(),
                    kPausePercent),
        Cut(number, "threat", /*isLeft=*/false, kCutUpperY, /*clearsOthers=*/false),
        Cut(number, "reply", /*isLeft=*/true, kCutLowerY, /*clearsOthers=*/false),
        Cut(number, "rally", /*isLeft=*/true, kCutUpperY, /*clearsOthers=*/true),
    };
    // The guest is added after the pictures and before the fight continues, so the event has to
    // stay between the two. An id of 0 means no guest.
    if (episode.guest.id != 0) {
        flows.push_back(fmt::format(R"({{"event_type":"AddCharacter","character_id":"{}","level":{}}})",
                                    episode.guest.id, episode.guest.level));
    }
    // The second pause names no enemy, so it comes with the last kill; without it no tap would reach the script.
    flows.insert(flows.end(), {R"({"event_type":"BattleContinue"})", R"({"event_type":"BattlePause"})",
                               R"({"event_type":"ToonContinue"})"});
    return fmt::format(R"({{"battle_start_charactor_controllers":["RiZuru_","B_","DuderUzadu_"],)"
                       R"("battle_enemies":{},"story_flows":{}}})",
                       Array(enemies), Array(flows));
}

// Numbers the episodes from 1 in the order of the list. Ids, text keys and picture names all come
// from that number, so a new episode belongs at the end; moving one would renumber those behind
// it.
template <class Write>
void ForEachEpisode(Write write) {
    int number = 0;
    for (const Episode& episode : StoryEpisodes()) {
        write(++number, episode);
    }
}

void WriteToons(TableWriter& table) {
    ForEachEpisode([&](int number, const Episode& episode) {
        table.Add({
            {"id", kEpisodeIdBase + number},
            {"unlock_animator_name", "RiZuru"},
            {"recommend_power", BigAmount(DifficultyAt(episode.stage).bossHealth * kPowerPerBossHealth)},
            {"unlock_stage", kStageIdBase + episode.stage},
            {"toon_flow_json", Toon(number, episode)},
            {"ingame_flow_json", Script(number, episode)},
            {"condition_text", TextId(number, "condition")},
        });
    });
}

// Writes a story row with the same columns as the main road. The enemy ids stay empty and the gold
// per enemy is 0: the script names the enemies, and the rewards come from the stage itself.
void AddStage(TableWriter& table, int number, const Episode& episode) {
    table.Add({
        {"id", kEpisodeIdBase + number},
        {"mode_type", "story"},
        {"max_wave", 1},
        {"boss_wave_count", 0},
        {"enemy_exp", 10 * episode.stage},
        {"name_stage", TextId(number, "title")},
        {"desc_stage", TextId(number, "summary")},
        {"background_sprite", fmt::format("bg_{}", episode.region)},
        {"flag_sprite", fmt::format("flag_{}", episode.region)},
        {"map_anchor_pos", "(0, 0)"},
        {"require_lv", 1},
        {"enemy_id", ""},
        {"boss_id", ""},
        {"enemy_gold", 0},
        {"enemy_gold_growth", 0},
        {"enemy_equip_coin", 0},
        {"reward_gold", BigAmount(DifficultyAt(episode.stage).killGold * kKillsPerReward)},
        {"reward_chip_id", episode.rewardChip},
        {"reward_chip", episode.rewardChip.empty() ? "[]" : "[20,30]"},
        {"reward_dia", fmt::format("[{}]", kDiaPerEpisode * number)},
        {"unlock_char_value", episode.rewardHero != 0 ? std::to_string(episode.rewardHero) : ""},
    });
}

// The list leaves the last row out: it is where a player who has cleared everything stands.
void WriteStages(TableWriter& table) {
    ForEachEpisode([&](int number, const Episode& episode) { AddStage(table, number, episode); });
    // The extra row takes the next free number and sets only a region; the other fields of Episode
    // keep their defaults. It has no row in the toon table, but WriteTexts must supply its title
    // and summary.
    AddStage(table, static_cast<int>(StoryEpisodes().size()) + 1, {.region = "starfield"});
}

void WriteEnemies(TableWriter& table) {
    ForEachEpisode([&](int number, const Episode& episode) {
        const Difficulty difficulty = DifficultyAt(episode.stage);
        // The index has to match the one Enemies uses in the script, since both turn it into an id
        // through EnemyId.
        const auto add = [&](size_t index, const Species& species, bool isBoss) {
            AddEnemyRow(table, {.id = EnemyId(number, index),
                                .species = species,
                                .isBoss = isBoss,
                                .health = difficulty.bossHealth * (isBoss ? kBossHealth : kMinionHealth),
                                .attack = difficulty.enemyAttack});
        };
        for (size_t index = 0; index < episode.minions.size(); ++index) {
            add(index, episode.minions[index], false);
        }
        // The boss takes the index after the last minion. With a rival this row is left out, as
        // the script then never asks for that id.
        if (episode.rival.id == 0) {
            add(episode.minions.size(), episode.boss, true);
        }
    });
}

std::string Spoken(const Panel& panel) {
    // A speaker without a name gets the bare line, with no empty bold tags or leading spaces.
    return panel.speaker.name.empty() ? std::string(panel.line)
                                      : fmt::format("<b>{}</b>  {}", panel.speaker.name, panel.line);
}

// The story is told in Korean only.
void WriteTexts(TableWriter& table) {
    // Fills both language columns with the same text, so the English one isn't left blank.
    const auto add = [&](const std::string& id, std::string_view text) {
        table.Add({{"id", id}, {"kr", text}, {"en", text}});
    };
    ForEachEpisode([&](int number, const Episode& episode) {
        add(TextId(number, "title"), episode.title);
        add(TextId(number, "summary"), episode.summary);
        add(TextId(number, "condition"), episode.condition);
        // The pointers save copying the two lists of panels. Both go through LineId with the same
        // episode number, so their ids fall into one set.
        for (const auto* comic : {&episode.opening, &episode.ending}) {
            for (const Panel& panel : *comic) {
                add(LineId(number, panel), Spoken(panel));
            }
        }
    });
    // Must be the same number that WriteStages gives its extra row, or that row would point to
    // texts that don't exist. It needs no condition, because only the toon table asks for one.
    const int lastRow = static_cast<int>(StoryEpisodes().size()) + 1;
    add(TextId(lastRow, "title"), "다음 이야기");
    add(TextId(lastRow, "summary"), "다음 이야기를 준비하고 있습니다.");
}

const GeneratedTable kToons("StoryToon/story.csv", WriteToons);
const GeneratedTable kStages("Stage/story.csv", WriteStages);
const GeneratedTable kEnemies("Enemy/story.csv", WriteEnemies);
const GeneratedTable kTexts("Language/story_episodes.csv", WriteTexts);

}  // namespace
}  // namespace asteron::tablegen

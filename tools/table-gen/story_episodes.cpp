// The words of the story. Its pictures are in content/art/Toon/ and content/art/Images/IngameCut/.
#include "tools/table-gen/story_episodes.h"

namespace asteron::tablegen {
namespace {

// Holds the story as plain data. One function builds each Episode by value, and StoryEpisodes
// gathers the six, in order, into a list that is made once and then shared read-only. The texts
// are string_views, which own nothing; they stay valid because they point at string literals, so a
// text put together at run time would not do here.
constexpr Speaker kNarrator{"", "narrator"};
// The key goes into the path of the face picture, here Toon/Common/face_RiZuru; the Korean name
// has no part in it.
constexpr Speaker kRiZuru{"리즈루", "RiZuru"};
constexpr Speaker kStar{"별콩", "star"};
constexpr Speaker kJane{"제인", "JaneSonata"};
constexpr Speaker kDoVo{"도보", "DoVo"};
constexpr Speaker kMaxim{"맥심", "Maxim"};
constexpr Speaker kDanyang{"단양", "Danyang"};

// A panel's fourth text is its figure, and most panels here set none. With no guest or reward
// named, those ids stay 0.
Episode FallenStar() {
    // Designated initializers must follow the order in which Episode declares its members; a
    // member left out takes its default.
    return {
        .title = "별이 떨어진 밤",
        .summary =
            "밤하늘을 지키던 큰 별 아스테론이 여섯 조각으로 부서졌다. 첫 조각은 리즈루가 수련하던 숲에 떨어진다.",
        .condition = "숲의 호랑이 처치",
        .region = "forest",
        .stage = 3,
        .opening = {{"sky", kNarrator, "큰 별 아스테론은 천 년 동안 밤을 지켜 왔다."},
                    {"shatter", kNarrator, "그 별이 어느 날, 여섯 조각으로 부서졌다."},
                    {"training", kRiZuru, "구백구십팔, 구백구십구... 어? 저게 뭐지?", "RiZuru"},
                    {"bonk", kRiZuru, "아야! 하필 천 번째에 머리로 떨어지냐!"},
                    {"meeting", kStar, "나는 아스테론의 심장이야. 조각을 찾아 줘!"},
                    {"refusal", kRiZuru, "난 아직 견습이라고. 다른 사람 알아봐."},
                    {"tiger", kStar, "저 호랑이가 조각을 삼켰어. 마을로 가고 있어!"},
                    {"resolve", kRiZuru, "...우리 마을은 안 되지. 꽉 잡아, 별콩!"}},
        .ending = {{"shard", kStar, "첫 번째 조각이야! 그런데 별콩이 내 이름이야?"},
                   {"road", kRiZuru, "콩만 하니까. 가자, 다섯 개 남았어!", "RiZuru"}},
        .minions = {{"Boar", "fire"}, {"Fox", "fire"}},
        .boss = {"Tiger", "fire"},
    };
}

// Hero 300 is named twice because the fields are separate: guest holds an id and a level for the
// fight, rewardHero only an id.
Episode StolenSong() {
    return {
        .title = "노래를 잃은 사막",
        .summary = "조각의 힘으로 깨어난 지니가 사막의 소리를 모두 램프에 가두었다. 떠돌이 악사 제인의 노래까지도.",
        .condition = "램프의 지니 처치",
        .region = "desert",
        .stage = 12,
        .opening = {{"silence", kRiZuru, "이상해. 바람 소리조차 안 들려.", "RiZuru"},
                    {"mute", kJane, "(모래에 쓴다) 지니가 내 노래를 훔쳐 갔어요."},
                    {"genie", kStar, "램프 속에서 두 번째 조각이 빛나고 있어!"},
                    {"promise", kRiZuru, "소원은 필요 없어. 주먹으로 받아 낼 거니까."}},
        .ending = {{"song", kJane, "아아, 내 목소리! 사막에 소리가 돌아왔어요."},
                   {"joins", kJane, "이 모험, 제가 노래로 남길게요. 같이 가요!", "JaneSonata"}},
        .minions = {{"Scorpion", "fire"}, {"Cactus", "nature"}, {"Beetle", "fire"}},
        .boss = {"Genie", "water"},
        .guest = {300, 12},
        .rewardHero = 300,
    };
}

// A guest's level is written out, not derived from the stage: 12 at stage 12 in StolenSong, but 40
// at stage 22 here.
Episode LastGate() {
    return {
        .title = "설원의 문지기",
        .summary = "눈보라가 사흘째 그치지 않는다. 문지기 도보는 잠도 자지 않고 홀로 마을 문을 막고 서 있다.",
        .condition = "눈보라 매머드 처치",
        .region = "snow",
        .stage = 22,
        .opening = {{"blizzard", kJane, "에취! 악보가 다 얼어붙겠어요."},
                    {"gate", kDoVo, "돌아가라. 이 문은 사흘째 나 혼자 지킨다.", "DoVo"},
                    {"mammoth", kStar, "엄니에 조각이 박혔어. 아파서 날뛰는 거야!"},
                    {"shift", kRiZuru, "이봐 문지기, 교대야. 눈 좀 붙여."}},
        .ending = {{"calm", kStar, "가시를 뺐더니 순해졌네. 눈보라도 그쳤어."},
                   {"joins", kDoVo, "빚은 갚는다. 이제 너희 등은 내가 지키지.", "DoVo"}},
        .minions = {{"Snowman", "water"}, {"Wolf", "nature"}, {"Goat", "fire"}},
        .boss = {"Mammoth", "nature"},
        .guest = {500, 40},
        .rewardHero = 500,
    };
}

// The last enemy is the rival, hero 701 at level 60, so boss is left empty. The reward is another
// id, 700. In the last panel Maxim is the figure while RiZuru speaks, so a figure can't be derived
// from the speaker.
Episode Duel() {
    return {
        .title = "화산의 결투",
        .summary = "네 번째 조각은 기사 맥심이 먼저 찾았다. 그는 자기보다 약한 자에게는 조각을 맡길 수 없다고 말한다.",
        .condition = "맥심과의 결투 승리",
        .region = "volcano",
        .stage = 34,
        .opening = {{"dragon", kDoVo, "용이 벌써 쓰러져 있다. 누가 먼저 왔군."},
                    {"knight", kMaxim, "조각을 노리는 도둑이 또 왔나.", "Maxim"},
                    {"plea", kStar, "도둑이라니! 그거 원래 내 몸이거든?"},
                    {"duel", kMaxim, "그럼 증명해라. 약한 자에겐 맡길 수 없다."}},
        .ending = {{"yield", kMaxim, "졌다. 별을 부순 놈은 하늘에서 왔다. 내가 봤지."},
                   {"joins", kRiZuru, "그럼 길 안내 부탁해. 재대결은 그다음이야!", "Maxim"}},
        .minions = {{"Flame", "fire"}, {"Imp", "fire"}, {"Bomb", "fire"}},
        .rival = {701, 60},
        .rewardHero = 700,
    };
}

// The reward is a chip, given by its key, so rewardHero stays 0; the other five episodes leave
// rewardChip empty.
Episode WayUp() {
    return {
        .title = "하늘로 가는 문",
        .summary = "폐허 깊은 곳에 하늘로 통하는 문이 있다. 그런데 조각이 모일수록 별콩의 빛은 자꾸 흐려진다.",
        .condition = "문을 막은 오우거 처치",
        .region = "ruins",
        .stage = 48,
        .opening = {{"door", kMaxim, "저 문이다. 조각 다섯 개면 열린다고 하더군.", "Maxim"},
                    {"fading", kStar, "조각이 다 모이면... 난 하늘로 돌아가야 해."},
                    {"sulk", kRiZuru, "...그런 건 처음부터 말했어야지."},
                    {"ogre", kDoVo, "이야기는 나중에. 문지기가 깨어났다!"}},
        .ending = {{"promise", kRiZuru, "끝까지 데려다줄게. 약속은 약속이니까."},
                   {"opens", kNarrator, "다섯 조각이 빛나자 하늘의 문이 열렸다.", "RiZuru"}},
        .minions = {{"Ghost", "water"}, {"Skull", "fire"}, {"Pumpkin", "fire"}},
        .boss = {"Ogre", "fire"},
        .rewardChip = "chip_rizuru",
    };
}

// A comic may have any number of panels: this ending has four, the other five have two. Guest 1201
// and reward 1200 are different ids, so neither can be filled in from the other.
Episode Asteron() {
    return {
        .title = "다시 뜨는 아스테론",
        .summary = "별빛을 연료로 쓰는 약탈선이 마지막 조각을 쥐고 있다. 별의 파수꾼 단양과 함께 밤을 되찾자.",
        .condition = "별빛 약탈선 격추",
        .region = "starfield",
        .stage = 62,
        .opening = {{"warden", kDanyang, "별을 지키지 못한 파수꾼, 단양입니다.", "Danyang"},
                    {"saucer", kDanyang, "저 배가 아스테론을 부숴 연료로 삼았어요."},
                    {"fear", kStar, "무서워. 또 부서지면 어떡하지?"},
                    {"together", kRiZuru, "그땐 또 모아 줄게. 몇 번이라도!"}},
        .ending = {{"rises", kNarrator, "여섯 조각이 모이고, 아스테론이 다시 떠올랐다."},
                   {"farewell", kStar, "밤마다 올려다봐. 제일 밝은 게 나니까!"},
                   {"joins", kDanyang, "남은 약탈자들은 저도 함께 쫓겠습니다.", "Danyang"},
                   {"thousand", kRiZuru, "구백구십구... 천! 봤지, 별콩?", "RiZuru"}},
        .minions = {{"Alien", "nature"}, {"Robot", "fire"}, {"Comet", "water"}},
        .boss = {"Saucer", "fire"},
        .guest = {1201, 85},
        .rewardHero = 1200,
    };
}

}  // namespace

const std::vector<Episode>& StoryEpisodes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An Episode holds no number, though its picture paths need one, so an episode inserted
    // in the middle shifts the place of those after it.
    static const std::vector<Episode> episodes = {FallenStar(), StolenSong(), LastGate(), Duel(), WayUp(), Asteron()};
    return episodes;
}

}  // namespace asteron::tablegen

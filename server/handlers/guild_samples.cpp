// The guilds of the sample rivals. The rivals who are in none apply to the guilds of real players.

#include "server/feature.h"
#include "server/shared/guilds.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

struct SampleGuild {
    const char* name;
    const char* badge;
    const char* introduction;
    bool isFreeToJoin;
    bool isPromoted;
    int exp;
    /// By their numbers: the master, the sub-master and the others.
    std::vector<int> rivals;
};

// The sample speakers of the chat name their guilds: rivals 1 and 9 the first, and 4, 17 and 36 none.
const SampleGuild kSampleGuilds[] = {
    {"별빛원정대", "1", "함께 별을 향해! 누구나 환영해요", true, true, 18400, {1, 9, 5, 12, 20, 27}},
    {"달토끼상회", "4", "매일 출석하실 분만 받아요", false, true, 12150, {2, 6, 13, 21, 28}},
    {"불꽃기사단", "2", "랭킹 1위를 노립니다", false, false, 7600, {3, 11, 14, 22}},
    {"낮잠동호회", "8", "느긋하게 방치하는 길드", true, false, 3200, {10, 15, 25}},
    {"푸른파도", "3", "초보 모험가 대환영", true, false, 1250, {16, 23, 29}},
    {"도토리마을", "11", "작지만 정다운 길드예요", false, false, 420, {33, 26}},
};

constexpr const char* kNotice = "어서 오세요! 출석과 토벌 퀘스트를 매일 챙겨 주세요.";
constexpr int kPromotionDays = 365;
constexpr int kStockedItems = 30;
constexpr int kLateGuildPoints = 3000;

void FoundSampleGuild(Context& context, const SampleGuild& sample) {
    GuildRecord& guild = AllGuilds(context).emplace_back(GuildRecord{
        .id = context.NewId(),
        .name = sample.name,
        .badge = sample.badge,
        .introduction = sample.introduction,
        .notice = kNotice,
        .isFreeToJoin = sample.isFreeToJoin,
        .coin = sample.exp / 2,
        .promotionEnd = sample.isPromoted ? context.now.AddDays(kPromotionDays) : DateTime(),
    });
    for (const auto& product : context.tables.All<GuildBuffShopData>()) {
        guild.storage.push_back({product->Key, kStockedItems});
    }
    // Each has given half as much as the one before.
    int share = sample.exp;
    for (const int number : sample.rivals) {
        using enum Guild::MemberGrade;
        Context& rival = context.Other(fmt::format("rival-{:02}", number));
        Join(rival, guild, guild.members.empty() ? Master : guild.members.size() == 1 ? SubMaster : Normal);
        Contribute(guild, rival.pid, share /= 2);
    }
}

void FoundSampleGuilds(Context& context) {
    for (const SampleGuild& sample : kSampleGuilds) {
        FoundSampleGuild(context, sample);
    }
}

/// The late account is left to choose or found its guild, with points to spend there.
void StockSample(Context& context, const Sample& sample) {
    if (sample.kind == Sample::Kind::Late) {
        Grant(context, "guild_point", kLateGuildPoints);
    }
}

const Feature kGuildSamples = Feature().On(Hooks::newWorld, FoundSampleGuilds).On(Hooks::sampleAccount, StockSample);

}  // namespace
}  // namespace asteron::server

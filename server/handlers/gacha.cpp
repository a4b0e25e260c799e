// The draws, their coupons, and the two reward tracks. A draw for dia is bought like any product of the shop.

#include "base/ordered_map.h"
#include "base/strings.h"
#include "core/rules/gacha_rules.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"
#include "server/shared/odds.h"
#include "server/shared/progress.h"
#include "server/shared/shop.h"

namespace asteron::server {
namespace {

using Kind = E::ItemType;

// Applies to each winning draw, so two draws of the same hero's line give 6 chips.
constexpr int kChipsPerWin = 3;
constexpr int kMostCouponsAtOnce = 10;
/// A line of the chip odds that names no chip is this and a grade: any hero's buff card of that grade.
constexpr std::string_view kCardLinePrefix = "gacha_buff_card_";

/// What a run of draws has won, with repeats added up.
class Winnings {
public:
    // A new item starts from zero, so each further win just adds to it.
    void Add(Kind kind, const std::string& value, int amount = 1) { amounts[{kind, value}] += amount; }

    // Each different item is granted once with its total, however many draws won it.
    Drops GrantTo(Context& context) const {
        Drops drops;
        for (const auto& [item, amount] : amounts) {
            drops += Grant(context, item.first, item.second, amount);
        }
        return drops;
    }

private:
    // The kind is part of the key, so equal ids of two kinds are kept apart.
    OrderedMap<std::pair<Kind, std::string>, int> amounts;
};

template <class T>
Row<T> PickEvenly(Context& context, const std::vector<Row<T>>& rows) {
    // Each row is equally likely. Range has to leave out its upper bound, since at() throws for an
    // index equal to the size, as it does for an empty list.
    return rows.at(context.random.Range(0, static_cast<int>(rows.size())));
}

/// Draws from the lines of the gacha `key`; `win` turns a line's item id into what is won.
template <class Win>
Drops DrawLines(Context& context, const std::string& key, const BigInteger& draws, Win win) {
    // The lines are gathered once and serve the whole run, so the odds stay the same from draw to
    // draw.
    const auto odds = context.tables.Where<GachaProbData>([&](const auto& line) { return line.key == key; });
    Require(!odds.empty(), "ERROR_INVALID_GACHATYPE");
    Winnings winnings;
    for (int left = draws.ToInt(); left > 0; --left) {
        win(winnings, Draw(context.random, odds)->item_id);
    }
    return winnings.GrantTo(context);
}

// A line either names a chip or ends in a grade. For the second sort a card is picked evenly among
// all of that grade, and a win is one card instead of three chips.
Drops DrawChips(Context& context, const std::string& key, const BigInteger& draws) {
    return DrawLines(context, key, draws, [&](Winnings& winnings, const std::string& id) {
        if (!id.starts_with(kCardLinePrefix)) {
            return winnings.Add(Kind::chip, id, kChipsPerWin);
        }
        const std::string grade = id.substr(kCardLinePrefix.size());
        const auto isOfGrade = [&](const CharacterCardData& card) { return EqualsIgnoreCase(card.grade, grade); };
        winnings.Add(Kind::card, PickEvenly(context, context.tables.Where<CharacterCardData>(isOfGrade))->id);
    });
}

Drops DrawRelics(Context& context, const std::string& key, const BigInteger& draws) {
    return DrawLines(context, key, draws,
                     [](Winnings& winnings, const std::string& id) { winnings.Add(Kind::relic, id); });
}

Drops DrawPets(Context& context, const std::string& key, const BigInteger& draws) {
    // These draws count toward the marble that ClaimMarble hands out.
    context.Info().pet_gacha_count += draws.ToInt();
    return DrawLines(context, key, draws, [&](Winnings& winnings, const std::string& id) {
        // The line does not say which kind it is, so an id found among the marbles is a marble and
        // any other is a piece.
        winnings.Add(context.tables.Find<PetMarbleData>(id) ? Kind::pet_marble : Kind::pet_piece, id);
    });
}

/// The first level that these draws do not complete, or else the top one.
int LevelAfter(const std::vector<Row<EquipGachaLevelData>>& levels, const BigInteger& draws) {
    // The levels must be in rising order. With needs of 10, 30 and 100, 9 draws give the first
    // level, 10 already give the second, and 100 or more stay at the last.
    const auto open = std::ranges::find_if(levels, [&](const auto& row) { return draws < row->need_gacha_count; });
    return ParseInt((open == levels.end() ? levels.at(levels.size() - 1) : *open)->level);
}

// Gathers one row for each grade at the given level. A single missing grade refuses the draw,
// because the rest alone would shift the odds.
std::vector<Row<EquipGachaProbData>> EquipOddsAt(Context& context, int level) {
    std::vector<Row<EquipGachaProbData>> odds;
    for (int grade = 0; grade < Gacha::kEquipGrades; ++grade) {
        odds.push_back(Require(Gacha::EquipOdds(context.tables, level, grade), "ERROR_INVALID_GACHATYPE"));
    }
    return odds;
}

void WinEquipment(Context& context, Winnings& winnings, const std::string& grade) {
    if (grade == Gacha::kExclusiveGrade) {
        // The table has a row for every grade of a piece, so keeping to grade 1 lists each piece
        // once and gives it at its lowest grade.
        const auto pieces = context.tables.Where<CharacterEquipData>([](const auto& row) { return row.grade == 1; });
        winnings.Add(Kind::character_equip, PickEvenly(context, pieces)->key);
    } else {
        const auto pieces = context.tables.Where<EquipData>([&](const auto& row) { return row.grade == grade; });
        winnings.Add(Kind::equip, PickEvenly(context, pieces)->id);
    }
}

/// A level that is reached in the middle of a run improves the rest of it. The draws open with their stage, whether
/// they are bought or paid for with coupons.
Drops DrawEquipment(Context& context, const std::string&, const BigInteger& draws) {
    RequireUnlocked(context, UnLockType::Stage100009_EquipGacha);
    PlayerInfoData& info = context.Info();
    const auto levels = Gacha::EquipLevels(context.tables);
    auto odds = EquipOddsAt(context, info.equip_gacha_level.ToInt());
    Winnings winnings;
    for (int left = draws.ToInt(); left > 0; --left) {
        WinEquipment(context, winnings, Draw(context.random, odds)->item_grade);
        // The draw is counted after its win, so the one that completes a level still uses the old
        // odds. With 5 draws made and a need of 10, a run of 10 makes five draws at the old odds
        // and five at the new.
        info.equip_gache_exp += 1;
        // The level only ever rises, and the odds are gathered again only when it does.
        if (const int level = LevelAfter(levels, info.equip_gache_exp); level > info.equip_gacha_level) {
            info.equip_gacha_level = level;
            odds = EquipOddsAt(context, level);
        }
    }
    return winnings.GrantTo(context);
}

void CountDraw(Context& context, const ShopData& product, bool isByCoupon) {
    for (const auto& [counter, amount] : Gacha::CountersOf(product, isByCoupon)) {
        AddGoal(context, E::GoalType::GACHA, counter, amount);
    }
}

// Purchases arrive here from the shop's hook with no check that they are draws, so CountersOf
// decides what is counted.
void CountPurchase(Context& context, const ShopData& product) {
    CountDraw(context, product, /*isByCoupon=*/false);
}

Json Answer(Context& context, const Drops& rewards) {
    return Json::Object({{"rewards", ToJson(rewards)}, {"player_account_info", context.AccountInfo()}});
}

Json UseCoupons(Context& context, const Params& prms) {
    const auto coupon = Require(context.tables.Find<GachaCouponData>(prms.Text("coupon_id")), "ERROR_NO_GACHACOUPON");
    const int count = prms.Int("item_amount", 1, kMostCouponsAtOnce);
    // A coupon stands in for a draw that the shop sells. That product is looked up so that the
    // goals for buying and drawing advance for coupons too.
    const auto isPaidFor = [&](const ShopData& row) { return Gacha::IsDraw(row) && Gacha::PaysFor(*coupon, row); };
    const auto product = Require(context.tables.FindIf<ShopData>(isPaidFor), "ERROR_INVALID_GACHATYPE");
    // Both the coupon and its product are known by now, so a coupon that matches no draw is
    // refused before it is spent.
    Pay(context, Kind::gacha_coupon, coupon->key, count, "ERROR_NO_GACHACOUPON");
    AddGoal(context, E::GoalType::BUY_PRODUCT, product->key);
    CountDraw(context, *product, /*isByCoupon=*/true);
    return Answer(context, GrantReward(context, *coupon, count));
}

// Grants all the waiting levels at once, then stores the earlier claims and the new ones together
// as text. With nothing to claim the answer just has no rewards.
Json ClaimLevelRewards(Context& context) {
    Json claimed = Gacha::ClaimedLevels(context.Info());
    Drops rewards;
    for (const auto& level : Gacha::ClaimableLevels(context.tables, context.Info())) {
        rewards += Grant(context, level->next_level_up_rewards);
        claimed.Add(level->level);
    }
    context.Info().equip_gacha_rewards = claimed.Dump();
    return Answer(context, rewards);
}

/// One step at a time; the draws beyond it count toward the next.
Json ClaimMarble(Context& context) {
    PlayerInfoData& info = context.Info();
    const auto step = Gacha::PetExchange(context.tables, info);
    if (!step || info.pet_gacha_count < step->need_gacha_count) {
        // Too few draws, or no step left, give an empty answer and not an error.
        return Answer(context, {});
    }
    // Only the step's need is taken off: 70 draws against a need of 50 leave 20 for the next step,
    // which the raised index selects.
    info.pet_gacha_count -= step->need_gacha_count;
    ++info.pet_gacha_index;
    return Answer(context, Grant(context, ParseEnum<Kind>(step->reward_type), step->reward_value, step->reward_amount));
}

/// A few coupons, and rewards that wait: of the last completed level, and for the late account a marble.
void StockSample(Context& context, const Sample& sample) {
    constexpr int kMidDraws = 250;
    constexpr int kLateDraws = 13000;
    constexpr int kMidCoupons = 2;
    constexpr int kLateCoupons = 12;
    if (sample.kind == Sample::Kind::Rival) {
        return;
    }
    const bool isLate = sample.kind == Sample::Kind::Late;
    PlayerInfoData& info = context.Info();
    info.equip_gache_exp = isLate ? kLateDraws : kMidDraws;
    // The level is worked out from the draws by the rule that real draws follow, so the two agree.
    const int level = LevelAfter(Gacha::EquipLevels(context.tables), info.equip_gache_exp);
    info.equip_gacha_level = level;
    Json claimed = Json::Array();
    // Stops two short of the current level: at level 5, levels 1 to 3 are marked as claimed and 4
    // is left waiting.
    for (int earlier = 1; earlier < level - 1; ++earlier) {
        claimed.Add(std::to_string(earlier));
    }
    info.equip_gacha_rewards = claimed.Dump();
    // The late sample gets exactly what its step needs, so one marble is due at once.
    info.pet_gacha_count = isLate ? Gacha::PetExchange(context.tables, info)->need_gacha_count : 0;
    for (const char* coupon : {"gacha_coupon_char_chip10", "gacha_coupon_equip10", "gacha_coupon_relic10"}) {
        Grant(context, Kind::gacha_coupon, coupon, isLate ? kLateCoupons : kMidCoupons);
    }
}

// Granting one of the four gacha kinds runs its draw function, with the granted amount as the
// number of draws. That is how a coupon's reward turns into items.
const Feature kGacha = Feature()
                           .Action("use_player_gacha_coupon", UseCoupons)
                           .Action("get_equip_gache_reward", ClaimLevelRewards)
                           .Action("get_pet_gache_reward", ClaimMarble)
                           .Grants(Kind::gacha_chip, DrawChips)
                           .Grants(Kind::gacha_equip, DrawEquipment)
                           .Grants(Kind::gacha_relic, DrawRelics)
                           .Grants(Kind::gacha_pet, DrawPets)
                           .On(Hooks::productBought, CountPurchase)
                           .On(Hooks::sampleAccount, StockSample);

}  // namespace
}  // namespace asteron::server

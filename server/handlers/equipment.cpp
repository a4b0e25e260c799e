// Common equipment and the heroes' own.

#include "core/schema/rows/equipment.h"

#include <algorithm>

#include "base/strings.h"
#include "core/rules/hero_family.h"
#include "core/rules/item_costs.h"
#include "core/schema/rows/heroes.h"
#include "server/feature.h"
#include "server/shared/goals.h"
#include "server/shared/items.h"

namespace asteron::server {
namespace {

constexpr std::string_view kInvalidEquip = "ERROR_SYNC_INVALID_EQUIP";
constexpr std::string_view kTooFewCopies = "ERROR_CHARACTER_EQUIP_UPGRADE_INVALID_COUNT";
// DrawExclusive takes only common pieces of this grade as payment.
constexpr std::string_view kLastGrade = "UUU";
// Marks the top grade of an exclusive piece. UpgradeExclusive refuses such a piece and RaiseMedal
// demands it, so a piece is open to just one of the two at a time.
constexpr int kNoNextGrade = -1;

// The keys are the values of EquipData::type, and each field holds the id of the player's own row,
// not the table's id. A new part needs an entry here before it can be worn, taken off or stocked
// for a sample.
const std::map<std::string, std::string PlayerInfoData::*> kWornFields = {
    {"glove", &PlayerInfoData::glove},
    {"eyewear", &PlayerInfoData::eyewear},
    {"in_ear", &PlayerInfoData::in_ear},
    {"body_armor", &PlayerInfoData::body_armor},
};

using CommonUtil::kCopiesPerComposition;

/// The grades of one part have consecutive ids.
void TakeComposition(Context& context, const Params& event) {
    const auto used = Require(context.tables.Find<EquipData>(event.Text("equip_id")), kInvalidEquip);
    const auto made = context.tables.Find<EquipData>(std::to_string(ParseInt(used->id) + 1));
    // The id after a part's last grade may belong to the next part, so the type has to agree as
    // well. If the gloves ended at id 8 and id 9 were eyewear, composing id 8 would be refused.
    Require(made && made->type == used->type, "ERROR_EQUIP_COMPOSE_MAX_RANK");
    const BigInteger count = event.Int("compose_count", 1);
    // The count is of pieces made, so the price is that many times the copies of one composition.
    // It is paid before anything is granted.
    Pay(context, E::ItemType::equip, used->id, count * kCopiesPerComposition, "ERROR_EQUIP_COMPOSE_COUNT");
    Grant(context, E::ItemType::equip, made->id, count);
    AddGoal(context, E::GoalType::EQUIP_COMPOSE, "COUNT", count);
}

void TakeLevelUps(Context& context, const Params& event) {
    for (const Params& upgrade : event.Objects("equip")) {
        // The event names the piece by its table id, while Wear looks it up by the id of the
        // player's row.
        const auto owned =
            Require(context.rows.FindBy(&PlayerEquipData::equip_id, upgrade.Text("equip_id")), kInvalidEquip);
        const int level = upgrade.Int("level");
        // The cap is the piece's own, and a level equal to it still passes.
        Require(level <= context.tables.Get<EquipData>(owned->equip_id)->max_lv, "ERROR_SYNC_INVALID_LEVEL");
        RaiseLevel(context, owned->level, level, E::GoalType::EQUIP_LEVEL_UPGRADE);
    }
}

// Returns a reference to the player's own field, so Wear can assign through it and TakeOff can
// clear it. The check comes first because at() throws its own exception for an unknown part.
std::string& WornId(Context& context, const std::string& part) {
    Require(kWornFields.contains(part));
    return context.Info().*kWornFields.at(part);
}

Json Wear(Context& context, const Params& prms) {
    const auto owned = Require(context.rows.Find<PlayerEquipData>(prms.Text("equip_id")), kInvalidEquip);
    // The part comes from the table and not from the request, so a piece can only land in the
    // field of its own type. Whatever was worn there is replaced.
    WornId(context, context.tables.Get<EquipData>(owned->equip_id)->type) = owned->id;
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

Json TakeOff(Context& context, const Params& prms) {
    WornId(context, prms.Text("equip_type")).clear();
    return Json::Object({{"player_account_info", context.AccountInfo()}});
}

// An exclusive piece has one table row for each of its grades, all under the same key. Callers
// pass 1 for a new piece, or the player's current grade to read the next step and its cost.
Row<CharacterEquipData> FindGrade(Context& context, const std::string& key, int grade) {
    return context.tables.FindIf<CharacterEquipData>(
        [&](const auto& row) { return row.grade == grade && EqualsIgnoreCase(row.key, key); });
}

// Answers with the one changed piece instead of the whole list. The row is turned into JSON here,
// so callers must finish changing it first.
Json AccountInfoWith(Context& context, const Row<PlayerCharEquipData>& changed) {
    return context.AccountInfo().Set("character_equip", Json::Array({ToJson(changed)}));
}

/// A stack of the last grade buys the exclusive equipment that the player has picked.
Json DrawExclusive(Context& context, const Params& prms) {
    const auto stack = Require(context.rows.Find<PlayerEquipData>(prms.Text("equip_id")), kInvalidEquip);
    Require(context.tables.Get<EquipData>(stack->equip_id)->grade == kLastGrade, kInvalidEquip);
    // The pick is looked up before the payment, so an unknown key is refused while the stack is
    // still whole. An exclusive piece is handed out from its row of grade 1.
    const auto pick = Require(FindGrade(context, prms.Text("target_equip"), 1));
    Pay(context, E::ItemType::equip, stack->equip_id, kCopiesPerComposition, "ERROR_EQUIP_COMPOSE_COUNT");
    const Drops reward = Grant(context, E::ItemType::character_equip, pick->key);
    // The drop's item_key is the id of the player's row, which Find needs; pick->key is only the
    // table's key.
    Json account = AccountInfoWith(context, context.rows.Find<PlayerCharEquipData>(reward.front().item_key));
    account.Set("equip", Json::Array({ToJson(stack)}));
    return Json::Object({{"reward", ToJson(reward)}, {"player_account_info", account}});
}

Json UpgradeExclusive(Context& context, const Params& prms) {
    const auto owned = Require(context.rows.Find<PlayerCharEquipData>(prms.Text("char_equip_id")));
    const auto grade = FindGrade(context, owned->data_id, owned->grade);
    Require(grade->upgrade_target_grade != kNoNextGrade, "ERROR_CHARACTER_EQUIP_UPGRADE_MAX_GRADE");
    // The price is paid in copies of the same piece, not in a currency.
    Pay(context, E::ItemType::character_equip, owned->data_id, grade->upgrade_cost_amount, kTooFewCopies);
    // The next grade is read from the table, so it need not be the current one plus one.
    owned->grade = grade->upgrade_target_grade;
    return Json::Object({{"player_account_info", AccountInfoWith(context, owned)}});
}

// Medals begin where UpgradeExclusive ends: the piece must be at its top grade, and from then on
// its level rises instead of its grade.
Json RaiseMedal(Context& context, const Params& prms) {
    const auto owned = Require(context.rows.Find<PlayerCharEquipData>(prms.Text("char_equip_id")));
    const auto grade = FindGrade(context, owned->data_id, owned->grade);
    Require(grade->upgrade_target_grade == kNoNextGrade, "ERROR_CHARACTER_EQUIP_UPGRADE_INVALID_RANK");
    // Medal rows belong to the hero's controller and not to the piece's key. Only the very next
    // level is looked up, so a piece at level 4 needs a row for level 5, and having none means
    // that it is at the top.
    const auto medal = context.tables.FindIf<CharacterEquipLevelData>([&](const auto& row) {
        return row.controller_name == grade->controller_name && row.level == owned->level + 1;
    });
    Require(medal, "ERROR_CHARACTER_EQUIP_UPGRADE_MAX_LEVEL");
    Pay(context, E::ItemType::character_equip, owned->data_id, medal->character_equip_need_count, kTooFewCopies);
    // The level moves only after both the copies and the coins have been paid.
    Pay(context, "equip_coin", medal->upgrade_cost_amount);
    owned->level = medal->level;
    return Json::Object(
        {{"consume_equip_coin", medal->upgrade_cost_amount}, {"player_account_info", AccountInfoWith(context, owned)}});
}

/// Every grade up to one that suits the stage. The piece below the best is worn, so there is a better one to put on.
void StockCommon(Context& context, const Sample& sample) {
    constexpr int kStagesPerGrade = 20;
    constexpr int kCopies[] = {13, 3, 7, 2, 4};
    constexpr int kCopiesOfBest = 11;
    for (const auto& [part, worn] : kWornFields) {
        const auto pieces = context.tables.Where<EquipData>([&](const auto& row) { return row.type == part; });
        // Stage 50 gives 2 + 50 / 20 = 4, capped at the last piece. The number is used as an
        // index, so the table must list the pieces of a part from the lowest grade up.
        const int best = std::min(2 + sample.stage / kStagesPerGrade, static_cast<int>(pieces.size()) - 1);
        // A rival gets just the best piece and the one below it; the other samples get every grade
        // from the first.
        for (int grade = sample.kind == Sample::Kind::Rival ? best - 1 : 0; grade <= best; ++grade) {
            // The copies repeat in a cycle of five, so grade 5 gets 13 again like grade 0.
            const int copies = grade == best ? kCopiesOfBest : kCopies[grade % std::size(kCopies)];
            const std::string id = Grant(context, E::ItemType::equip, pieces[grade]->id, copies).front().item_key;
            if (grade == best - 1) {
                context.Info().*worn = id;
            }
        }
    }
}

/// Each owned hero's, with spare copies. The grade rises with the stage, the main hero's fastest.
void StockExclusive(Context& context, const Sample& sample) {
    constexpr int kFirstStage = 50;
    constexpr int kStagesPerGrade = 120;
    constexpr int kMainHeroStagesPerGrade = 55;
    constexpr int kCopies = 4;
    if (sample.stage < kFirstStage) {
        return;
    }
    for (const auto& hero : context.rows.All<PlayerCharacterData>()) {
        const std::string look = context.tables.Get<CharacterData>(hero->data_id)->anim_controller_name;
        // Pieces are matched to a hero by the family of the controller name, as neither table row
        // is asked for the other's id.
        const auto grades = context.tables.Where<CharacterEquipData>(
            [&](const auto& row) { return IsOfFamily(look, row.controller_name); });
        // At stage 300 the main hero reaches index 300 / 55 = 5 and the others 300 / 120 = 2, each
        // capped at the last row found.
        const size_t reached =
            sample.stage / (IsOfFamily(look, kMainHeroFamily) ? kMainHeroStagesPerGrade : kStagesPerGrade);
        const auto& equip = grades.at(std::min(reached, grades.size() - 1));
        const std::string id = Grant(context, E::ItemType::character_equip, equip->key, kCopies).front().item_key;
        // Grant is told only the key, so the grade is written to the player's row afterwards.
        context.rows.Find<PlayerCharEquipData>(id)->grade = equip->grade;
    }
}

const Feature kEquipment = Feature()
                               .Rows<PlayerEquipData>()
                               .Rows<PlayerCharEquipData>()
                               .SyncEvent("EQUIP_COMPOSE", TakeComposition)
                               .SyncEvent("EQUIP_UPGRADE", TakeLevelUps)
                               .Action("set_playerequip", Wear)
                               .Action("unlock_playerequip", TakeOff)
                               .Action("character_equip_gacha", DrawExclusive)
                               .Action("character_equip_upgrade", UpgradeExclusive)
                               .Action("character_equip_level_up", RaiseMedal)
                               .On(Hooks::sampleAccount, StockCommon)
                               .On(Hooks::sampleAccount, StockExclusive);

}  // namespace
}  // namespace asteron::server

/*
 * Answers small questions about levels, durations, elements, costs, heroes and settings, mostly by
 * reading rows and converting their text. Functions with a store parameter read that store; the
 * others use the client's account row or the shared lookups. Those that go through PlayerInfo()
 * need a stored account row, since using an empty handle throws.
 */
#include "core/store/net_data_util.h"

#include "base/format.h"
#include "base/json.h"
#include "base/strings.h"
#include "core/rules/hero_family.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/guild.h"
#include "core/schema/rows/heroes.h"

namespace asteron::NetDataUtil {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kLastStarGrade = 6;

struct TimeUnit {
    std::string_view textId;
    int seconds;
};
// Must run from the largest unit to the smallest, because ToTimeText passes the remainder of each
// on to the next.
constexpr TimeUnit kTimeUnits[] = {{"text_day", 86400}, {"text_hour", 3600}, {"text_min", 60}, {"text_sec", 1}};

// The looked-up text is itself the format pattern that takes the count.
std::string UnitText(std::string_view textId, int count) {
    return Format(ToText(textId) + " ", count);
}

std::string RemainText(bool isWanted) {
    return isWanted ? ToText("title_remain") : "";
}

}  // namespace

int PlayerAccountLevel() {
    return AccountLevel(PlayerInfo()->exp);
}

int AccountLevel(const BigInteger& exp, const DataStore& store) {
    // Matches keep the table's order, so the last one is the highest level only if the rows are
    // stored by rising experience. With totals 0, 100 and 300 and an exp of 150, the first two
    // match and the second gives the level.
    const auto reached =
        store.Where<PlayerLevelData>([&](const PlayerLevelData& row) { return row.before_level_total_exp <= exp; });
    return reached.empty() ? 1 : ParseInt(reached.back()->level);
}

std::string ToTimeText(int sec, bool isContainsRemainText) {
    std::string text;
    // 90061 seconds give 1 day with 3661 left, 1 hour with 61 left, 1 minute and 1 second. Zero
    // passes no unit and adds no text.
    for (const TimeUnit& unit : kTimeUnits) {
        if (sec >= unit.seconds) {
            text += UnitText(unit.textId, sec / unit.seconds);
            sec %= unit.seconds;
        }
    }
    return text + RemainText(isContainsRemainText);
}

// Rounds down and does not carry into hours: 59 seconds give 0 minutes, 7200 give 120.
std::string ToMinuteText(int sec, bool isContainsRemainText) {
    return UnitText("text_min", sec / kSecondsPerMinute) + RemainText(isContainsRemainText);
}

std::string GetTextStatysType(std::string_view statusType) {
    return statusType == "per" ? "+{0}%" : "";
}

Json GetItemJObject(const BigInteger& amount, E::ItemType type, std::string_view value) {
    return Json::Object({{"item_type", EnumName(type)}, {"item_value", value}, {"item_amount", amount}});
}

E::AttributeVSResult GetVS(E::Attribute attacker, E::Attribute target) {
    using enum E::Attribute;
    if (attacker == target) {
        return E::AttributeVSResult::Draw;
    }
    // These are the only winning pairs. Fire against Water is not among them and so loses, as does
    // any pair with an element outside the three, from either side.
    const bool wins = (attacker == Nature && target == Water) || (attacker == Water && target == Fire) ||
                      (attacker == Fire && target == Nature);
    return wins ? E::AttributeVSResult::Win : E::AttributeVSResult::Lose;
}

bool HaveCheck(E::ItemType costType, std::string_view costValue, const BigInteger& costAmount) {
    if (costType == E::ItemType::currency && costValue == "gold") {
        return PlayerInfo()->gold >= costAmount;
    }
    if (costType == E::ItemType::currency && costValue == "dia") {
        return PlayerInfo()->dia >= costAmount;
    }
    throw std::logic_error(Format("Only gold and dia can be checked, not {0}/{1}", costType, costValue));
}

Row<PlayerCharacterData> GetPlayerCharacterDataByController(std::string_view controllerName) {
    return FindRowIf<PlayerCharacterData>([&](const PlayerCharacterData& owned) {
        // An owned row knows its hero only by data_id, so the controller name comes from the
        // hero's own row. An owned hero without such a row is passed over.
        const Row<CharacterData> hero = FindRow<CharacterData>(owned.data_id);
        return hero && IsOfFamily(hero->anim_controller_name, controllerName);
    });
}

// Grade 7 already counts, since 7 > 6 holds; grade 6 does not.
bool IsOverStar7(std::string_view characterDataId) {
    return GetRow<CharacterData>(characterDataId)->grade > kLastStarGrade;
}

int GetGlobalSettingInt(std::string_view key, const DataStore& store) {
    // Setting values are stored as text, so each read parses them anew.
    return ParseInt(store.Get<GlobalSettingData>(key)->value);
}

float GetGlobalSettingFloat(std::string_view key, const DataStore& store) {
    return ParseFloat(store.Get<GlobalSettingData>(key)->value);
}

int GetGuildSettingInt(std::string_view key, const DataStore& store) {
    return ParseInt(store.Get<GuildSettingData>(key)->value);
}

float GetGuildSettingFloat(std::string_view key, const DataStore& store) {
    return ParseFloat(store.Get<GuildSettingData>(key)->value);
}

}  // namespace asteron::NetDataUtil

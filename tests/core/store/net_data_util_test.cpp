/*
 * Tests the helpers that answer questions about the stored rows: texts, times, levels, items, the
 * wallet and settings. SetUp calls RefreshDataDic before each test, which then puts in just the
 * rows its question needs. What happens when a row is missing is part of most tests: some helpers
 * fall back to an id or a general row, others return an empty handle or throw.
 */
#include "core/store/net_data_util.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "core/schema/records/items.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "core/store/net_data_service.h"

namespace asteron {
namespace {

using namespace NetDataUtil;

class NetDataUtilTest : public testing::Test {
    void SetUp() override { NetDataService::Instance().RefreshDataDic(); }
};

TEST_F(NetDataUtilTest, TextsFallBackToTheirIdAndBreakLinesOnRequest) {
    PutRow(TextData{.id = "two", .kr = "위\\n아래", .en = "unused"});
    // The stored text holds a backslash and an n as two characters; they become a real line break
    // only when the flag is set.
    EXPECT_EQ(ToText("two"), "위\\n아래");
    EXPECT_EQ(ToText("two", true), "위\n아래");
    // An id without a row comes back unchanged, even when line breaks are asked for.
    EXPECT_EQ(ToText("a\\nb", true), "a\\nb");
}

TEST_F(NetDataUtilTest, TimeTextsLeaveOutUnitsThatAreZero) {
    for (const auto& [id, text] : {std::pair{"text_day", "{0}d"},
                                   {"text_hour", "{0}h"},
                                   {"text_min", "{0}m"},
                                   {"text_sec", "{0}s"},
                                   {"title_remain", "left"}}) {
        PutRow(TextData{.id = id, .kr = text});
    }
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(ToTimeText(90061, true), "1d 1h 1m 1s left");
    // The space after the last unit stays when the closing word is not asked for.
    EXPECT_EQ(ToTimeText(3600), "1h ");
    EXPECT_EQ(ToTimeText(-4, true), "left");
    // Minutes are not carried over into hours, and the 59 seconds left over are dropped.
    EXPECT_EQ(ToMinuteText(3659), "60m ");
}

TEST_F(NetDataUtilTest, TheAccountLevelIsTheLastRowReached) {
    // Without level rows the answer is 1.
    EXPECT_EQ(AccountLevel(500), 1);
    // The totals are out of order on purpose. At 100 experience level 3 is not reached, yet 4 is,
    // so the search must not stop at the first row that is too high.
    for (const auto& [level, total] : {std::pair{"2", 10}, {"3", 900}, {"4", 100}}) {
        PutRow(PlayerLevelData{.level = level, .before_level_total_exp = total});
    }
    EXPECT_EQ(AccountLevel(99), 2);
    EXPECT_EQ(AccountLevel(100), 4);
}

TEST_F(NetDataUtilTest, AnItemIsDescribedByItsOwnRowOrElseByItsKind) {
    PutRow(CharacterCardData{.id = "1", .name_text_id = "card", .grade = "SS", .controller_name = "DoVo_"});
    PutRow(PetData{.id = "1", .name_text_id = "bee"});
    PutRow(ItemTypeData{.id = E::ItemType::pet, .name_text = "any pet"});
    PutRow(ItemTypeData{.id = E::ItemType::card, .name_text = "any card"});
    // The icon is put together from the controller name and the grade in lower case.
    EXPECT_EQ(GetItemData(E::ItemType::card, "1")->Icon(), "buff_card_DoVo_ss");
    EXPECT_EQ(GetItemData(E::ItemType::card, "2")->NameId(), "any card");
    // A pet is described by its kind even though a pet row with this id exists.
    EXPECT_EQ(GetItemData(E::ItemType::pet, "1")->NameId(), "any pet");
    EXPECT_FALSE(GetItemData(E::ItemType::jump_ticket, "1"));

    PutRow(EquipData{.id = "9", .name_text_id = "glove", .grade = "A"});
    const S::RandomBoxItemStruct line{.item_type = E::ItemType::equip, .item_value = "9", .item_amount = 3};
    // Grade, name and amount are joined; with no text row for "glove", its id serves as the name.
    EXPECT_EQ(line.ItemFullName(), "A glove 3");
}

TEST_F(NetDataUtilTest, ADailyPackageRewardReadsItsKindInAnyCase) {
    const S::DailyPackageStruct reward{.reward_type = "Currency", .reward_value = "dia", .reward_amount = 300};
    const S::ItemStruct item = reward.itemStruct();
    EXPECT_EQ(item.item_type, E::ItemType::currency);
    EXPECT_EQ(item.item_value, "dia");
    EXPECT_EQ(item.item_amount, 300);
    // The kind is stored as a text and converted only by itemStruct, so an unknown one throws
    // there.
    EXPECT_THROW(S::DailyPackageStruct{.reward_type = "coupon"}.itemStruct(), std::invalid_argument);
}

TEST_F(NetDataUtilTest, TheWalletIsThatOfTheLoggedInPlayer) {
    PutRow(PlayerInfoData{.pid = "other", .gold = 999});
    PlayerId = "me";
    // Another player's row must not be taken for the account, even when it is the only one.
    EXPECT_FALSE(PlayerInfo());
    PutRow(PlayerInfoData{.pid = "me", .gold = BigInteger::Pow(10, 20), .dia = 5});

    // Owning exactly the amount asked for is enough.
    EXPECT_TRUE(HaveCheck(E::ItemType::currency, "dia", 5));
    EXPECT_FALSE(HaveCheck(E::ItemType::currency, "gold", BigInteger::Pow(10, 20) + 1));
    // A currency that the check does not know is an error even for an amount of 0, not a plain no.
    EXPECT_THROW(HaveCheck(E::ItemType::currency, "mileage", 0), std::logic_error);
    const Json wallet = NetDataService::Instance().GetUserWallet();
    EXPECT_EQ(wallet.Size(), 5u);
    EXPECT_EQ(wallet[0].Dump(), R"({"item_type":"currency","item_value":"gold","item_amount":100000000000000000000})");
}

TEST_F(NetDataUtilTest, OwnedHeroesWithoutATableRowArePassedOver) {
    PutRow(PlayerCharacterData{.id = "lost", .data_id = "0"});
    PutRow(PlayerCharacterData{.id = "found", .data_id = "101"});
    PutRow(CharacterData{.id = "101", .anim_controller_name = "RiZuru_2"});
    // "lost" comes first in the store, and its data_id has no table row, so the search must step
    // over it. The name is given without the grade digit, and its case counts.
    EXPECT_EQ(GetPlayerCharacterDataByController("RiZuru_")->id, "found");
    EXPECT_FALSE(GetPlayerCharacterDataByController("rizuru"));
}

TEST_F(NetDataUtilTest, ElementsBeatEachOtherInACircle) {
    // Gathers the first letters of the outcomes into one word for each attacker, with one letter
    // for each target.
    std::string outcomes;
    for (const E::Attribute attacker : EnumValues<E::Attribute>()) {
        for (const E::Attribute target : EnumValues<E::Attribute>()) {
            outcomes += EnumName(GetVS(attacker, target)).front();
        }
        outcomes += ' ';
    }
    // The second element beats the third, the third the fourth and the fourth the second. The
    // first draws with itself and gets an L against the others, as they do against it.
    EXPECT_EQ(outcomes, "DLLL LDWL LLDW LWLD ");
}

TEST_F(NetDataUtilTest, ASettingMustExistAndBeANumber) {
    PutRow(GlobalSettingData{"rate", "1.5"});
    EXPECT_EQ(GetGlobalSettingFloat("rate"), 1.5f);
    // A fraction is refused as a whole number instead of being cut down to 1.
    EXPECT_ANY_THROW(GetGlobalSettingInt("rate"));
    // Guild settings are looked up apart from the global ones, so the same id is not found there.
    EXPECT_ANY_THROW(GetGuildSettingFloat("rate"));
}

}  // namespace
}  // namespace asteron

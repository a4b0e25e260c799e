/*
 * Builds the common ground for rule tests: the constructor logs in the player "me", stores the
 * settings and then the three heroes, and keeps handles to the account and hero rows for tests to
 * read or change. The rows go into the global client store, which the destructor empties together
 * with the rule hooks.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/rules/heroes.h"
#include "core/rules/rule_hooks.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/general.h"
#include "core/store/net_data_util.h"

namespace asteron {

/// A logged-in account with three heroes at round numbers: RiZuru (water, grade 1), Nanki (fire, grade 2) and Ivan
/// (fire, grade 1).
class RulesTest : public testing::Test {
protected:
    RulesTest() {
        NetDataUtil::PlayerId = "me";
        account = PutRow(PlayerInfoData{.pid = "me", .level = 1});
        // Only the first entry spells out std::pair; the type of the whole list is deduced from
        // it. The values are texts, as the settings row holds them.
        for (const auto& [id, value] : {std::pair{"character_level_attack_bonus_per", "0"},
                                        {"badge_bingo_attack_mag", "0.5"},
                                        {"attack_power_factor", "2"},
                                        {"hp_power_factor", "0.1"}}) {
            PutRow(GlobalSettingData{id, value});
        }
        rizuru = AddHero(100, 1, "RiZuru", "water");
        nanki = AddHero(900, 2, "Nanki", "fire");
        ivan = AddHero(1300, 1, "Ivan", "fire");
    }

    // The store and the hooks outlive the fixture object, so rows or handlers left here would
    // reach the next test.
    ~RulesTest() override {
        ClientStore().Clear();
        Rules::Events() = {};
        Rules::Sources() = {};
    }

    /// Its table has a row for each grade up to its own, each with 10 hero levels of 10 stat levels.
    static CommonUtil::HeroRow AddHero(int familyId, int grade, const std::string& family,
                                       const std::string& attribute) {
        for (int tier = 0; tier < grade; ++tier) {
            PutRow(CharacterData{.id = std::to_string(familyId + tier),
                                 .grade = tier + 1,
                                 .max_lv = 10 * (tier + 1),
                                 .attribute = attribute,
                                 .anim_controller_name = fmt::format("{}_{}", family, tier + 1),
                                 .max_status_lv = 10,
                                 .hp = 100000,
                                 .attack = 10000,
                                 .critical_chance = 10,
                                 .critical_damage = 50});
        }
        // The owned hero points at the last row made above: Nanki, with family 900 and grade 2,
        // gets rows 900 and 901, has data_id 901 and is stored as "myNanki".
        return PutRow(PlayerCharacterData{.id = "my" + family,
                                          .data_id = std::to_string(familyId + grade - 1),
                                          .level = 1,
                                          .hp_level = 1,
                                          .attack_level = 1});
    }

    Row<PlayerInfoData> account;
    CommonUtil::HeroRow rizuru;
    CommonUtil::HeroRow nanki;
    CommonUtil::HeroRow ivan;
};

}  // namespace asteron

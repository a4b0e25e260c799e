/*
 * Checks the prices and limits of HeroGrowth, then the upgrade popup that offers the same steps as
 * buttons. The fixture fills the client store from a local server's tables and gives every
 * character row simple costs, so that expected prices can be worked out by hand. Tests set the
 * hero row and the gold directly, call HeroGrowth or press buttons, and read the same rows back. A
 * stat level counts from the very start and not within the current hero level, and most of the
 * numbers below rest on that.
 */
#include "heroes/upgrade/hero_growth.h"

#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "heroes/upgrade/char_upgrade_group.h"
#include "heroes/upgrade/upgrade_popup.h"
#include "net/sync/play_ledger.h"
#include "server/local_server.h"
#include "tests/support/ui_scene.h"
#include "ui/contents_color.h"
#include "ui/hero_toggles/char_toggle_info.h"
#include "ui/hero_toggles/common_char_toggle_group.h"

namespace asteron {
namespace {

// Stat indexes as taken by both HeroGrowth::StatAt and the popup's OnStatUpgradeDown.
constexpr int kHp = 0;
constexpr int kAttack = 1;
constexpr int kCriticalChance = 2;
constexpr int kSuperChance = 4;

/// The main hero with ten stat levels to a level, which cost 100 gold and 10 more for each level before.
class Growing : public UiScene {
protected:
    Growing() {
        // Has to come first: the move replaces the whole store and would drop any row put in
        // before it.
        ClientStore() = std::move(server::LocalServer(server::ServerOptions{}).Tables());
        PutRow(PlayerInfoData{.pid = "me", .playable_stage = "100001"});
        hero = PutRow(PlayerCharacterData{.id = "own", .data_id = "100", .level = 1});
        for (const auto& row : AllRows<CharacterData>()) {
            row->max_status_lv = 10;
            // One step from stat level n now costs 100 + 10 * n gold, for example 190 from level
            // 9.
            row->status_lvup_gold_base = 100;
            row->status_lvup_gold_growth = 10;
        }
    }

    // Sets the four basic stats to one level and leaves the super-critical ones alone. With ten
    // stat levels to a level, a full hero at level 47 has 470 in each.
    void SetHero(const std::string& dataId, int level, int statLevel) {
        hero->data_id = dataId;
        hero->level = level;
        hero->hp_level = hero->attack_level = hero->critchance_level = hero->critdamage_level = statLevel;
    }

    // Returns a reference into the player's row, so tests can assign through it as well as read
    // it.
    static BigInteger& Gold() { return PlayerInfo()->gold; }
    HeroGrowth Growth() const { return HeroGrowth(hero); }
    int LevelGold() const { return NetDataUtil::GetGlobalSettingInt("char_level_up_gold_multiply"); }

    /// With the table's own hundred stat levels to a level, on which the super-critical start depends.
    void SetSeventhGrade() {
        for (const auto& row : AllRows<CharacterData>()) {
            row->max_status_lv = 100;
        }
        // At 100 stat levels to a level, 105000 is exactly full for level 1050, so at level 1051
        // each raisable stat is still empty.
        SetHero("106", 1051, 105000);
    }

    // Points at the stored row itself, so what HeroGrowth or the popup changes shows up here
    // without a new lookup.
    Row<PlayerCharacterData> hero;
};

TEST_F(Growing, ALevelUpCostsExactlyTheFillAndTheLevel) {
    hero->hp_level = 9;
    // Hp lacks one step, 100 + 10 * 9 = 190. The other three stats need ten steps each, 10 * 100 +
    // 10 * (0 + 1 + ... + 9) = 1450. The price of the level itself comes on top.
    const BigInteger price = 190 + 3 * 1450 + LevelGold();
    Gold() = price - 1;
    EXPECT_FALSE(Growth().LevelUp());
    // One gold short must change nothing; a partial fill would already have raised attack.
    EXPECT_EQ(hero->attack_level, 0);

    Gold() = price;
    EXPECT_TRUE(Growth().LevelUp());
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(hero->level, 2);
    EXPECT_EQ(Growth().StatAt(kHp).progress, 0);
    // All stats now stand at 10, so the next step costs 100 + 10 * 10 = 200.
    EXPECT_EQ(Growth().StatAt(kHp).cost, 200);
    // The ledger is keyed by the table id, and its entry agrees with the level reached, 2, not
    // with the one level gained. A stat that this grade does not raise gets no entry.
    EXPECT_EQ(PlayLedger::Current().charLevelUpgradeDic.at("100"), 2);
    EXPECT_EQ(PlayLedger::Current().statUpgradeDic.at("100").at("critical_damage"), 10);
    EXPECT_FALSE(PlayLedger::Current().statUpgradeDic.at("100").contains("super_critical_chance"));
}

TEST_F(Growing, TenLevelsStopAtTheGradesLastWhoseFillCostsNoLevel) {
    SetHero("100", 47, 470);
    Gold() = 1000000;
    EXPECT_TRUE(Growth().LevelUpTen());
    EXPECT_EQ(hero->level, 50);
    EXPECT_EQ(hero->attack_level, 490);
    // The stats are already full for level 47, so only levels 48 and 49 are filled, from 470 to
    // 490. That is 20 * 100 + 10 * (470 + ... + 489) = 97900 for each stat, plus three level
    // prices.
    EXPECT_EQ(Gold(), 1000000 - 4 * 97900 - 3 * LevelGold());

    // At the last level only the fill from 490 to 500 is left, 10 * 100 + 10 * (490 + ... + 499) =
    // 50450 for each stat, and no level price is added.
    EXPECT_EQ(Growth().LevelUpPrice(), 4 * 50450);
    EXPECT_TRUE(Growth().LevelUp());
    EXPECT_EQ(hero->level, 50);
    EXPECT_EQ(Growth().AllStatCost(), 0);
}

TEST_F(Growing, TheSeventhGradeChargesOnlyForStatsThatItRaises) {
    SetSeventhGrade();
    GetRow<CharacterData>("106")->critical_chance = 5;
    const BigInteger step = 100 + 10 * 105000;
    // The super stats' own level fields were not set by SetHero, yet their first step costs as
    // much as the step from 105000: their price carries on from where the critical stats end.
    EXPECT_EQ(Growth().StatAt(kSuperChance).cost, step);
    EXPECT_TRUE(Growth().StatAt(kCriticalChance).isFull);
    // One step each for the four stats that still grow; the two full critical stats add nothing.
    EXPECT_EQ(Growth().AllStatCost(), step * 4);
}

TEST_F(Growing, AJumpNeedsATicketForThisGradeAndNoGold) {
    SetSeventhGrade();
    // The ticket names the grade below the hero's own, which must not do.
    const auto tickets = PutRow(PlayerJumpTicketData{"me", {"105"}});
    EXPECT_FALSE(Growth().Jump());

    tickets->jump_chars = {"106"};
    EXPECT_TRUE(Growth().Jump());
    EXPECT_EQ(hero->level, 1400);
    EXPECT_EQ(hero->hp_level, 140000);
    // The jump fills level 1400, 1400 * 100 = 140000. The critical stats stay at their cap of
    // 105000, and the super ones take the remainder, 140000 - 105000 = 35000.
    EXPECT_EQ(hero->critchance_level, 105000);
    EXPECT_EQ(hero->super_critdamage_level, 35000);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Growing, ASecondPressEndsTheFirstHold) {
    Gold() = 1000000;
    const auto group = UpgradePopup::Open()->node->GetComponentInChildren<UpgradeCharTabView::CharUpgradeGroup>();
    group->OnStatUpgradeDown(kHp);
    group->OnStatUpgradeDown(kAttack);
    // Each press raises its stat at once, and one repeat falls within the 0.4 s. Hp therefore
    // stays at 1, as the second press ended its repeats, while attack reaches 2.
    RunSeconds(0.4f);
    group->OnStatUpgradeUp();
    // Long enough for further repeats to show up if the release had not stopped them.
    RunSeconds(2);
    EXPECT_EQ(hero->hp_level, 1);
    EXPECT_EQ(hero->attack_level, 2);
}

TEST_F(Growing, AHoldEndsWithTheGold) {
    // Pays for the first two steps and leaves one gold too little for the third, which costs 120.
    Gold() = 100 + 110 + 119;
    UpgradePopup::Open()->node->GetComponentInChildren<UpgradeCharTabView::CharUpgradeGroup>()->OnStatUpgradeDown(kHp);
    RunSeconds(2);
    EXPECT_EQ(hero->hp_level, 2);
    EXPECT_EQ(Gold(), 119);
}

TEST_F(Growing, TheButtonsFollowTheSelectedHero) {
    Gold() = BigInteger::Parse("1000000000000");
    SetSeventhGrade();
    PutRow(PlayerCharacterData{.id = "second", .data_id = "200", .level = 1});
    PutRow(PlayerCharacterData{.id = "third", .data_id = "300", .level = 1});
    PutRow(PlayerJumpTicketData{"me", {"300"}});
    const Ref<Node> popup = UpgradePopup::Open()->node;
    // Selects a family's hero and returns the names of the active buttons, in the order of the
    // list below and not in screen order.
    const auto shownFor = [&](Upgrade::CharacterType family) {
        popup->GetComponentInChildren<CommonCharToggleGroup>()->OnToggleInfoClick(family);
        std::vector<std::string> names{"Hp/Raise",  "SuperChance", "AllStats", "LevelUp",
                                       "TenLevels", "Jump",        "GradeUp"};
        std::erase_if(names, [&](const std::string& name) { return !popup->Find("Upgrades/" + name)->IsActive(); });
        return names;
    };
    using enum Upgrade::CharacterType;
    EXPECT_THAT(shownFor(RiZuru), testing::ElementsAre("Hp/Raise", "SuperChance", "LevelUp", "TenLevels"));
    EXPECT_THAT(shownFor(JaneSonata), testing::ElementsAre("Jump"));
    RunSeconds(0.5f);
    // The tap acts on the hero selected last, so it must follow the JaneSonata check. The jump
    // uses up what the button offered, and the grade-up takes its place.
    Tap(popup->Find("Upgrades/Jump"));
    EXPECT_THAT(shownFor(JaneSonata), testing::ElementsAre("GradeUp"));
    EXPECT_THAT(shownFor(DuderUzadu), testing::ElementsAre("Hp/Raise", "AllStats", "LevelUp", "TenLevels"));
}

TEST_F(Growing, AHeroToggleClicksAndItsAttributeIsNamedByTheTexts) {
    for (const auto& row : AllRows<CharacterData>()) {
        const std::string textId = "name_attribute_" + row->attribute;
        // A text id that comes back unchanged has no text of its own.
        ASSERT_NE(ToText(textId), textId) << row->id;
    }
    const Ref<Node> popup = UpgradePopup::Open()->node;
    RunSeconds(0.5f);
    const Ref<CharToggleInfo> toggle = popup->GetComponentInChildren<CommonCharToggleGroup>()->infos.at(1);
    // The made-up wording can reach a label only through the text table. It is set before the tap,
    // since the tap is what shows this hero's attribute.
    GetRow<TextData>("name_attribute_" + toggle->charData->attribute)->kr = "시험 속성";
    std::vector<std::string> heard;
    // Declared after the list that its lambda writes to, and so destroyed before it.
    const Subscription ear = AudioSource::sounded.Subscribe([&](AudioClip clip) { heard.push_back(clip.Name()); });

    Tap(toggle->node);
    EXPECT_THAT(heard, testing::ElementsAre("ef_btn_01"));
    const auto labels = popup->GetComponentsInChildren<Text>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const Ref<Text>& label) { return label->GetText() == "시험 속성"; }));
}

// From the seventh grade only the critical rows, which no longer grow, go down; the rest keep their order.
TEST_F(Growing, FromTheSeventhGradeTheCriticalRowsAloneMoveDown) {
    SetSeventhGrade();
    PutRow(PlayerCharacterData{.id = "second", .data_id = "200", .level = 1});
    const Ref<Node> popup = UpgradePopup::Open()->node;
    const Ref<CommonCharToggleGroup> toggles = popup->GetComponentInChildren<CommonCharToggleGroup>();
    const auto shownFor = [&](Upgrade::CharacterType family) {
        toggles->OnToggleInfoClick(family);
        std::vector<std::string> order;
        // Sibling order stands for the order on screen. Inactive rows are left out, as a lower
        // grade hides the two super rows.
        for (const Ref<Node>& row : popup->Find("Upgrades/Attack")->Parent()->Children()) {
            if (row->IsActive()) {
                order.push_back(row->Name());
            }
        }
        return order;
    };
    // Starts from the lower grade so that each check below follows a real change of hero, once in
    // each direction.
    toggles->OnToggleInfoClick(Upgrade::CharacterType::DuderUzadu);
    EXPECT_THAT(shownFor(Upgrade::CharacterType::RiZuru),
                testing::ElementsAre("Attack", "SuperChance", "SuperDamage", "Hp", "CriticalChance", "CriticalDamage"));
    // A lower grade shows its four rows as before.
    EXPECT_THAT(shownFor(Upgrade::CharacterType::DuderUzadu),
                testing::ElementsAre("Attack", "CriticalChance", "CriticalDamage", "Hp"));
}

// Four rows share the room above the buttons evenly, so that no band is left empty above the buttons.
TEST_F(Growing, BelowTheSeventhGradeTheRowsReachDownToTheButtons) {
    Gold() = 1000000;
    const Ref<Node> popup = UpgradePopup::Open()->node;
    RunSeconds(0.5f);
    // World y grows upwards, so a gap is the upper row's lower edge minus the lower row's upper
    // edge. Hp is the lowest of the four rows.
    const float between =
        popup->Find("Upgrades/CriticalDamage")->WorldRect().min.y - popup->Find("Upgrades/Hp")->WorldRect().max.y;
    const float above =
        popup->Find("Upgrades/Hp")->WorldRect().min.y - popup->Find("Upgrades/AllStats")->WorldRect().max.y;
    EXPECT_GT(between, 0);
    EXPECT_GT(above, 0);
    EXPECT_LE(above, 1.5f * between);
}

TEST_F(Growing, ARowShortOfGoldReddensOnlyItsPrice) {
    const Ref<Node> popup = UpgradePopup::Open()->node;
    const Ref<Image> face = popup->Find("Upgrades/Hp/Raise")->GetComponent<Image>();
    const auto group = popup->GetComponentInChildren<UpgradeCharTabView::CharUpgradeGroup>();
    Gold() = 1000000;
    // The gold is written straight into the row, so the group is told to redraw by hand.
    group->RefreshUI();
    const Sprite affordable = face->GetSprite();
    Gold() = 0;
    group->RefreshUI();
    EXPECT_EQ(face->GetSprite(), affordable);
    EXPECT_EQ(popup->Find("Upgrades/Hp/Raise/Price")->GetComponent<Text>()->GetColor(), ContentsColor::RED);
}

}  // namespace
}  // namespace asteron

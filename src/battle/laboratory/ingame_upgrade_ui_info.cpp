/*
 * Draws an upgrade card, sells the next level for dia and brings it into the running fight. The
 * base class does the shared work, and each subclass supplies a Kind and its own wording.
 * RefreshUI reads the level from the account, draws the texts and sets up the button; a click
 * leads to CoUpgrade, whose reply writes the new level and balance back to the account. The redraw
 * after that comes through the wallet event that Init subscribes to.
 */
#include "battle/laboratory/ingame_upgrade_ui_info.h"

#include "app/unlocks/unlock_manager.h"
#include "battle/fever/fever_manager.h"
#include "battle/team/character_manager.h"
#include "battle/units/base_character_info.h"
#include "core/rules/growth.h"
#include "core/rules/lab_upgrades.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/main_quest/main_quest_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/item_icons.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"
#include "ui/widgets/currency_button_ui_info.h"

namespace asteron {
namespace {

using CommonUtil::GetGrowthValue;

std::string TitleOf(const FeverRizuruData& row, const std::string& note) {
    return Format("{0} <color=#C574FE><size=30>{1}</size></color>", ToText(row.name_text_id), note);
}

}  // namespace

DESCRIBE(IngameUpgradeUIInfo) {
    FIELDS(titleText, descText, currencyButtonUIInfo);
    // Optional because the full charge card draws neither. A card that keeps the base DrawTexts
    // must have both, as they are used there without a check.
    OPTIONAL_FIELDS(nextDescText, goNext);
}

// Every card needs an id that the upgrade table knows; any other throws here, at the first draw.
const LabUpgrade& IngameUpgradeUIInfo::Upgrade() const {
    const LabUpgrade* upgrade = LabUpgrade::Find(GetKind().id);
    if (upgrade == nullptr) {
        throw std::logic_error("The card names no laboratory upgrade");
    }
    return *upgrade;
}

void IngameUpgradeUIInfo::Init() {
    RefreshUI();
    wealthSubscription = Ui::Events().wealthChanged.Subscribe(WhileAlive(&IngameUpgradeUIInfo::RefreshUI));
}

void IngameUpgradeUIInfo::RefreshUI() {
    UnLockManager::Instance().RefreshUnLockInfo();
    const auto row = GetRow<FeverRizuruData>(Upgrade().id);
    // The upgrade's level is a pointer to member that picks the account field, so one piece of
    // code serves every card.
    const int level = *PlayerInfo().*Upgrade().level;
    DrawTexts(*row, level);

    // Kept for the click, which compares it with the dia held at that moment.
    needDia = Upgrade().Price(ClientStore(), level);
    const bool isAffordable = PlayerInfo()->dia >= needDia;
    // An unaffordable upgrade only turns the button gray. It stays clickable, so that the click
    // can sound the alert; at the top level the button is hidden.
    currencyButtonUIInfo->SetTextTitle(ToText("name_upgrade"))
        .SetPrice(CurrencyIcon("dia"), ToString(needDia, "N0"), isAffordable)
        .SetSpriteButtonBG(
            CommonUtil::GetSprite(isAffordable ? "btn_green_upgrade" : "btn_gray_alba", E::AtlasType::RenewUI))
        .SetOnClick(WhileAlive(&IngameUpgradeUIInfo::OnUpgradeClickAction))
        .SetActive(level < row->max_lv);
}

// With a top level of 10, level 9 shows "Lv.9/10" and the effect of level 10 as the next one.
// Level 10 shows "Lv.MAX", blanks the next effect and hides goNext.
void IngameUpgradeUIInfo::DrawTexts(const FeverRizuruData& row, int level) {
    const bool isMax = level >= row.max_lv;
    titleText->SetText(TitleOf(row, isMax ? "Lv.MAX" : Format("Lv.{0}/{1}", level, row.max_lv)));
    descText->SetText(EffectText(row, level));
    nextDescText->SetText(isMax ? "" : EffectText(row, level + 1));
    goNext->SetActive(!isMax);
}

void IngameUpgradeUIInfo::OnUpgradeClickAction() {
    if (PlayerInfo()->dia < needDia) {
        SoundManager::PlaySFX(SFXType::ef_upgrade_alert);
    } else {
        StartRoutine(CoUpgrade());
    }
}

Routine IngameUpgradeUIInfo::CoUpgrade() {
    // Holds copies of the kind and the upgrade and no pointer to the card, so a reply that arrives
    // after the card is gone can still be applied.
    const auto takeLevel = [kind = GetKind(), upgrade = Upgrade()](const Response& response) {
        SoundManager::PlaySFX(SFXType::ef_popup_stage_clear);
        const Json& account = response.Payload()["player_account_info"];
        // A success may come without account data; then the level and the dia stay as they were.
        if (account.IsNull()) {
            return;
        }
        *PlayerInfo().*upgrade.level = account[upgrade.levelName].AsInt();
        PlayerInfo()->dia = account["dia"].AsInt();
        // Runs after the account is written, so that a refresh reading the level from there finds
        // the new one.
        if (kind.applyToFight != nullptr) {
            kind.applyToFight();
        }
        Ui::Events().wealthRefreshWanted();
        MainQuestManager::Check(kind.goal);
        SimpleNoti::Show("업그레이드 성공 !");
    };
    // Awaited before the request is made, so the upgrade goes out behind the play events.
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("sub_level_up")
        .SetParams({{"sub_type", Upgrade().id}})
        .SetOnSucceedEvenBare(takeLevel)
        .CoCall();
}

/// The damage of every hero but the main one.
class IngameColleagueUpgradeUIInfo : public IngameUpgradeUIInfo {
    COMPONENT(IngameColleagueUpgradeUIInfo, IngameUpgradeUIInfo);

    Kind GetKind() const override { return {"colleague_attack", "COLLEAGUE_ATTACK_LEVEL"}; }

    std::string EffectText(const FeverRizuruData& row, int level) const override {
        return Format("{0} +{1:F2}%", ToText(row.name_text_id),
                      CommonUtil::GetGrowthValuePer(row.status_a_val, row.status_a_growth, level, 1));
    }
};

DESCRIBE(IngameColleagueUpgradeUIInfo) {}

/// The length and the power of a fever.
class IngameFeverUpgradeUIInfo : public IngameUpgradeUIInfo {
    COMPONENT(IngameFeverUpgradeUIInfo, IngameUpgradeUIInfo);

    Kind GetKind() const override { return {"fever", "FEVER_LEVEL", RefreshFever}; }

    // Static because Kind holds a plain function pointer, which cannot carry a card. With no fever
    // manager alive there is nothing to refresh.
    static void RefreshFever() {
        if (FeverManager::instance) {
            FeverManager::instance->Refresh();
        }
    }

    std::string EffectText(const FeverRizuruData& row, int level) const override {
        // Formatted to two decimals beforehand, because the number goes into the placeholder of
        // the "text_sec" text, which then becomes one part of the whole line.
        const std::string seconds = ToString(GetGrowthValue(row.status_a_val, row.status_a_growth, level, 1), "F2");
        return Format("{0} {1}, {2} +{3:F2}%", ToText(row.status_a_name), Format(ToText("text_sec"), seconds),
                      ToText(row.status_b_name), GetGrowthValue(row.status_b_val, row.status_b_growth, level, 1));
    }
};

DESCRIBE(IngameFeverUpgradeUIInfo) {}

/// The main hero's attacks a second.
class IngameRiZuruSpeedUpgradeUIInfo : public IngameUpgradeUIInfo {
    COMPONENT(IngameRiZuruSpeedUpgradeUIInfo, IngameUpgradeUIInfo);

    Kind GetKind() const override { return {"RiZuru_attack_speed", "BATTLE_SPEED_LEVEL", RefreshMainHero}; }

    static void RefreshMainHero() {
        // The popup may be open where no team exists; the new level is in the account all the
        // same.
        if (CharacterManager::instance) {
            CharacterManager::instance->mainCharacterInfo->RefreshCharacterStat();
        }
    }

    std::string EffectText(const FeverRizuruData& row, int level) const override {
        return Format("{0} {1:F2}", ToText(row.name_text_id),
                      GetGrowthValue(row.status_a_val, row.status_a_growth, level, 1));
    }
};

DESCRIBE(IngameRiZuruSpeedUpgradeUIInfo) {}

/// Full gauges at every boss; it shows no level.
class IngameFullChargeUpgradeUIInfo : public IngameUpgradeUIInfo {
    COMPONENT(IngameFullChargeUpgradeUIInfo, IngameUpgradeUIInfo);

    Kind GetKind() const override { return {"full_charge"}; }

    // Leaves the level out, but the button still follows it in RefreshUI and disappears once
    // max_lv is reached.
    void DrawTexts(const FeverRizuruData& row, int) override {
        titleText->SetText(TitleOf(row, "영구 효과"));
        descText->SetText(ToText(row.desc_text_id));
    }
};

DESCRIBE(IngameFullChargeUpgradeUIInfo) {}

}  // namespace asteron

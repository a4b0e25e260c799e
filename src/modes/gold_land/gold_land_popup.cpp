/*
 * Runs the gold land lobby, from the server's packet to the departure into the fight. Init takes
 * tickets and buff groups from the packet, lets StageLoader choose a level and fills the team;
 * after that, arrows, team changes and purchases alter the shared state and call Refresh, which
 * redraws the lobby from it. Buff rows are judged before the gold preview, since the preview reads
 * their result. A start saves the team first, and on success hands the level and the active group
 * to GoldLandManager's static fields before the scene opens.
 */
#include "modes/gold_land/gold_land_popup.h"

#include "app/game/game_manager.h"
#include "app/guides/guide_ui.h"
#include "base/format.h"
#include "base/prefs.h"
#include "core/rules/gold_land_buffs.h"
#include "core/rules/short_text.h"
#include "core/rules/stage_number.h"
#include "core/schema/json_convert.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/battle.h"
#include "core/schema/rows/general.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/modes.h"
#include "core/store/net_data_util.h"
#include "core/store/rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/cards/team_setting_character_view.h"
#include "heroes/team/team_requests.h"
#include "modes/gold_land/gold_land_buff_item_ui.h"
#include "modes/gold_land/gold_land_manager.h"
#include "modes/solo/solo_mode_controller.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"
#include "stage/boss/stage_boss_ui_info.h"
#include "ui/atlas_container.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/notices/notice_manager.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/common_currency_group.h"

namespace asteron {
namespace {

// Stands for "nothing stored yet" when the saved level is read; it is never written as a level
// here.
constexpr const char* kNoLevel = "-1";
constexpr const char* kFirstLevel = "1";
constexpr const char* kKeySuffix = "_GoldLand_Stage";
// Both arrows share this one routine name, so pressing one replaces the stepping of the other, and
// releasing either stops it.
constexpr const char* kHeldArrow = "CoStepStage";
constexpr float kStepSeconds = 0.12f;
constexpr int kTeamSize = 3;
/// The party of a preset has five places; the gold land fills three.
constexpr int kPartySize = 5;
constexpr int kUnlockStageBase = 100000;

// What holds while the server sends no such setting.
constexpr int kDefaultTicketMaxCount = 6;
constexpr int kDefaultBaseTicketCount = 3;
constexpr int kDefaultMaxChargeCount = 3;
constexpr int kDefaultTicketChargeCost = 500;

/// A setting that the server may leave out, or send without a value.
int SettingOr(std::string_view id, int fallback) {
    const Row<GlobalSettingData> setting = FindRow<GlobalSettingData>(id);
    // The empty check comes before ParseInt, so a row without a value counts the same as no row.
    return setting && !setting->value.empty() ? ParseInt(setting->value) : fallback;
}

int TicketMaxCount() {
    return SettingOr("gold_land_take_max_ticket", kDefaultTicketMaxCount);
}

int BaseTicketCount() {
    return SettingOr("gold_land_ticket_count", kDefaultBaseTicketCount);
}

int MaxChargeCount() {
    return SettingOr("gold_land_ticket_charge_count", kDefaultMaxChargeCount);
}

int TicketChargeCostValue() {
    return SettingOr("gold_land_add_ticket_price", kDefaultTicketChargeCost);
}

void Alert(const std::string& text) {
    SoundManager::PlaySFX(SFXType::ef_upgrade_alert);
    SimpleNoti::Show(text);
}

/// The server decides the price and the tickets; the account takes its three values as they come. Without the account
/// they stay as they were, and the toast still tells what was bought.
void ApplyTicketCharge(const Response& response) {
    const Json& answer = response.Payload();
    if (const Json& account = answer["player_account_info"]; account.IsObject()) {
        PlayerInfo()->dungeon_ticket = account["dungeon_ticket"].AsInt();
        PlayerInfo()->dungeon_charge_count = account["dungeon_charge_count"].AsInt();
        PlayerInfo()->dia = account["dia"].AsInt();
    }
    for (const Json& reward : answer["rewards"].Items()) {
        // A toast appears for a ticket entry; rewards of another kind in the answer show none.
        if (reward["reward_value"].AsString() == "dungeon_ticket") {
            SimpleNoti::Show(Format("티켓 {0}장 구매 성공 !", reward["reward_amount"].AsInt()));
        }
    }
}

}  // namespace

DESCRIBE(GoldLandPopup) {
    FIELDS(scroll, characterViewList, buffItemUIList, commonCurrencyGroup, label_Stage_Lock, label_Stage_UnLock,
           label_UnLock_Desc, label_GoldValue, playerRemainTicketText, ticketChargeInfoText, ticketChargeCostText,
           inGameStartButton, chargeButton, enemyUIInfo, enemyNameText, enemyAttributeImage);
    HANDLERS(OnTicketChargeClick, OnInGameStartClick, OnDownPrevStage, OnUpPrevStage, OnDownNextStage, OnUpNextStage);
}

// The key is built from playerID, which works because playerID is declared before key and so is
// initialised first. A pid of "77" gives "77_GoldLand_Stage", which keeps the levels of different
// accounts on one device apart.
GoldLandPopup::StageLoader::StageLoader() : playerID(PlayerInfo()->pid), key(playerID + kKeySuffix) {}

void GoldLandPopup::StageLoader::ChooseOpeningLevel() {
    const int playable = ParseInt(PlayerInfo()->playable_stage);
    Row<GoldLandInfoData> latest;
    for (const Row<GoldLandInfoData>& level : AllRows<GoldLandInfoData>()) {
        const int unlock = ParseInt(level->unlock_stage);
        // Picks the highest unlock stage already reached, and on a tie the later row. With
        // playable 150 and unlock stages 50, 100 and 200, the level with 100 is taken.
        if (unlock <= playable && (!latest || unlock >= ParseInt(latest->unlock_stage))) {
            latest = level;
        }
    }
    // A stored level wins over the reached one and is not checked against the table, so Data() can
    // still come back null afterwards.
    std::string stored = Prefs::GetString(key, kNoLevel);
    if (stored == kNoLevel) {
        stored = latest ? latest->id : kFirstLevel;
    }
    stageLvBeforeSave = stageLv = stored;
    Prefs::SetString(key, stored);
}

// Writes nothing when the level is already the stored one. The level shown is left alone, so the
// caller passes stageLvBeforeSave to store what the player sees.
void GoldLandPopup::StageLoader::Save(const std::string& level) {
    if (level != stageLv) {
        stageLv = level;
        Prefs::SetString(key, level);
    }
}

Row<GoldLandInfoData> GoldLandPopup::StageLoader::Data() const {
    return FindRow<GoldLandInfoData>(stageLvBeforeSave);
}

// Reaching exactly the unlock stage opens the level. A level without a row counts as not locked,
// so a caller that needs the row must test Data() as well, as OnInGameStartClick does.
bool GoldLandPopup::StageLoader::IsLock() const {
    const Row<GoldLandInfoData> data = Data();
    return data && ParseInt(PlayerInfo()->playable_stage) < ParseInt(data->unlock_stage);
}

int GoldLandPopup::StageLoader::StageLvToInt() const {
    return ParseInt(stageLv);
}

int GoldLandPopup::StageLoader::StageLvBeforeSaveToInt() const {
    return ParseInt(stageLvBeforeSave);
}

// The popup is returned even when Init has failed and already called Close on it, so a non-null
// result does not mean that the lobby is open.
Ref<GoldLandPopup> GoldLandPopup::Open(const Json& packet) {
    const auto popup = PopupContainer::CreatePopup<GoldLandPopup>();
    if (popup->Init(packet)) {
        popup->Refresh();
    }
    return popup;
}

bool GoldLandPopup::Init(const Json& packet) {
    if (!Setting(packet)) {
        Close();
        return false;
    }
    // The loader exists before the team is set up because a team change calls Refresh, which draws
    // nothing until it finds a level. InitHeroList also precedes InitPreset, which fills the
    // picker it prepares.
    stageLoader = std::make_unique<StageLoader>();
    stageLoader->ChooseOpeningLevel();
    commonCurrencyGroup->Init({"gold", "dia"});
    InitHeroList();
    InitPreset();
    Refresh();
    GuideUI::Open(Guide::Type::GoldLand);
    return true;
}

// Only a null packet fails. The account and the groups are optional: without them the ticket
// counts and buffList keep their values, and an empty today_group does not clear the list.
bool GoldLandPopup::Setting(const Json& packet) {
    if (packet.IsNull()) {
        return false;
    }
    if (const Json& account = packet["player_account_info"]; account.IsObject()) {
        PlayerInfo()->dungeon_ticket = account["dungeon_ticket"].AsInt();
        PlayerInfo()->dungeon_charge_count = account["dungeon_charge_count"].AsInt();
    }
    if (const Json& today = packet["today_group"]; today.IsArray() && today.Size() > 0) {
        buffList = FromJson<std::vector<S::PlayerGoldLandStruct>>(today);
    }
    return true;
}

void GoldLandPopup::Refresh() {
    const Row<GoldLandInfoData> info = stageLoader ? stageLoader->Data() : nullptr;
    if (!info) {
        return;
    }
    const bool isLock = stageLoader->IsLock();
    const std::string title = "골드섬 Lv." + info->id;
    label_Stage_Lock->SetActive(isLock);
    label_Stage_UnLock->SetActive(!isLock);
    label_Stage_Lock->SetText(title);
    label_Stage_UnLock->SetText(title);
    // Takes the fixed base off the unlock stage for display: an unlock_stage of 100250 reads as
    // stage 250.
    label_UnLock_Desc->SetText(Format("{0}스테이지", ParseInt(info->unlock_stage) - kUnlockStageBase));
    RefreshEnemy(*info);
    teamPicker.Redraw();
    // Must come before PreviewGold, which asks ActiveGroup for the row that this call marks
    // active. In the other order the label would show the gold of the previous team.
    RefreshBuffs();
    label_GoldValue->SetText(ExtensionContainer::ToShortString(PreviewGold()) + " 획득 가능");
    RefreshTickets();
}

void GoldLandPopup::RefreshEnemy(const GoldLandInfoData& info) {
    if (const Row<EnemyData> enemy = FindRow<EnemyData>(info.enemy_id)) {
        enemyUIInfo->Init(enemy);
        enemyAttributeImage->SetSprite(
            AtlasContainer::GetSprite(E::AtlasType::UI, "attribute_icon_" + enemy->attribute));
        enemyNameText->SetText(ToText(enemy->name_text_id));
    }
}

// Lets at most one row win, the first that the team meets in full. If rows 1 and 2 of 0 to 2 are
// both met, row 1 becomes active and row 2 is refreshed with isSkip, which leaves it inactive.
void GoldLandPopup::RefreshBuffs() {
    if (buffList.empty()) {
        return;
    }
    const std::vector<Row<PlayerCharacterData>> team = Team();
    bool isTaken = false;
    for (size_t row = 0; row < buffItemUIList.size(); ++row) {
        GoldLandBuffItemUI& item = *buffItemUIList[row];
        // This is the row's visibility, not its isActive field, which tells whether its buff
        // applies. Rows beyond the day's groups are hidden and not refreshed, and ActiveGroup does
        // not look at them.
        item.SetActive(row < buffList.size());
        if (row < buffList.size()) {
            item.Refresh(buffList[row], &team, isTaken);
            isTaken = isTaken || item.isActive;
        }
    }
}

// Judges nothing itself: it returns what the last RefreshBuffs left in the rows, so a changed team
// counts only after a refresh.
S::PlayerGoldLandStruct GoldLandPopup::ActiveGroup() const {
    for (size_t row = 0; row < buffItemUIList.size() && row < buffList.size(); ++row) {
        if (buffItemUIList[row]->isActive) {
            return buffItemUIList[row]->dataStruct;
        }
    }
    return GoldLand::BaseGroup();
}

BigInteger GoldLandPopup::PreviewGold() const {
    const Row<GoldLandInfoData> info = stageLoader ? stageLoader->Data() : nullptr;
    if (!info) {
        return {};
    }
    const S::PlayerGoldLandStruct group = ActiveGroup();
    // The base group is recognised by its Key; with it the level's base gold is returned untouched
    // instead of going through Reward.
    const bool hasGroup = group.Key != GoldLand::BaseGroup().Key;
    return hasGroup ? GoldLand::Reward(info->base_reward_gold, group.GoldIncreasePerValue()) : info->base_reward_gold;
}

void GoldLandPopup::RefreshTickets() {
    const int tickets = PlayerInfo()->dungeon_ticket;
    const int charges = PlayerInfo()->dungeon_charge_count;
    chargeButton->SetInteractable(charges < MaxChargeCount());
    // The loader is used without a check because Refresh returns early when there is none; another
    // caller would have to ensure the same.
    inGameStartButton->SetInteractable(tickets >= 1 && !stageLoader->IsLock());
    // The second number is the base count, not the limit for holding tickets. With the defaults,
    // five tickets read "5/3", and one more can still be bought because the limit is 6.
    playerRemainTicketText->SetText(Format("{0}/{1}", tickets, BaseTicketCount()));
    ticketChargeInfoText->SetText(
        Format("하루 최대 {0}장 구매 가능 ({1}/{2})", MaxChargeCount(), MaxChargeCount() - charges, MaxChargeCount()));
    ticketChargeCostText->SetText(std::to_string(TicketChargeCostValue()));
}

void GoldLandPopup::OnDownPrevStage() {
    RestartRoutine(kHeldArrow, CoStepStage(-1));
}

void GoldLandPopup::OnUpPrevStage() {
    StopRoutine(kHeldArrow);
}

void GoldLandPopup::OnDownNextStage() {
    RestartRoutine(kHeldArrow, CoStepStage(1));
}

void GoldLandPopup::OnUpNextStage() {
    StopRoutine(kHeldArrow);
}

/// Browsing shows locked levels too, and stores nothing.
Routine GoldLandPopup::CoStepStage(int direction) {
    // The step comes before the wait, so a short tap still moves one level, while holding the
    // arrow repeats it every 0.12 seconds until the release stops the routine or the levels run
    // out.
    while (true) {
        SoundManager::PlaySFX(SFXType::ef_btn_01);
        // Relies on level ids being consecutive numbers: going back from "1" looks for "0", finds
        // no row and ends, and a gap in the ids would end the browsing in the same way.
        const std::string next = std::to_string(stageLoader->StageLvBeforeSaveToInt() + direction);
        if (!FindRow<GoldLandInfoData>(next)) {
            co_return;
        }
        stageLoader->stageLvBeforeSave = next;
        Refresh();
        co_await Seconds(kStepSeconds);
    }
}

void GoldLandPopup::OnTicketChargeClick() {
    const Row<PlayerInfoData> account = PlayerInfo();
    // The checks run in a fixed order and the first that fails gives the message: tickets held,
    // then the day's purchases, then the price. Holding 6 tickets with the default limit therefore
    // reports the limit even when dia is short too.
    if (account->dungeon_ticket >= TicketMaxCount()) {
        Alert(Format("최대 {0}개 보유 가능합니다. 티켓을 소모해주세요.", TicketMaxCount()));
    } else if (account->dungeon_charge_count >= MaxChargeCount()) {
        Alert("일일 충전 가능한 횟수가 부족합니다.");
    } else if (account->dia < TicketChargeCostValue()) {
        Alert("재화가 부족합니다.");
    } else {
        SoundManager::PlaySFX(SFXType::ef_popup_stage_clear);
        StartRoutine(CoTicketCharge());
    }
}

Routine GoldLandPopup::CoTicketCharge() {
    co_await FlushPlayEvents();
    // ApplyTicketCharge writes the account values that the other two handlers display. The wealth
    // display does not depend on this popup, but the redraw does, so that one is wrapped in
    // WhileAlive.
    co_await NetConnection::NewRequest("charge_gold_dungeon_ticket")
        .SetOnObject(ApplyTicketCharge)
        .SetOnSucceed([](const Response&) { GameManager::RefreshWealth(); })
        .SetOnSucceed(WhileAlive([this](const Response&) { Refresh(); }))
        .CoCall();
}

void GoldLandPopup::OnInGameStartClick() {
    // A stored level that the tables no longer have starts nothing either.
    if (!stageLoader || !stageLoader->Data() || stageLoader->IsLock()) {
        return;
    }
    const int heroes = static_cast<int>(Team().size());
    // Two heroes in the slots ask for one more; the server is not contacted until all three places
    // are filled.
    if (heroes < kTeamSize) {
        return Alert(Format("{0}명을 더 보충하세요 !!", kTeamSize - heroes));
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    StartRoutine(CoMoveGoldLand());
}

/// However the start fails, the main battle runs on.
Routine GoldLandPopup::CoMoveGoldLand() {
    ModeDeparture departure;
    co_await FlushPlayEvents(/*isDroneCheck=*/false);
    // Has to happen before PartyOf reads the slots, or the saved party would keep the order in
    // which the player placed the heroes.
    PutMainHeroFirst();
    std::vector<std::string> party = PartyOf(characterViewList);
    // Pads the three heroes with empty ids up to the five places a preset has.
    party.resize(kPartySize);
    // Shared between this routine and the success handler, so the handler still writes to a live
    // flag if the routine is destroyed while the request is under way.
    const auto isSaved = std::make_shared<bool>(false);
    // A success of "set_player_party" is the saved team, whatever its answer holds: the store takes the row when it
    // comes.
    co_await NewSetPartyRequest(GOLDLAND_PRESET_NUM, party)
        .SetOnSucceedEvenBare([isSaved](const Response&) { *isSaved = true; })
        .CoCall();
    // Without a saved team nothing else changes: the stored level and the manager's static fields
    // keep their values, and the scene is not entered.
    if (!*isSaved) {
        co_return;
    }
    // Save moves the shown level into stageLv, which the next line reads; swapped, the fight would
    // open on the previously stored level. Both static fields must be set before EnterScene,
    // because the manager looks up its level row when the scene wakes.
    stageLoader->Save(stageLoader->stageLvBeforeSave);
    GoldLandManager::SetCurrentGoldLandId(stageLoader->stageLv);
    GoldLandManager::SetCurrentGoldLandStruct(ActiveGroup());
    departure.EnterScene("GoldLand");
}

// Tickets can change while the lobby is open, so the two notices are refreshed once it closes.
void GoldLandPopup::Close() {
    BasePopup::Close();
    commonCurrencyGroup->CloseCurrencyGroup();
    NoticeManager::Refresh(NType::GoldLand_);
    NoticeManager::Refresh(NType::Dungeon_);
}

}  // namespace asteron

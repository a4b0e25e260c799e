/*
 * Runs the page where the player picks a dungeon stage, puts heroes into the team slots and starts
 * the run. The slots themselves hold the team while it is edited, and the hero cards and arrows
 * are redrawn from them by Refresh after each change. A start first passes through Obstacle, which
 * compares the choice with the event model, and then CoMoveCollectEvent saves the team and enters
 * the scene. The selected stage is kept in `selectDungeon`, which the rows, the check and the
 * departure share.
 */
#include "story_pvp/collect_event/dungeon_tab_view.h"

#include <algorithm>

#include "base/format.h"
#include "core/rules/final_stats.h"
#include "core/rules/hero_family.h"
#include "core/rules/short_text.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/cards/rect_character_view.h"
#include "heroes/cards/team_setting_character_view.h"
#include "heroes/team/team_requests.h"
#include "net/sync/ingame_net_manager.h"
#include "shop/gacha/odds/random_box_prob_popup.h"
#include "story_pvp/collect_event/collect_event_manager.h"
#include "story_pvp/collect_event/dungeon_item_ui.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/pools/optimize_pool.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

using CollectEvent::DataManager;

/// The slots of the front row are drawn over those of the back row.
constexpr int kSlotsBackToFront[] = {0, 2, 4, 1, 3};

}  // namespace

DESCRIBE(CollectEventDungeonTabView) {
    FIELDS(scroll, characterViewList, goPrefab, goRoot, scrollRect, sprite_EventIcon_Large, sprite_EventIcon_Small,
           label_DungeonSkillDesc, label_DungeonNeedMoneyDesc, label_NeedCoinCountForPlay, label_PlayCount);
    HANDLERS(OnInGameStartClick);
}

// The order matters: InitPreset fills the slots that Refresh reads for the cards and arrows, and
// Refresh builds the stage rows among which OnAutoSelect chooses.
void CollectEventDungeonTabView::Init() {
    ListHeroes();
    InitPreset();
    Refresh();
    SetStatic();
    OnAutoSelect();
}

void CollectEventDungeonTabView::SetStatic() {
    CollectEventPage::SetStatic(CollectEventPopup::TabType::Dugeon, &CollectEventInfoData::event_name_long_text);
    if (const auto event = DataManager::collectEventInfoData()) {
        sprite_EventIcon_Large->SetSprite(CommonUtil::GetSprite(event->icon_banner_name, E::AtlasType::ShopUI));
        sprite_EventIcon_Small->SetSprite(CommonUtil::GetSprite(event->icon_name, E::AtlasType::ShopUI));
    }
    const float chargeSpeed = NetDataUtil::GetGlobalSettingFloat("collect_event_skill_charge_speed_multiply");
    label_DungeonSkillDesc->SetText(Format(ToText("text_dungeon_skill_desc"), chargeSpeed));
    label_DungeonNeedMoneyDesc->SetText(ToText("text_dungeon_money_desc"));
}

void CollectEventDungeonTabView::Refresh() {
    const DataManager& model = DataManager::Instance();
    SetDungeonItemUIs();
    label_NeedCoinCountForPlay->SetText(Format("{0}개 소모", model.GetNeedEventCoinCount()));
    if (const auto event = DataManager::collectEventInfoData()) {
        const int priceCount = static_cast<int>(event->event_dungeon_play_need_count.size());
        // The count shown stops at the number of prices: with 3 prices, a fifth play still reads
        // 3.
        label_PlayCount->SetText(ToString(std::clamp(model.playCount(), 0, priceCount)));
    }
    RefreshSlots();
    // Each card's refresh handler, set in SetCell, looks its hero up in the slots again, so the
    // cards follow a change of team without the list being rebuilt.
    for (const Ref<RectCharacterView>& card : scroll->Cells<RectCharacterView>()) {
        card->OnRefresh();
    }
}

void CollectEventDungeonTabView::SetDungeonItemUIs() {
    if (!goPool) {
        goPool = OptimizePool::MakeOptimizePool(node, goPrefab);
    }
    // The old rows leave the root and the list before new ones are added; otherwise each refresh
    // would show the stages once more.
    goPool->Remove(goRoot);
    dungeonItemUIs.clear();
    auto dungeons = AllRows<CollectEventDungeonInfoData>();
    std::ranges::stable_sort(dungeons, {}, &CollectEventDungeonInfoData::priority);
    for (const Dungeon& dungeon : dungeons) {
        if (const auto row = goPool->AddChild<CollectEventDungeonItemUI>(goRoot)) {
            row->onNoti = OnNoti;
            row->onSelect = WhileAlive(&CollectEventDungeonTabView::OnSelect);
            // The callbacks are in place before the row is filled, and passing the current choice
            // keeps the selection across a refresh.
            row->Apply(dungeon, dungeon == selectDungeon);
            dungeonItemUIs.push_back(row);
        }
    }
    scrollRect->ScrollToStart();
}

void CollectEventDungeonTabView::OnSelect(const Dungeon& dungeon) {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // Ids are compared, and choosing the same stage again ends here, after the click sound but
    // before the rows are redrawn.
    if (selectDungeon && selectDungeon->id == dungeon->id) {
        return;
    }
    selectDungeon = dungeon;
    for (const Ref<CollectEventDungeonItemUI>& row : dungeonItemUIs) {
        row->OnSelect(row->dungeonInfoData == selectDungeon);
    }
}

// The highest open stage, or the first while all are locked.
void CollectEventDungeonTabView::OnAutoSelect() {
    Dungeon best;
    for (const Ref<CollectEventDungeonItemUI>& row : dungeonItemUIs) {
        // The first row is taken even if locked, and later only an open row of higher priority
        // replaces it. With priorities 1, 2 and 3 of which 3 is locked, the result is 2; with all
        // locked it stays 1.
        if (!best || (!row->isLock && best->priority < row->dungeonInfoData->priority)) {
            best = row->dungeonInfoData;
        }
    }
    if (best) {
        OnSelect(best);
    }
}

void CollectEventDungeonTabView::OnNoti(const Dungeon& dungeon) {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    RandomBoxProbPopup::Open(dungeon);
}

void CollectEventDungeonTabView::ListHeroes() {
    dataSetList.clear();
    for (const Hero& hero : AllRows<PlayerCharacterData>()) {
        dataSetList.push_back({hero, CommonUtil::GetCharacterData(hero), CommonUtil::GetFinalPower(hero)});
    }
    // The pair is sorted in descending order, so family comes before power: a hero of the main
    // family with power 50 stands ahead of another with 900. Within each group the stronger comes
    // first, and equals keep their stored order.
    std::ranges::stable_sort(dataSetList, std::greater(), [](const DataSet& card) {
        return std::pair(IsOfFamily(card.characterData->anim_controller_name, kMainHeroFamily), card.power);
    });
    scroll->Show<RectCharacterView>(dataSetList.size(),
                                    [this](RectCharacterView& card, int index) { SetCell(card, index); });
}

void CollectEventDungeonTabView::SetCell(RectCharacterView& card, int index) {
    const DataSet& entry = dataSetList.at(index);
    // The handlers below capture this copy of the row, not `entry`, which refers into
    // `dataSetList` and would dangle once ListHeroes rebuilds it.
    const Hero hero = entry.playerCharacterData;
    card.SetHero(entry.characterData, hero->level)
        .SetActiveChipUpgradeOn(false)
        .SetTextChip({})
        .SetActivePower(true)
        .SetTextPower(ExtensionContainer::ToShortString(entry.power))
        .SetOnClick([this, hero] { ToggleHero(hero); })
        .SetOnRefresh([this, hero, view = Ref<RectCharacterView>(&card)] {
            // The arrow marks a hero who is in no slot yet.
            view->SetActiveToolTip(false).SetActiveArrow(!SlotOf(hero)).SetMaskAbleArrow(true);
        })
        .OnRefresh();
}

// The leader of the first stage team leads here too, and cannot be taken out.
void CollectEventDungeonTabView::InitPreset() {
    const auto stageTeam = FindTeamPreset(0);
    const Hero leader = stageTeam ? FindRow<PlayerCharacterData>(stageTeam->char_1) : nullptr;
    // Without a leader the slots are left untouched, and the saved event team is not read either.
    if (!leader) {
        return;
    }
    characterViewList.front()->SetIndex(0).SetHero(leader).SetActiveUnselectButton(false);

    const auto eventTeam = FindTeamPreset(EVENT_COLLECT_PRESET_NUM);
    for (int index = 1; index < std::ssize(characterViewList); ++index) {
        const Ref<TeamSettingCharacterView> slot = characterViewList[index];
        // `index` counts from 0 and `Char` from 1, so slot 1 takes the second hero of the saved
        // team. The first is skipped because slot 0 belongs to the leader.
        const Hero hero = eventTeam ? FindRow<PlayerCharacterData>(eventTeam->Char(index + 1)) : nullptr;
        // A saved member who has since become the leader is dropped here, which leaves the slot
        // empty instead of placing the same hero twice.
        slot->SetIndex(index).SetHero(hero != leader ? hero : nullptr).SetOnUnselect([this, slot] {
            slot->SetHero(nullptr);
            Refresh();
        });
    }
}

// A hero in a slot is taken out, except the leader in the front one; a hero outside goes to the
// first free slot. With no free slot the team stays as it is.
void CollectEventDungeonTabView::ToggleHero(const Hero& hero) {
    if (const auto slot = SlotOf(hero)) {
        if (slot != characterViewList.front()) {
            slot->SetHero(nullptr);
        }
    } else if (const auto freeSlot = FirstFreeSlot()) {
        freeSlot->SetHero(hero);
    }
    Refresh();
}

void CollectEventDungeonTabView::RefreshSlots() {
    const auto next = FirstFreeSlot();
    for (const int index : kSlotsBackToFront) {
        const Ref<TeamSettingCharacterView> slot = characterViewList.at(index);
        // Each slot in turn becomes the last sibling, so later ones are drawn on top and the final
        // order is 0, 2, 4, 1, 3. At most one slot gets the arrow: the one the next hero will
        // fill.
        slot->SetActiveArrowObj(slot == next).node->SetAsLastSibling();
    }
}

Ref<TeamSettingCharacterView> CollectEventDungeonTabView::SlotOf(const Hero& hero) const {
    const auto slot = std::ranges::find_if(characterViewList, [&](const auto& view) {
        return view->playerCharacterData && view->playerCharacterData->id == hero->id;
    });
    return slot != characterViewList.end() ? *slot : nullptr;
}

Ref<TeamSettingCharacterView> CollectEventDungeonTabView::FirstFreeSlot() const {
    // The search follows the slot order, not the drawing order, so the lowest free index wins.
    const auto slot = std::ranges::find_if(characterViewList, [](const auto& view) { return view->IsFree(); });
    return slot != characterViewList.end() ? *slot : nullptr;
}

std::string CollectEventDungeonTabView::Obstacle() const {
    const DataManager& model = DataManager::Instance();
    const auto isTaken = [](const auto& slot) { return static_cast<bool>(slot->playerCharacterData); };
    // This check has to come first, since the clears check below reads `selectDungeon`. When
    // several obstacles hold, the player is told of the first.
    if (!selectDungeon) {
        return "text_select_dungeon_desc";
    }
    // The leader counts too: with a limit of 4, five taken slots are refused and four pass.
    if (std::ranges::count_if(characterViewList, isTaken) > PlayerInfo()->max_battle_character_count) {
        return "text_add_slot_noti_desc";
    }
    if (model.stackPlayCount() < selectDungeon->need_play_count) {
        return "text_not_enough_playcount_desc";
    }
    // Coins equal to the price are enough: 20 coins pay for a play that costs 20.
    return DataManager::Coins() < model.GetNeedEventCoinCount() ? "text_not_enough_eventcoin_desc" : "";
}

void CollectEventDungeonTabView::OnInGameStartClick() {
    if (const std::string obstacle = Obstacle(); !obstacle.empty()) {
        return SimpleNoti::ShowText(obstacle);
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    RestartRoutine("CoMoveCollectEvent", CoMoveCollectEvent());
}

Routine CollectEventDungeonTabView::CoMoveCollectEvent() {
    ModeDeparture departure;
    co_await FlushPlayEvents(/*isDroneCheck=*/false);

    std::vector<std::string> party;
    for (const Ref<TeamSettingCharacterView>& slot : characterViewList) {
        // An empty slot sends an empty id, so each hero keeps the position of its slot.
        party.push_back(slot->playerCharacterData ? slot->playerCharacterData->id : "");
    }
    // The flag is shared with the response handler by value, so the handler never depends on this
    // routine's frame. It stays false unless a response object arrives.
    const auto isSaved = std::make_shared<bool>(false);
    co_await NewSetPartyRequest(EVENT_COLLECT_PRESET_NUM, party)
        .SetOnObject([isSaved](const Response&) { *isSaved = true; })
        .CoCall();
    // If the team was not saved, the player stays on the page and the manager's stage is
    // unchanged. Otherwise the stage is handed over before the scene is entered, so that it is
    // already set when the scene starts.
    if (*isSaved) {
        CollectEventManager::curDungeonInfoData = selectDungeon;
        departure.EnterScene("CollectEvent");
    }
}

}  // namespace asteron

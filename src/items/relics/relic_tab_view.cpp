/*
 * Builds the relic tab and carries a level-up from the tap to the server and back. `ShowFilter` is
 * where a newly chosen attribute takes effect: it stores the filter, repaints the buttons and
 * refills the list. A tap on a cell's level button passes through `OnLevelBtnClick` and
 * `CoLevelUp` to `TakeLevelUp`, which writes the answer into the relic and the stone counts before
 * `Adjust` redraws. The stone counters and filter buttons exist only after `Apply`; until then the
 * loops over them do nothing.
 */
#include "items/relics/relic_tab_view.h"

#include "base/strings.h"
#include "core/rules/display_texts.h"
#include "core/rules/rule_hooks.h"
#include "core/rules/wallet.h"
#include "core/schema/json_convert.h"
#include "core/store/rows.h"
#include "engine/canvas/recycling_list.h"
#include "engine/layout/describe.h"
#include "items/model/equip_manager.h"
#include "items/popup/equip_look.h"
#include "items/relics/relic_item_view.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/jobs/quest_manager.h"
#include "ui/item_icons.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"
#include "ui/ui_util.h"
#include "ui/widgets/currency_view.h"

namespace asteron {
namespace {

using FilterType = RelicTabView::FilterType;

// The order matters: `Apply` makes the counters in it and `RefreshStones` finds a counter's kind
// by the same index, so counter 1 shows fire stones.
constexpr const char* kStoneKinds[] = {"water", "fire", "nature"};
constexpr float kCounterWidth = 150;
constexpr float kCounterIconScale = 0.5f;

/// False for an answer that lacks the account beside its object.
bool TakeLevelUp(const Response& answer, RelicInfo& relic) {
    SoundManager::PlaySFX(SFXType::ef_upgrade);
    const Json& account = answer.json["player_account_info"];
    // Leaving here skips the relic, the stones and the quest progress, and the false result keeps
    // the caller from redrawing.
    if (account.IsNull()) {
        return false;
    }
    // The relic's row may be absent; the stone counts below are still taken.
    if (const Json& row = answer.Payload()["player_relic_info"]; !row.IsNull()) {
        relic.UpdatePlayerRelicDataByLvUp(FromJson<PlayerRelicData>(row));
    }
    // The counts are the ones the answer carries; the cost is not subtracted here.
    for (const auto& stone : FromJson<std::vector<PlayerStoneData>>(account["stone"])) {
        CommonUtil::SetPlayerStone(stone.stone_id, stone.count);
    }
    // The notices come last, so whoever reacts to them reads the relic and the stones as already
    // updated.
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::RELIC_LEVEL_UPGRADE, "COUNT", 1);
    Rules::Events().heroStatsChanged();
    QuestManager::Refresh();
    return true;
}

}  // namespace

/// The button of one attribute, with its dot.
class RelicFilterInfo : public Component {
    COMPONENT(RelicFilterInfo, Component);

public:
    void Apply(FilterType filter, bool isSelected) {
        // Stored before `Refresh`, which works out the name of the dot from it.
        filterType = filter;
        node->SetName(EnumName(filter));
        filterInfoText->SetText(CommonUtil::GetTextRelicType(EnumName(filter)));
        Refresh(isSelected);
    }

    void Refresh(bool isSelected) {
        filterInfoText->SetColor(Equip::LabelColor(isSelected));
        selectObj->SetActive(isSelected);
        // The dot is looked up by name, so fire needs an `NType` value called `Relic_fire`.
        // Renaming or adding a filter means keeping the two enums in step.
        Equip::DrawSeenDot(notiObj, ParseEnum<NType>("Relic_" + EnumName(filterType)), isSelected);
    }

    FilterType filterType = FilterType::water;
    std::function<void(FilterType)> onFilterInfoClick;

private:
    void OnFilterInfoClick() {
        if (onFilterInfoClick) {
            onFilterInfoClick(filterType);
        }
    }

    Ref<Text> filterInfoText;
    Ref<Node> selectObj;
    Ref<Node> notiObj;
};

DESCRIBE(RelicFilterInfo) {
    FIELDS(filterInfoText, selectObj, notiObj);
    HANDLERS(OnFilterInfoClick);
}

DESCRIBE(RelicTabView) {
    FIELDS(filterInfoPrefab, filterInfoRoot, currencyViewPrefab, currencyViewRoot, relicList, relicNormalDesc,
           relicAllDesc, relicNormalDescText, relicAllDescText);
}

void RelicTabView::Init() {
    // Wealth can change before `Apply` has made any counters; `RefreshStones` then loops over an
    // empty list.
    Listen(Ui::Events().wealthChanged, &RelicTabView::RefreshStones);
    SetTextStatic();
    curFilterType = FilterType::water;
}

void RelicTabView::Apply() {
    // This appends, so a second call would leave six counters, and `RefreshStones` would read past
    // the three entries of `kStoneKinds`.
    for (const char* kind : kStoneKinds) {
        currencyViewList.push_back(currencyViewPrefab.Instantiate<CurrencyView>(currencyViewRoot));
        currencyViewList.back()
            ->SetWidthBg(kCounterWidth)
            .SetSpriteCurrencyIcon(ItemIcon(E::ItemType::stone, CommonUtil::GetUseStoneTID(kind), E::AtlasType::UI))
            .SetNativeSizeIcon()
            .SetScaleIcon(kCounterIconScale);
    }
    RefreshStones();
    Arrangement::Rebuild(currencyViewRoot);
    // The buttons come after this, since refreshing one would count its dot as seen before the tab is ever opened.
    ShowFilter(FilterType::water);
    for (const FilterType filter : {FilterType::water, FilterType::fire, FilterType::nature, FilterType::all}) {
        const auto button = filterInfoPrefab.Instantiate<RelicFilterInfo>(filterInfoRoot);
        button->onFilterInfoClick = WhileAlive(&RelicTabView::OnFilterInfoClick);
        // `ShowFilter` has already set the current filter to water, so only the first button
        // starts out selected.
        button->Apply(filter, filter == curFilterType);
        relicFilterInfo.push_back(button);
    }
}

void RelicTabView::Enter() {
    SetActive(true);
    Refresh();
}

void RelicTabView::Refresh() {
    RefreshStones();
    ShowFilter(FilterType::water);
}

// Goes through the existing cells instead of `ShowFilter`, which would apply each relic anew and
// so put its chosen stone back to water.
void RelicTabView::Adjust() {
    RefreshFilters();
    for (const Ref<RelicItemView>& cell : relicList->Cells<RelicItemView>()) {
        cell->Adjust();
    }
    RefreshStones();
    SetActiveDesc();
}

void RelicTabView::ShowFilter(FilterType filter) {
    // Set first, because `RefreshFilters` and `SetActiveDesc` both read it.
    curFilterType = filter;
    RefreshFilters();
    const std::string attribute = EnumName(filter);
    // An attribute without an entry gives an empty list, so the list is shown with zero cells and
    // nothing is left from the previous filter.
    const bool hasRelics = EquipManager::Instance().relicDic.contains(attribute);
    const RelicInfoList relics = hasRelics ? EquipManager::GetRelicInfoList(attribute) : RelicInfoList();
    // The relics are captured by value, so the callback still has them if a cell is filled after
    // this function has returned.
    relicList->Show<RelicItemView>(relics.size(), [this, relics, filter](RelicItemView& cell, int index) {
        cell.onLevelBtnClick = WhileAlive(&RelicTabView::OnLevelBtnClick);
        cell.Apply(relics[index], filter);
    });
    SetActiveDesc();
}

void RelicTabView::RefreshFilters() {
    for (const Ref<RelicFilterInfo>& button : relicFilterInfo) {
        button->Refresh(button->filterType == curFilterType);
    }
}

void RelicTabView::RefreshStones() {
    for (size_t i = 0; i < currencyViewList.size(); ++i) {
        const int count = CommonUtil::GetPlayerStoneCount(CommonUtil::GetUseStoneTID(kStoneKinds[i]));
        currencyViewList[i]->SetTextCurrency(ToString(count, "N0"));
    }
}

void RelicTabView::SetActiveDesc() {
    // The two descriptions are exact opposites, so one of them is showing at a time.
    relicNormalDesc->SetActive(curFilterType != FilterType::all);
    relicAllDesc->SetActive(curFilterType == FilterType::all);
}

void RelicTabView::SetTextStatic() {
    relicNormalDescText->SetText(ToText("desc_relic_normal_main_01") + "\n\n" + ToText("desc_relic_normal_main_02"));
    relicAllDescText->SetText(ToText("desc_relic_all_main"));
}

void RelicTabView::OnFilterInfoClick(FilterType filter) {
    // Going on would refill the list and lose the chosen stones for no change of filter.
    if (filter == curFilterType) {
        Log::Info("이미 같은 필터에여 멈춰 !!");
        return;
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    ShowFilter(filter);
}

// The cell already shows what is lacking, so a refused tap says nothing.
void RelicTabView::OnLevelBtnClick(const Row<RelicInfo>& relicInfo, const std::string& stoneType) {
    // The loading check keeps a second tap from sending another request while one is shown as
    // running. `CanLevelUp` is asked with the stone the cell passed in, the same one that is paid
    // below.
    if (NetConnection::IsLoadingShown() || !relicInfo->CanLevelUp(stoneType)) {
        return;
    }
    const Json cost = Json::Object({{"item_type", "stone"},
                                    {"item_value", ParseInt(relicInfo->StoneTID(stoneType))},
                                    {"item_amount", relicInfo->StoneCost().ToInt()}});
    // The cost is fixed at the tap, so what happens while the routine waits does not alter it.
    StartRoutine(CoLevelUp(relicInfo, Json::Array({cost})));
}

// Both parameters are taken by value: the coroutine outlives the call that starts it, and
// references could dangle after the first `co_await`.
Routine RelicTabView::CoLevelUp(Row<RelicInfo> relicInfo, Json costs) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("relic_level_up")
        .SetParams({{"relic_id", relicInfo->RelicUID()}, {"cost_infos", costs}})
        .SetOnObject([tab = Ref<RelicTabView>(this), relicInfo](const Response& answer) {
            // The order of the operands matters. `TakeLevelUp` runs even if the tab is gone by
            // now, so the relic and the stones are still updated; only the redraw needs the tab.
            if (TakeLevelUp(answer, *relicInfo) && tab) {
                tab->Adjust();
            }
        })
        .CoCall();
}

}  // namespace asteron

// The common tab's overview of grades, and how a tap on it brings the card list there.

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "engine/canvas/recycling_list.h"
#include "engine/screen.h"
#include "items/equipment/common_equip_tab_view.h"
#include "items/equipment/equip_grid.h"
#include "items/equipment/equip_item_view.h"

namespace asteron {
namespace {

/// How far the list's content moves for one card; the layout's card and gap add up to it.
constexpr float kMoveDist = -432.83f;

/// The share of the way that a second of fixed steps covers, for fewer cards than `kFarCards` and for more.
constexpr int kFarCards = 4;
constexpr float kNearSpeed = 6.0f;
constexpr float kFarSpeed = 2.4f;

/// How near to the middle a card must come, as a share of the screen's width.
constexpr float kTolerance = 40.0f / 1280;
/// A card near an end of the list may never reach the middle.
constexpr int kMostApproachSteps = 60;

char LetterOf(const EquipInfo& item) {
    return item.Grade()[0];
}

/// The highest letter comes first.
std::vector<EquipInfoList> GroupByLetter(const EquipInfoList& items) {
    OrderedMap<char, EquipInfoList> byLetter;
    for (const Row<EquipInfo>& item : items) {
        byLetter[LetterOf(*item)].push_back(item);
    }
    std::vector<EquipInfoList> groups = byLetter.Values();
    std::ranges::reverse(groups);
    return groups;
}

Row<EquipInfo> MiddleGrade(const EquipInfoList& items, char letter) {
    const auto found = std::ranges::find_if(items, [letter](const Row<EquipInfo>& item) {
        return item->Grade().size() == 2 && item->Grade().find(letter) != std::string::npos;
    });
    return found != items.end() ? *found : nullptr;
}

}  // namespace

void CommonEquipTabView::ShowOverview() {
    const std::vector<EquipInfoList> groups = GroupByLetter(Items());
    overviewList->Show<EquipGroupView>(groups.size(), [this, groups](EquipGroupView& row, int index) {
        row.onEquip = WhileAlive(&CommonEquipTabView::OnEquip);
        row.onEquipUnitClick = WhileAlive(&CommonEquipTabView::OnEquipUnitClick);
        row.Apply(groups[index]);
    });
}

// The list goes to the middle grade of the tapped letter, which shows all three.
void CommonEquipTabView::OnEquipUnitClick(const Row<EquipInfo>& click) {
    if (!click) {
        return;
    }
    const EquipInfoList& items = EquipManager::GetEquipInfoList(click->EquipType());
    const Row<EquipInfo> nav = MiddleGrade(items, LetterOf(*click));
    const std::vector<Ref<EquipItemView>> visible = VisibleCards();
    if (!nav || visible.empty()) {
        return;
    }
    const bool isNear = std::ranges::any_of(visible, [&](const Ref<EquipItemView>& card) {
        return std::abs(ParseInt(card->equipInfo->EquipTID()) - ParseInt(nav->EquipTID())) <= 1;
    });
    const int delta = Equip::Utility::GetIndexEquipInfo(items, *nav) -
                      Equip::Utility::GetIndexEquipInfo(items, *visible.front()->equipInfo);
    if (!isNear && std::abs(delta) < 2) {
        Focus(click);
        return;
    }
    StopNavigation();
    cardList->SetOffset(cardList->Offset());
    coNavigation = StartRoutine(isNear ? CoNavigationQuick(nav, click) : CoNavigation(delta, nav, click));
}

std::vector<Ref<EquipItemView>> CommonEquipTabView::VisibleCards() const {
    const Rect viewport = cardList->node->WorldRect();
    std::vector<Ref<EquipItemView>> cards = cardList->Cells<EquipItemView>();
    std::erase_if(cards, [&](const auto& card) { return !viewport.Contains(card->node->WorldRect().Center()); });
    return cards;
}

Routine CommonEquipTabView::CoNavigation(int delta, Row<EquipInfo> nav, Row<EquipInfo> click) {
    const float dist = kMoveDist * static_cast<float>(delta);
    const float goalValue = std::abs(dist);
    const float speed = std::abs(delta) < kFarCards ? kNearSpeed : kFarSpeed;
    for (float startValue = 0; startValue < goalValue; startValue += Time::kFixedDelta * goalValue * speed) {
        MoveList(Time::kFixedDelta * dist * speed);
        co_await NextFrame();
    }
    co_await CoApproach(nav, click, 1);
}

Routine CommonEquipTabView::CoNavigationQuick(Row<EquipInfo> nav, Row<EquipInfo> click) {
    co_await CoApproach(nav, click, 2);
}

Routine CommonEquipTabView::CoApproach(Row<EquipInfo> nav, Row<EquipInfo> click, float factor) {
    const int index = Equip::Utility::GetIndexEquipInfo(Items(), *nav);
    const float unitsPerWorld = cardList->node->Size().x / cardList->node->WorldRect().Size().x;
    const float tolerance = Screen::WorldRect().Size().x * kTolerance * unitsPerWorld;
    const float stride = Time::kFixedDelta * Screen::Size().x * factor;
    for (int step = 0; step < kMostApproachSteps; ++step) {
        // Measured from any card in view, since the wanted one may not be built yet.
        const Ref<EquipItemView> card = cardList->Cells<EquipItemView>().at(0);
        const int cardsAway = index - Equip::Utility::GetIndexEquipInfo(Items(), *card->equipInfo);
        const float gap =
            (cardList->node->WorldRect().Center().x - card->node->WorldRect().Center().x) * unitsPerWorld +
            kMoveDist * static_cast<float>(cardsAway);
        if (std::abs(gap) <= tolerance) {
            MoveList(gap);  // or the outer card of the three would be cut off
            break;
        }
        MoveList(std::copysign(std::min(stride, std::abs(gap)), gap));
        co_await NextFrame();
    }
    Focus(click);
}

void CommonEquipTabView::MoveList(float distance) {
    if (cardList->IsMoving()) {
        StopNavigation();  // the player has taken hold of the list
    } else {
        cardList->SetOffset(cardList->Offset() - distance);
    }
}

void CommonEquipTabView::Focus(const Row<EquipInfo>& item) {
    for (const Ref<EquipItemView>& card : cardList->Cells<EquipItemView>()) {
        if (card->equipInfo == item) {
            card->DOActClickEffect();
        }
    }
}

}  // namespace asteron

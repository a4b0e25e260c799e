/*
 * Shows the table of `BreakDownPower` as coloured text, in full in the popup and as the hero's own
 * row in the tool tip. Titles and values are set separately and matched by index, so the label
 * arrays must keep the table's order of rows and cells. The popup has sources in rows and stats in
 * columns; the tool tip turns this round and fills the first value column. `Open` sets the titles
 * first and then the values.
 */
#include "heroes/info/stat_power_popup.h"

#include <span>

#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/info/power_breakdown.h"
#include "ui/hero_toggles/hero_order.h"
#include "ui/popups/popup_container.h"

namespace asteron {
namespace {

constexpr Color kEnableColor = Color::Bytes(66, 255, 0);
constexpr Color kEnableFinalColor = Color::Bytes(255, 155, 0);
constexpr Color kDisEnableColor = Color::Bytes(128, 128, 128);

constexpr std::array kStats{"공격력",      "치명타 확률",   "치명타 대미지", "체력",
                            "초강타 확률", "초강타 대미지", "최종 대미지"};
constexpr std::array kSources{"기본능력치", "공용장비", "전용장비", "유물",         "버프 카드",
                              "실험실",     "코스튬",   "뱃지",     "펫 보유 효과", "합"};
constexpr std::array kToolTipSources{"기본 능력치",      "장비 추가 능력치",   "유물 추가 능력치",
                                     "버프 추가 능력치", "코스튬 추가 능력치", "최종 능력치"};

using Labels = std::span<const char* const>;

void Label(const std::vector<Ref<Text>>& headers, Labels columnNames, const std::vector<Ref<StatDetailTextInfo>>& rows,
           Labels rowNames) {
    // The shorter side sets the limit, so a layout with fewer or more cells than names is
    // accepted; surplus cells keep their text.
    for (size_t i = 0; i < std::min(headers.size(), columnNames.size()); ++i) {
        headers[i]->SetText(columnNames[i]);
    }
    for (size_t i = 0; i < std::min(rows.size(), rowNames.size()); ++i) {
        rows[i]->SetTextTitle(rowNames[i]);
    }
}

}  // namespace

DESCRIBE(StatDetailTextInfo) {
    FIELDS(statTitle, valueTexts);
}

void StatDetailTextInfo::SetTextTitle(const std::string& text) {
    statTitle->SetText(text);
    statTitle->SetColor(kDisEnableColor);
}

void StatDetailTextInfo::SetTextValue(size_t column, const std::string& text, bool isActive, bool isFinal) {
    Text& label = *valueTexts.at(column);
    label.SetText(text);
    // The final row wins over the active state, so a total of 0 is still orange, not grey.
    label.SetColor(isFinal ? kEnableFinalColor : isActive ? kEnableColor : kDisEnableColor);
}

DESCRIBE(StatPowerPopup) {
    FIELDS(headerTexts, statDetailTextInfoList);
}

Ref<StatPowerPopup> StatPowerPopup::Open(const Row<PlayerCharacterData>& pData) {
    const Ref<StatPowerPopup> popup = PopupContainer::CreatePopup<StatPowerPopup>();
    popup->SetTextStatic();
    popup->Apply(pData);
    return popup;
}

void StatPowerPopup::SetTextStatic() {
    Label(headerTexts, kStats, statDetailTextInfoList, kSources);
}

void StatPowerPopup::Apply(const Row<PlayerCharacterData>& selPlayerCharData) {
    if (!selPlayerCharData || statDetailTextInfoList.empty()) {
        return;
    }
    const auto table = BreakDownPower(selPlayerCharData, Upgrade::Utility::BattlePresetNum());
    for (size_t row = 0; row < table.size(); ++row) {
        for (size_t column = 0; const PowerCell& cell : table[row]) {
            // The last row, index 9, is the total: 9 + 1 equals the table's size of 10, so it gets
            // the final colour. `at` throws if the layout has fewer rows than the table.
            statDetailTextInfoList.at(row)->SetTextValue(column++, cell.text, cell.isActive, row + 1 == table.size());
        }
    }
}

DESCRIBE(StatPowerToolTipUI) {
    FIELDS(toolTipTitleText, headerTexts, statDetailTextInfoList);
}

void StatPowerToolTipUI::SetTextStatic() {
    toolTipTitleText->SetText("전투력 상세정보");
    Label(headerTexts, kToolTipSources, statDetailTextInfoList, kStats);
}

void StatPowerToolTipUI::Apply(const Row<PlayerCharacterData>& selPlayerCharData) {
    if (!selPlayerCharData) {
        return;
    }
    // `own` must be a copy: `front` refers into a temporary array that is gone after this
    // statement.
    const PowerRow own = BreakDownPower(selPlayerCharData, Upgrade::Utility::BattlePresetNum()).front();
    for (size_t stat = 0; stat < statDetailTextInfoList.size(); ++stat) {
        statDetailTextInfoList[stat]->SetTextValue(0, own.at(stat).text, own[stat].isActive, false);
    }
}

}  // namespace asteron

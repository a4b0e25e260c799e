/*
 * Builds a table of odds from one template line: the template itself takes the chances, and a copy
 * of it per box takes the item names. Init stores the boxes before both steps read them, and sets
 * the title background last because SetProductLine adds to its width.
 */
#include "ui/odds/common_prob_popup.h"

#include "base/format.h"
#include "engine/layout/describe.h"
#include "ui/contents_color.h"
#include "ui/node_extensions.h"
#include "ui/odds/prob_line_info.h"

namespace asteron {

DESCRIBE(CommonProbPopup) {
    FIELDS(defaultProbLineInfo, lineGroupRootRectTr, titleBgRectTr);
    PROPERTIES(titleBgWidth);
}

void CommonProbPopup::Init(Boxes boxes) {
    randomBoxGroupDic = std::move(boxes);
    SetProbLine();
    SetProductLine();
    SetWidthTitleBg(titleBgWidth);
}

void CommonProbPopup::SetProbLine() {
    defaultProbLineInfo->Init();
    defaultProbLineInfo->SetTitle("확률", ContentsColor::WHITE);
    // Without boxes there is no first entry to read, and the title stands alone.
    if (randomBoxGroupDic.empty()) {
        return;
    }
    for (const S::RandomBoxItemStruct& slot : randomBoxGroupDic.begin()->second) {
        defaultProbLineInfo->AddText(Format("{0}%", slot.prob), ContentsColor::WHITE);
    }
}

void CommonProbPopup::SetProductLine() {
    bool isFirstBox = true;
    for (const auto& [boxId, slots] : randomBoxGroupDic) {
        const auto line = defaultProbLineInfo->node->Copy(lineGroupRootRectTr)->GetComponent<ProbLineInfo>();
        // The template already holds the chances when it is copied, so the line is emptied before
        // items go in.
        line->Init();
        // An id ending in 3 gives "Lv.3"; an empty id gives a blank in place of the level.
        line->SetTitle(Format("랜덤 선물 박스 Lv.{0}", boxId.empty() ? ' ' : boxId.back()), ContentsColor::WHITE);
        for (const S::RandomBoxItemStruct& slot : slots) {
            line->AddText(slot.ItemFullName(), ContentsColor::YELLOW);
        }
        // Only the first box widens the background: from 170, five slots with cells 100 wide make
        // 670.
        if (std::exchange(isFirstBox, false)) {
            titleBgWidth += line->GetItemWidth() * static_cast<float>(slots.size());
        }
    }
}

void CommonProbPopup::SetWidthTitleBg(float value) {
    ExtensionContainer::SetWidth(titleBgRectTr, value);
}

}  // namespace asteron

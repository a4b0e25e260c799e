/*
 * Shows or hides one red dot according to the rule that the manager keeps for its kind. Active
 * joins the manager's list and draws at once, and destruction leaves that list.
 */
#include "ui/notices/notice_ui.h"

#include <algorithm>

#include "engine/layout/describe.h"
#include "ui/notices/notice_manager.h"

namespace asteron {

DESCRIBE(NoticeUI) {
    OPTIONAL_FIELDS(noticeObj);
    PROPERTIES(isInitSelf, nType, nGroupType);
    HANDLERS(Check);
}

void NoticeUI::Awake() {
    if (isInitSelf) {
        Active(nType);
    }
}

void NoticeUI::OnDestroy() {
    NoticeManager::RemoveNoticeUI(this);
}

void NoticeUI::Init() {
    NoticeManager::AddNoticeUI(this);
}

void NoticeUI::Active(NType kind) {
    nType = kind;
    Init();
    Refresh();
}

void NoticeUI::Refresh(bool isForced) {
    const auto notice = NoticeManager::GetNoti(nType);
    if (notice && isForced) {
        notice->Refresh();
    }
    // A kind without a rule gives null here, which switches the dot off.
    SetActiveNotice(notice && notice->IsValid());
}

void NoticeUI::Check(bool isForced) {
    if (isForced) {
        NoticeManager::Refresh(nType);
    }
    if (const auto notice = NoticeManager::GetNoti(nType)) {
        notice->Check();
    }
    for (const NType kind : nTypeGroupList) {
        NoticeManager::Refresh(kind);
    }
    // Comes last and unforced, so the dot shows what the rule holds after its own Check.
    Refresh();
}

void NoticeUI::AddGroupType(NType kind) {
    // Keeps a kind added twice from being refreshed twice by one Check.
    if (std::ranges::count(nTypeGroupList, kind) == 0) {
        nTypeGroupList.push_back(kind);
    }
}

void NoticeUI::SetActiveNotice(bool isActive) {
    if (noticeObj) {
        noticeObj->SetActive(isActive);
    }
}

}  // namespace asteron

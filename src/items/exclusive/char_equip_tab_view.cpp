/*
 * Ties the hero toggles, the card and the server together. Entering a hero checks off the notice
 * and puts the held row on the card; a click on the card comes back through OnUpgrade or OnLevelUp
 * and starts a routine that sends the request. The answer's rows are linked in EquipManager first,
 * and only then does Refresh enter the hero again to redraw.
 */
#include "items/exclusive/char_equip_tab_view.h"

#include "app/guides/guide_ui.h"
#include "core/rules/hero_family.h"
#include "core/rules/rule_hooks.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "engine/layout/describe.h"
#include "items/exclusive/char_equip_item_view.h"
#include "items/model/equip_manager.h"
#include "items/model/equip_utility.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/hero_toggles/char_toggle_info.h"
#include "ui/hero_toggles/common_char_toggle_group.h"
#include "ui/notices/notice_manager.h"
#include "ui/sound/sound_manager.h"
#include "ui/ui_hooks.h"

namespace asteron {
namespace {

std::shared_ptr<BaseNotice> NoticeOf(const std::string& family) {
    return NoticeManager::GetNoti(NoticeManager::CharEquipKind(family + "_"));
}

bool OnRefreshNoti(const Row<CharacterData>& hero) {
    // A hero without a notice gets no dot. The notice is refreshed first so that IsValid answers
    // for the present state.
    const auto notice = NoticeOf(FamilyOf(hero->anim_controller_name));
    if (notice) {
        notice->Refresh();
    }
    return notice && notice->IsValid();
}

bool CheckExists(const Row<CharEquipInfo>& info) {
    if (!info) {
        Equip::Log::Error("Null Pointer.. {0}", "CharEquipInfo");
    }
    return static_cast<bool>(info);
}

/// Takes the grown rows of an answer and tells the player; false when it has none.
bool TakeGrowth(const Response& answer, const std::string& toast) {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    // Linking comes before the event, so that listeners to heroStatsChanged find the new rows. An
    // empty array ends here, with neither toast nor event.
    if (!EquipManager::LinkCharEquips(answer.Payload()["player_account_info"]["character_equip"])) {
        return false;
    }
    SimpleNoti::Show(toast);
    Rules::Events().heroStatsChanged();
    return true;
}

}  // namespace

DESCRIBE(CharEquipTabView) {
    FIELDS(filterGroup, itemView);
}

void CharEquipTabView::Enter() {
    SetActive(true);
    Init();
    GuideUI::Open(Guide::Type::Equip_Char);
}

void CharEquipTabView::Exit() {
    SetActive(false);
    filterGroup->Clear();
}

void CharEquipTabView::Init() {
    itemView->onUpgrade = WhileAlive(&CharEquipTabView::OnUpgrade);
    itemView->onLevelUp = WhileAlive(&CharEquipTabView::OnLevelUp);
    filterGroup->onEnterToggleInfo = WhileAlive(&CharEquipTabView::OnEnterToggleInfo);
    filterGroup->onRefreshNoti = OnRefreshNoti;
    filterGroup->Init();
}

// Entering the hero again puts the held grade on the card. An answer may come after the player has left the tab.
void CharEquipTabView::Refresh() {
    if (node->IsActive()) {
        filterGroup->Refresh();
    }
}

void CharEquipTabView::OnEnterToggleInfo(Upgrade::CharacterType type) {
    if (const auto notice = NoticeOf(EnumName(type))) {
        notice->Check();
        filterGroup->toggleMgr.Find<CharToggleInfo>(type)->UpdateNoti();
        NoticeManager::Refresh(NType::CharEquipGroup_);
    }
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    itemView->Apply(EquipManager::GetCharEquipInfo(EnumName(type)));
}

void CharEquipTabView::OnUpgrade(const Row<CharEquipInfo>& info) {
    if (CheckExists(info)) {
        StartRoutine(CoUpgrade(info));
    }
}

void CharEquipTabView::OnLevelUp(const Row<CharEquipInfo>& info) {
    if (CheckExists(info)) {
        StartRoutine(CoLevelUp(info));
    }
}

// Takes the row by value: the routine outlives the call that started it, and a reference could
// dangle across the waits.
Routine CharEquipTabView::CoUpgrade(Row<CharEquipInfo> info) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("character_equip_upgrade")
        .SetParams({{"char_equip_id", info->UID()}})
        .SetOnSucceedEvenBare([tab = Ref<CharEquipTabView>(this), name = info->Name()](const Response& answer) {
            // TakeGrowth stands before the test of the tab, so that the rows are linked even when
            // the tab is gone; swapped, && would skip it.
            if (TakeGrowth(answer, name + " 전용 장비가 승급하였습니다!") && tab) {
                tab->Refresh();
            }
        })
        .CoCall();
}

Routine CharEquipTabView::CoLevelUp(Row<CharEquipInfo> info) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("character_equip_level_up")
        .SetParams({{"char_equip_id", info->UID()}})
        .SetOnSucceedEvenBare([tab = Ref<CharEquipTabView>(this), name = info->Name()](const Response& answer) {
            // Paid before the redraw, because DrawLevelUpButton compares the next cost with
            // equip_coin: 500 coins less 200 must read 300 by then.
            PlayerInfo()->equip_coin -= answer.Payload()["consume_equip_coin"].AsBigInteger();
            if (TakeGrowth(answer, name + " 전용 장비 훈장 레벨업!") && tab) {
                // Refresh comes before the animation because it switches on the medal, hidden at
                // level 0, and writes the new level.
                tab->Refresh();
                tab->itemView->CharEquipLevelUpDirection();
            }
            // Outside the branch, since the coins are spent whether or not the answer brought rows
            // or the tab still exists.
            Ui::Events().wealthRefreshWanted();
        })
        .CoCall();
}

}  // namespace asteron

/*
 * Controls the map popup: it fills the strip of heroes, switches between the party's panel and a
 * dispatch's, and enters the battle. Init ends by opening the party's panel. Taps in the views
 * change the party preset and come back through RefreshUI, which redraws the shown panel, the
 * strip and the wealth from the store. The go button sends that preset and resumes the stage, and
 * the scene changes when both requests have succeeded.
 */
#include "app/lobby/map_popup.h"

#include "app/lobby/lobby_manager.h"
#include "app/lobby/map_party.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "net/net_connection.h"
#include "stage/start_battle_request.h"
#include "ui/item_icons.h"
#include "ui/sound/sound_manager.h"

namespace asteron {
namespace {

// The arrays run in slot order and keep the empty slots, so entry 0 is slot 1 and both have five
// entries.
Request NewPartyRequest() {
    Json preset;
    for (int slot = 1; slot <= MapParty::kSlots; ++slot) {
        preset["party"].Add(MapParty::Preset().Char(slot));
        preset["skill"].Add(MapParty::Preset().Skill(slot));
    }
    return NetConnection::NewRequest("set_player_party")
        .SetParams({{"preset_num", MapParty::kPresetNum}, {"preset", preset}});
}

}  // namespace

DESCRIBE(MapPopup) {
    FIELDS(goldText, gemText, defaultBottomChaInfo, mapBattleTargetInfo, mapBattleParentInfo, defaultDispatchInfo,
           mapDispatchParentInfo);
    HANDLERS(OnBattleTargetClick, OnDetailCloseClick, OnBattleGoClick, OnDispatchGoClick);
}

void MapPopup::Init(int id) {
    BasePopup::Init(id);
    RefreshWealth();
    const Ref<Node> first = defaultBottomChaInfo->node;
    for (const Row<PlayerCharacterData>& hero : AllRows<PlayerCharacterData>()) {
        const Ref<Node> row = bottomChaInfoList.empty() ? first : first->Copy(first->Parent());
        bottomChaInfoList.push_back(row->GetComponent<MapBottomCharacterInfo>());
        bottomChaInfoList.back()->Init(hero->id);
    }
    mapBattleTargetInfo->Init();
    defaultDispatchInfo->Init(0);
    // Registered under the id it was given, because HideDispatch finds a target by the selected
    // id.
    dispatchInfoDic[0] = defaultDispatchInfo;
    OnBattleTargetClick();
}

void MapPopup::Close() {
    BasePopup::Close();
    LobbyManager::instance->RefreshWealth();
}

void MapPopup::OnBattleTargetClick() {
    HideDispatch();
    mapBattleTargetInfo->EnableTarget();
    mapBattleParentInfo->Show();
    SoundManager::PlaySFX(SFXType::ef_btn_01);
}

void MapPopup::OnDetailCloseClick() {
    HideParty();
    HideDispatch();
}

void MapPopup::SelectDispatch(int dispatchId) {
    selectDispatchId = dispatchId;
    HideParty();
    mapDispatchParentInfo->Show(dispatchId);
}

void MapPopup::HideParty() {
    mapBattleTargetInfo->DisableTarget();
    mapBattleParentInfo->SetActive(false);
}

void MapPopup::HideDispatch() {
    if (selectDispatchId != kNoDispatch) {
        // The exchange marks nothing as selected, so calling this again has no effect.
        dispatchInfoDic.at(std::exchange(selectDispatchId, kNoDispatch))->DisableTarget();
        mapDispatchParentInfo->SetActive(false);
    }
}

void MapPopup::RefreshUI() {
    if (IsPartyShown()) {
        // The panel is already shown, so this redraws its circles without sliding it in again.
        mapBattleParentInfo->Show();
    } else if (mapDispatchParentInfo->IsShown()) {
        mapDispatchParentInfo->Show(selectDispatchId);
    }
    RefreshBottomChaInfo();
    RefreshWealth();
}

void MapPopup::RefreshBottomChaInfo() {
    for (const Ref<MapBottomCharacterInfo>& row : bottomChaInfoList) {
        row->RefreshUI();
    }
}

void MapPopup::RefreshWealth() {
    goldText->SetText(CurrencyText("gold", PlayerInfo()->gold));
    gemText->SetText(CurrencyText("dia", PlayerInfo()->dia));
}

void MapPopup::OnBattleGoClick() {
    RestartRoutine("CoOnBattleGoClick", CoOnBattleGoClick());
}

// When either request fails, the player stays on the map and may try again.
Routine MapPopup::CoOnBattleGoClick() {
    // Shared by the two callbacks, which keep it alive if the routine ends before an answer comes.
    const auto successes = std::make_shared<int>();
    const auto count = [successes](const Response&) { ++*successes; };
    NewPartyRequest().SetOnSucceedEvenBare(count).Call();
    // Only this request is awaited, so the party request is called first: its answer has to be
    // counted by the time this one is done, or the scene does not change.
    co_await NewResumeStageRequest().SetOnObject(count).CoCall();
    if (*successes == 2) {
        LobbyManager::instance->SceneChange("Game");
        SoundManager::PlaySFX(SFXType::ef_btn_go);
    }
}

}  // namespace asteron

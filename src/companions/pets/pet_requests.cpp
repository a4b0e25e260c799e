/*
 * Sends the requests that unlock and grow pets and applies their answers. Each routine first waits
 * for the network or flushes the play events, then posts its parameters and leaves the rest to a
 * handler. The handlers store the returned stacks and the pet's row, then redraw the popup if one
 * is open and show a toast. They go through the stores and PopupContainer and hold no view, so an
 * answer is applied without the row that asked for it.
 */
#include "companions/pets/pet_requests.h"

#include "app/game/game_manager.h"
#include "companions/pets/pet_marble_views.h"
#include "companions/pets/pet_popup.h"
#include "companions/pets/pet_stat_line.h"
#include "companions/pets/pet_upgrade_tab_view.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/pets.h"
#include "core/store/net_data_service.h"
#include "core/store/rows.h"
#include "net/sync/ingame_net_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"

namespace asteron::PetRequests {
namespace {

template <class Stack>
void StoreStacks(const Json& payload, std::string_view key) {
    // One answer can carry several stacks, as a combination changes more than one kind of piece.
    for (const Json& stack : payload["player_account_info"][key].Items()) {
        NetDataService::Instance().SetData<Stack>(stack);
    }
}

/// False for an answer without the pet's row.
bool StorePet(const Json& payload) {
    const Json& pet = payload["player_pet_info"];
    if (pet.IsObject()) {
        NetDataService::Instance().SetData<PlayerPetData>(pet);
    }
    return pet.IsObject();
}

/// The same, and shows the grown pet; a use of marbles also closes their dialog.
bool TakeGrownPet(const Json& payload, const std::string& toast, bool isMarbleUse = false) {
    // Without the pet's row there is no redraw and no toast, and the callers that count levels
    // skip the count.
    if (!StorePet(payload)) {
        return false;
    }
    if (const auto popup = PopupContainer::FindPopup<PetPopup>()) {
        // The pet comes from the answer, so the tab turns to the pet that grew even if another was
        // selected meanwhile.
        popup->petUpgradeTabView->Refresh(payload["player_pet_info"]["pet_id"].AsString());
        if (isMarbleUse) {
            popup->petUpgradeTabView->usePetMarbleInfo->OnCloseClick();
        }
    }
    SimpleNoti::Show(toast);
    return true;
}

void CountLevels(int levels) {
    AchievementManager::Instance().AddTrackingDataValue(E::GoalType::PET_LEVEL_UPGRADE, "COUNT", levels);
}

void OnUnlocked(const std::string& petId, const Response& response) {
    if (StorePet(response.Payload())) {
        if (const auto popup = PopupContainer::FindPopup<PetPopup>()) {
            popup->Refresh(petId);
        }
        SimpleNoti::Show("펫 잠금 해제 완료 !");
    }
}

/// The dia paid comes beside the unlock's object, and is taken whenever it comes.
void TakePaidDia(const Response& response) {
    if (const Json& account = response.json["player_account_info"]; account.IsObject()) {
        // The balance replaces the local one, unlike the gold of a level up, which is subtracted.
        PlayerInfo()->dia = account["dia"].AsInt();
        GameManager::RefreshWealth();
    }
}

void OnLevelledUp(int levels, const Json& payload) {
    // Pieces and gold are settled before the pet is shown, so the redraw already works with the
    // new amounts. Gold is lowered by what the server charged and not overwritten: with 5,000 held
    // and 2,000 used, 3,000 remain, and gold earned since the request is kept.
    StoreStacks<PlayerPetPieceData>(payload, "pet_piece");
    PlayerInfo()->gold -= payload["use_gold"].AsBigInteger();
    GameManager::RefreshWealth();
    if (TakeGrownPet(payload, "레벨업 성공!")) {
        // Counts the levels that were asked for, once the pet's row has arrived.
        CountLevels(levels);
    }
}

/// Neither a grade up nor a composition costs gold, so the server need not know the latest kills.
Routine CoChangePieces(std::string action, std::string petId, int statIndex, std::string toast) {
    co_await WaitForNetwork();
    co_await NetConnection::NewRequest(action)
        .SetParams({{"pet_id", petId}, {"stat_index", statIndex}})
        .SetOnObject([toast](const Response& response) {
            StoreStacks<PlayerPetPieceData>(response.Payload(), "pet_piece");
            TakeGrownPet(response.Payload(), toast);
        })
        .CoCall();
}

}  // namespace

// The routines take their strings by value because a coroutine outlives the call: a reference
// could dangle after the first co_await.
Routine CoBuyPet(std::string petId) {
    co_await FlushPlayEvents();
    co_await NetConnection::NewRequest("unlock_pet")
        .SetParams({{"pet_id", petId}})
        .SetOnObject([petId](const Response& response) { OnUnlocked(petId, response); })
        .SetOnSucceedEvenBare(TakePaidDia)
        .CoCall();
}

Routine CoLevelUp(std::string petId, int statIndex) {
    // Levels cost gold and kills earn it, so the server has to catch up before it checks the
    // price. The count is worked out after this wait, from the gold and pieces held at that
    // moment.
    co_await FlushPlayEvents();
    const int increLv = PetStatLine(petId, statIndex).GetEnableLevelUpMaterial().levels;
    co_await NetConnection::NewRequest("level_up_pet")
        .SetParams({{"pet_id", petId}, {"stat_index", statIndex}, {"incre_lv", increLv}})
        .SetOnObject([increLv](const Response& response) { OnLevelledUp(increLv, response.Payload()); })
        .CoCall();
}

Routine CoStarUpgrade(std::string petId, int statIndex) {
    // Not a coroutine itself; it passes on the routine of CoChangePieces, which owns the moved id.
    return CoChangePieces("grade_up_pet", std::move(petId), statIndex, "승급 성공!");
}

Routine CoCombine(std::string petId, int statIndex) {
    return CoChangePieces("compose_pet_piece", std::move(petId), statIndex, "합성 성공!");
}

Routine CoUseMarble(std::string petId, int statIndex, int useMarbleCount) {
    // Marbles replace the gold, so waiting for the network is enough and no flush is needed.
    co_await WaitForNetwork();
    co_await NetConnection::NewRequest("use_marble")
        .SetParams({{"pet_id", petId}, {"stat_index", statIndex}, {"use_count", useMarbleCount}})
        .SetOnObject([useMarbleCount](const Response& response) {
            StoreStacks<PlayerPetMarbleData>(response.Payload(), "pet_marble");
            if (TakeGrownPet(response.Payload(), "펫 구슬 사용 완료 !", /*isMarbleUse=*/true)) {
                // One marble is one level, so the marbles used are also the levels to count.
                CountLevels(useMarbleCount);
            }
        })
        .CoCall();
}

}  // namespace asteron::PetRequests

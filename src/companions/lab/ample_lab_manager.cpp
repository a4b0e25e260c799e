/*
 * Loads the player's lab and spends its pre-rolled outcomes one by one. A load first syncs, then
 * requests the lab, stores the answer as a row and builds new slots from it. ChangeSlot takes the
 * next list entry, writes it to the row and the slot, and queues a packet in the PlayLedger. The
 * ledger's last_change_idx is the shared cursor into that list, and each successful load sets it
 * back.
 */
#include "companions/lab/ample_lab_manager.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include "core/schema/rows/account.h"
#include "core/schema/rows/ample_lab.h"
#include "core/store/net_data_service.h"
#include "core/store/net_data_util.h"
#include "engine/layout/describe.h"
#include "net/sync/ingame_net_manager.h"
#include "net/sync/play_ledger.h"
#include "ui/contents_color.h"

namespace asteron {
namespace {

struct LabGrade {
    std::string_view name;
    Color color;
};

// The position is the rank, so the order matters: U is 0, R is 1 and C is 4, and a smaller rank is
// better.
constexpr LabGrade kGradesBestFirst[] = {
    {"U", ContentsColor::AMPLE_ORANGE}, {"R", ContentsColor::AMPLE_PURPLE}, {"A", ContentsColor::AMPLE_BLUE},
    {"B", ContentsColor::AMPLE_GREEN},  {"C", ContentsColor::AMPLE_GRAY},
};
// Ranks behind every real grade, so an empty grade never passes a "this good or better" test.
constexpr int kNoGrade = std::numeric_limits<int>::max();

}  // namespace

DESCRIBE(AmpleLabManager) {}

bool AmpleLabManager::StoreLab(const Json& payload) {
    const Json& lab = payload["player_ample"];
    if (!lab.IsObject()) {
        return false;
    }
    Json row = Json::Object({{"pid", lab["pid"]}, {"ample_list", lab["ample_list"]}});
    // The payload's slot keys run from slot_0 to slot_75, and each is copied under the same name.
    for (int slot = 0; slot < SLOT_MAX_COUNT; ++slot) {
        const std::string key = Format("slot_{0}", slot);
        row.Set(key, lab[key].AsString());
    }
    NetDataService::Instance().SetData<PlayerAmpleInfoData>(row);
    return true;
}

bool AmpleLabManager::IsUnLockSlot(std::string_view stageLevel) {
    return instance && FindRowIf<AmpleLabInfoData>([&](const auto& slot) { return slot.unlock_stage == stageLevel; });
}

int AmpleLabManager::GetGrade(std::string_view grade) {
    const LabGrade* found = std::ranges::find(kGradesBestFirst, grade, &LabGrade::name);
    return found != std::end(kGradesBestFirst) ? static_cast<int>(found - kGradesBestFirst) : kNoGrade;
}

Color AmpleLabManager::GetColor(std::string_view grade) {
    const int rank = GetGrade(grade);
    return rank != kNoGrade ? kGradesBestFirst[rank].color : ContentsColor::WHITE;
}

void AmpleLabManager::OnSend_R_AMPLELAB_LOAD(bool isWait, bool isShotLoading, Action onAction) {
    StartRoutine(CoAmpleLoad(isWait, isShotLoading, std::move(onAction)));
}

Routine AmpleLabManager::CoAmpleLoad(bool isWait, bool isShotLoading, Action onAction) {
    co_await WaitForNetwork();
    if (isWait) {
        // Here the routine holds the lab request back until the sync is through; in the other
        // branch it starts the sync and goes on.
        co_await IngameNetManager::CoSync(/*isWait=*/true, isShotLoading, /*isDroneCheck=*/true);
    } else {
        IngameNetManager::Sync(/*isWait=*/false, isShotLoading, /*isDroneCheck=*/true);
    }
    co_await NetConnection::NewRequest("get_player_amplelist")
        .SetOnObject(WhileAlive([this, onAction](const Response& response) {
            if (TakeLab(response.Payload()) && onAction) {
                onAction();
            }
        }))
        .CoCall();
}

bool AmpleLabManager::TakeLab(const Json& payload) {
    // The row is read back from the store, and if either step fails the previous slots and cursor
    // stay as they were.
    const auto lab = StoreLab(payload) ? FindRow<PlayerAmpleInfoData>(NetDataUtil::PlayerId) : nullptr;
    if (!lab) {
        return false;
    }
    pAmpleInfoData = lab;
    // The slots become new objects, so cells that hold the old ones must be given the new ones.
    lstAmpleSlot.clear();
    for (int slot = 0; slot < SLOT_MAX_COUNT; ++slot) {
        lstAmpleSlot.push_back(std::make_shared<AmpleSlot>(slot, lab));
    }
    // With -1 the next change takes entry 0 of the fresh list.
    SetLastChangeIdx(-1);
    return true;
}

AmpleLabManager::Slots AmpleLabManager::ChangeableSlots() const {
    Slots changeable;
    std::ranges::copy_if(lstAmpleSlot, std::back_inserter(changeable), &AmpleSlot::IsChangeable);
    return changeable;
}

bool AmpleLabManager::ChangeSlot(AmpleSlot& slot) {
    const int index = PlayLedger::Current().last_change_idx + 1;
    // With a list of three, the cursor values -1, 0 and 1 yield entries 0, 1 and 2; at 2 the index
    // is 3 and nothing is changed or charged.
    if (index >= std::ssize(pAmpleInfoData->ample_list)) {
        return false;
    }
    const std::string probId = pAmpleInfoData->ample_list[index];
    slot.SetProbID(probId);
    slot.SetProbData(probId);
    SetLastChangeIdx(index);
    AddAmplePacket({.slot = std::to_string(slot.slotIdx), .ample_idx = index, .prob_id = probId});
    // The balance is not checked here; CoChange does so for a whole pass beforehand.
    PlayerInfo()->ample_syringe -= CHANGE_COST;
    return true;
}

void AmpleLabManager::AddAmplePacket(const AmpleLabPacket& packet) {
    std::vector<AmpleLabPacket>& queue = PlayLedger::Current().lstAmpleLabPacket;
    // If slot 3 takes entry 4 and later entry 9 before a sync, one packet with index 9 remains.
    if (const auto waiting = std::ranges::find(queue, packet.slot, &AmpleLabPacket::slot); waiting != queue.end()) {
        *waiting = packet;
    } else {
        queue.push_back(packet);
    }
}

void AmpleLabManager::SetLastChangeIdx(int index) {
    PlayLedger::Current().last_change_idx = index;
}

}  // namespace asteron

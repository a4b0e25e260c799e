/*
 * Looks up team presets and sends their changes to the server, without touching a popup. A saved
 * party goes into the data store, and a selected preset number goes into the account once the
 * server accepts it. The battle may take a preset over before that, so a failure puts it back to
 * the account's number.
 */
#include "heroes/team/team_requests.h"

#include <algorithm>

#include "battle/damage/damage_calculator.h"
#include "battle/team/character_manager.h"
#include "companions/pets/pet_manager.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "core/store/net_data_service.h"
#include "core/store/rows.h"
#include "net/net_connection.h"
#include "net/sync/ingame_net_manager.h"

namespace asteron {
namespace {

void StorePreset(const Response& response) {
    // An answer that is no object leaves the stored presets as they are.
    if (response.Payload().IsObject()) {
        NetDataService::Instance().SetData<PlayerPresetData>(response.Payload());
    }
}

void RestoreBattleTeam() {
    const int selected = PlayerInfo()->preset_num;
    // The account's number changes on success alone, so after a failure it still names the old
    // team. With 0 in the account and 4 in the battle, preset 0 is fielded again; when both agree,
    // nothing happens.
    if (CharacterManager::instance && CharacterManager::instance->presetNum != selected) {
        FieldTeam(selected);
        DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::TeamBuff);
        DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::Passive);
    }
}

}  // namespace

int TeamNumberOf(int presetNum) {
    const auto found = std::ranges::find(kStagePresetNums, presetNum);
    // Preset 4 is at position 1 and gives team 2; preset 2 is not in the list and gives 0.
    return found == kStagePresetNums.end() ? 0 : static_cast<int>(found - kStagePresetNums.begin()) + 1;
}

Row<PlayerPresetData> FindTeamPreset(int presetNum) {
    return FindRowIf<PlayerPresetData>([presetNum](const auto& preset) { return preset.num == presetNum; });
}

Request NewSetPartyRequest(int presetNum, const std::vector<std::string>& party) {
    const Json preset =
        Json::Object({{"party", Json::Array(party)}, {"skill", Json::Array()}, {"pvp_attack_type", Json::Array()}});
    return NetConnection::NewRequest("set_player_party")
        .SetParams({{"preset_num", presetNum}, {"preset", preset}})
        .SetOnObject(StorePreset);
}

void FieldTeam(int presetNum) {
    if (CharacterManager::instance) {
        CharacterManager::instance->RefreshBattleCharacters(presetNum);
    }
    if (PetManager::instance) {
        PetManager::instance->RefreshEndPosX();
    }
}

Routine CoSetTeamPreset(int presetNum) {
    co_await WaitForNetwork();
    // Kept in a named local so that it lasts across the wait for the answer, covering connection
    // errors as well as the refusals that SetOnFault handles.
    const Subscription dropped = NetConnection::OnError.Subscribe([](const std::string&) { RestoreBattleTeam(); });
    co_await NetConnection::NewRequest("set_player_preset_num")
        .SetParams({{"preset_num", presetNum}})
        .SetOnSucceedEvenBare([presetNum](const Response&) { PlayerInfo()->preset_num = presetNum; })
        .SetOnFault([](const Response&) { RestoreBattleTeam(); })
        .CoCall();
}

}  // namespace asteron

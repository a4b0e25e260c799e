/*
 * Turns every other account on the server into a likeness of one player, so that a test knows the
 * team it will meet. `MakeRivalsLike` replaces whole tables first and then mends the rows that are
 * tied to an account or a preset number. The player needs a preset with `num` 1, which is read
 * without a check.
 */
#pragma once

#include "core/schema/rows/ample_lab.h"
#include "core/schema/rows/cards.h"
#include "core/schema/rows/costumes.h"
#include "core/schema/rows/equipment.h"
#include "core/schema/rows/heroes.h"
#include "core/schema/rows/pets.h"
#include "server/context.h"

namespace asteron::server {

template <class T>
void ReplaceTable(Context& from, Context& to) {
    for (const Row<T>& row : to.rows.All<T>()) {
        to.rows.Remove<T>(row->Id());
    }
    for (const Row<T>& row : from.rows.All<T>()) {
        to.rows.Put(*row);
    }
}

template <class... Types>
void ReplaceRows(Context& from, Context& to) {
    (ReplaceTable<Types>(from, to), ...);
}

/// Gives every other account the heroes, items, pets, costumes and lab of `player`, and its first team in each arena
/// preset, so that whichever rival is drawn fields a team like the player's.
inline void MakeRivalsLike(Context& player) {
    constexpr int kArenaPresets = 3;
    const auto team = player.rows.FindBy(&PlayerPresetData::num, 1);
    const auto lab = player.rows.Find<PlayerAmpleInfoData>(player.pid);
    for (Context* rival : player.Everyone()) {
        // Replacing the player's tables with themselves would delete the rows before they were
        // copied.
        if (rival->pid == player.pid) {
            continue;
        }
        ReplaceRows<PlayerCharacterData, PlayerEquipData, PlayerCharEquipData, PlayerCharacterCardData, PlayerRelicData,
                    PlayerCostumeData, PlayerPetData, PlayerAmpleInfoData, PlayerPresetData>(player, *rival);
        // The lab row is stored under its owner's pid, so the copy still belongs to the player and
        // has to be put again under the rival's.
        rival->rows.Remove<PlayerAmpleInfoData>(player.pid);
        if (lab) {
            PlayerAmpleInfoData own = *lab;
            own.pid = rival->pid;
            rival->rows.Put(own);
        }
        for (int num = 1; num <= kArenaPresets; ++num) {
            PlayerPresetData preset = *team;
            const auto stored = rival->rows.FindBy(&PlayerPresetData::num, num);
            // Reuses the id of a preset just copied with this number, so that `Put` overwrites it
            // instead of adding a second.
            preset.id = stored ? stored->id : rival->NewId();
            preset.num = num;
            rival->rows.Put(preset);
        }
        PlayerInfoData& info = rival->Info();
        info.is_skein = player.Info().is_skein;
        info.body_armor = player.Info().body_armor;
        info.glove = player.Info().glove;
        info.eyewear = player.Info().eyewear;
        info.in_ear = player.Info().in_ear;
    }
}

}  // namespace asteron::server

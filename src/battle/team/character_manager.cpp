// Who is on the team. character_manager_health.cpp has what happens as its health runs out.
#include "battle/team/character_manager.h"

#include <algorithm>

#include "base/strings.h"
#include "battle/damage/damage_calculator.h"
#include "battle/presentation/camera_manager.h"
#include "battle/presentation/character_ui_info.h"
#include "battle/units/colleague_info.h"
#include "battle/units/player_info.h"
#include "core/rules/final_stats.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/costumes.h"
#include "core/store/net_data_util.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/scenes.h"

namespace asteron {
namespace {

constexpr int kSlots = 5;
constexpr int kGoldLandSlots = 3;
constexpr float kSmallHeroScale = 0.85f;

constexpr int kDealRankPreset = 1;
constexpr int kGoldLandPreset = 2;
constexpr int kCollectEventPreset = 3;

// The stage uses the preset the player has chosen and three modes have a fixed one. The rest, the
// story among them, get kNoPreset, for which InitCharacter builds no preset team.
int TeamPresetOf(E::GameMode mode, int stagePreset) {
    switch (mode) {
        case E::GameMode::Battle:
            return stagePreset;
        case E::GameMode::DealRank:
            return kDealRankPreset;
        case E::GameMode::GoldLand:
            return kGoldLandPreset;
        case E::GameMode::CollectEvent:
            return kCollectEventPreset;
        default:
            return CommonUtil::kNoPreset;
    }
}

Row<PlayerPresetData> FindPreset(int num) {
    return FindRowIf<PlayerPresetData>([num](const PlayerPresetData& preset) { return preset.num == num; });
}

// `heroId` is the id of an owned hero's row, not of the character; the family is compared with the
// controller name of the character behind it.
bool IsHeroOfFamily(const std::string& heroId, std::string_view family) {
    return IsOfFamily(CommonUtil::GetCharacterData(GetRow<PlayerCharacterData>(heroId))->anim_controller_name, family);
}

}  // namespace

// `index` is the unit's own number and `cell` its place in the HUD. They can differ in a story
// team; a preset team uses the slot for both.
struct CharacterManager::Recruit {
    std::string heroId;
    int index = 0;
    int cell = 0;
    int presetNum = 0;
    float scale = 1;
};

DESCRIBE(CharacterManager) {
    FIELDS(characterUIInfoList);
    OPTIONAL_FIELDS(emptyHealthEffectObj, emptyHealthTextObj, potionBgImage);
}

void CharacterManager::Awake() {
    HeroTeam::Awake();
    instance = this;
    presetNum = PlayerInfo()->preset_num;

    // Not at once: the heroes' stats depend on the mode, whose controller may wake later.
    Listen(Scenes::loaded, [this](const std::string& scene) {
        if (scene == "Game") {
            InitCharacter(E::GameMode::Battle);
        }
    });
}

// The order of the names is kept: it decides the HUD cells and, in BuildStoryTeam, who becomes the
// main hero.
CharacterManager& CharacterManager::SetStoryBattleStartCharacterControllerList(
    const std::vector<std::string>& controllerNames) {
    storyBattleStartPlayerCharacterDataList.clear();
    for (const std::string& name : controllerNames) {
        // A hero whom the player does not own yet stays out.
        if (const auto owned = NetDataUtil::GetPlayerCharacterDataByController(name)) {
            storyBattleStartPlayerCharacterDataList.push_back(owned);
        }
    }
    return *this;
}

// Nothing is cleared here: the builders append to the lists and the maximum is added up, so a
// second call would put a second team on top of the first.
void CharacterManager::InitCharacter(E::GameMode gameMode) {
    presetNum = PlayerInfo()->preset_num;
    mode = gameMode;
    const int teamPresetNum = TeamPresetOf(mode, presetNum);

    // CreateUnit shows the cells it uses again. Those left inactive count as free for
    // AddCharacter.
    for (const Ref<CharacterUIInfo>& cell : characterUIInfoList) {
        cell->SetActive(false);
    }
    if (mode == E::GameMode::Story) {
        BuildStoryTeam();
    } else if (teamPresetNum != CommonUtil::kNoPreset) {
        BuildPresetTeam(teamPresetNum);
    }
    for (const Ref<BaseCharacterInfo>& unit : characterInfoList) {
        characterTotalMaxHp += unit->maxHp;
        if (mode != E::GameMode::Battle) {
            unit->ChargeFullSP();
        }
    }

    if (mode == E::GameMode::DealRank) {
        DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::DealRankBuff, kDealRankPreset);
    }
    SetCharacterTotalCurHp(characterTotalMaxHp);
    RefreshCharacterStatAll();  // now with the passives of the whole team
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::TeamBuff, teamPresetNum);
    DamageCalculator::RefreshFinalDamageBuff(E::FinalDamageBuffType::Passive);
    // Filled a second time because the refresh above may have changed the maximum since the first
    // fill.
    SetCharacterTotalCurHp(characterTotalMaxHp);
}

// Where gaps are kept, an entry's place in characterInfoListForRefresh equals its slot, which
// RefreshBattleCharacters and FillSlot rely on. With heroes in slots 0 and 2, the stage gets five
// entries, three of them empty, while characterInfoList gets two units.
void CharacterManager::BuildPresetTeam(int teamPresetNum) {
    const Row<PlayerPresetData> preset = FindPreset(teamPresetNum);
    const bool isGoldLand = mode == E::GameMode::GoldLand;
    const bool keepsGaps = mode == E::GameMode::Battle || mode == E::GameMode::DealRank;
    const float scale = isGoldLand || mode == E::GameMode::DealRank ? kSmallHeroScale : 1;

    for (int slot = 0; slot < (isGoldLand ? kGoldLandSlots : kSlots); ++slot) {
        // The preset counts its heroes from 1, the slots here count from 0.
        const std::string heroId = preset->Char(slot + 1);
        if (heroId.empty()) {
            if (keepsGaps) {
                characterInfoListForRefresh.emplace_back();
            }
            continue;
        }
        const Ref<BaseCharacterInfo> unit = CreateUnit({heroId, slot, slot, teamPresetNum, scale});
        characterInfoList.push_back(unit);
        characterInfoListForRefresh.push_back(unit);
        // In the gold land the hero of the first slot leads, whoever it is; elsewhere it is the
        // one of the main family. If there is none, mainCharacterInfo keeps its value.
        if (isGoldLand ? slot == 0 : IsHeroOfFamily(heroId, kMainHeroFamily)) {
            mainCharacterInfo = unit;
        }
    }
}

// Index 0 is kept for a leading hero, and the others get their position plus 1. If the leader is
// second of three, the indexes are 1, 0 and 3, while the cells are 0, 1 and 2.
// characterInfoListForRefresh is not filled, so ChangeCostume finds no wearer in a story team.
void CharacterManager::BuildStoryTeam() {
    for (const Row<PlayerCharacterData>& hero : storyBattleStartPlayerCharacterDataList) {
        const int position = static_cast<int>(characterInfoList.size());
        const bool leads = IsHeroOfFamily(hero->id, kMainHeroFamily) || IsHeroOfFamily(hero->id, "MattDion_");
        characterInfoList.push_back(CreateUnit({hero->id, leads ? 0 : position + 1, position, CommonUtil::kNoPreset}));
    }
    if (!characterInfoList.empty()) {
        mainCharacterInfo = characterInfoList.front();
    }
}

// The unit is put in no list and its health is not counted; that is left to the caller.
// `recruit.cell` must be a valid place in characterUIInfoList, as `at` throws otherwise.
Ref<BaseCharacterInfo> CharacterManager::CreateUnit(const Recruit& recruit) {
    Ref<BaseCharacterInfo> unit;
    if (IsHeroOfFamily(recruit.heroId, kMainHeroFamily)) {
        unit = HeroUnit::Create<Battle::PlayerInfo>();
    } else {
        unit = HeroUnit::Create<ColleagueInfo>();
    }
    unit->node->SetScale(recruit.scale);

    const Ref<CharacterUIInfo> cell = characterUIInfoList.at(recruit.cell);
    cell->SetActive(true);
    unit->SetIndex(recruit.index)
        .SetPresetNum(recruit.presetNum)
        .SetPlayerCharacterId(recruit.heroId)
        .SetCharacterUIInfo(cell)
        .Init(recruit.heroId);
    return unit;
}

// Rebuilds characterInfoList from the slots without the gaps, so the units stay in slot order. A
// null unit empties the slot.
void CharacterManager::FillSlot(int slot, const Ref<BaseCharacterInfo>& unit) {
    characterInfoListForRefresh.at(slot) = unit;
    characterInfoList = characterInfoListForRefresh;
    std::erase(characterInfoList, nullptr);
    if (unit.As<Battle::PlayerInfo>()) {
        mainCharacterInfo = unit;
    }
}

// The slot must be filled. The cell is fetched first, since the unit that refers to it is
// destroyed before the cell is cleared, and the lists let go of the unit before that.
void CharacterManager::Dismiss(int slot) {
    const Ref<BaseCharacterInfo> unit = characterInfoListForRefresh.at(slot);
    const Ref<CharacterUIInfo> cell = unit->characterUIInfo;
    FillSlot(slot, nullptr);
    unit->node->DestroyImmediate();
    cell->Dispose();
}

// Moves maximum and current health by the same amount, so the damage taken stays the same. At 300
// of 1000, a hero with 200 leaves 100 of 800, and a newcomer with 250 then makes it 350 of 1050. A
// leaving hero is passed as a negative amount.
void CharacterManager::ChangeShare(const BigInteger& maxHp) {
    characterTotalMaxHp += maxHp;
    SetCharacterTotalCurHp(CharacterTotalCurHp() + maxHp);
}

// Compares slot by slot, so a hero who moves to another slot is dismissed and made anew. An empty
// id in the new preset leaves the slot empty.
void CharacterManager::RefreshBattleCharacters(int newPresetNum) {
    presetNum = newPresetNum;
    const Row<PlayerPresetData> preset = FindPreset(presetNum);

    for (int slot = 0; slot < std::ssize(characterInfoListForRefresh); ++slot) {
        const std::string heroId = preset->Char(slot + 1);
        if (const Ref<BaseCharacterInfo> old = characterInfoListForRefresh[slot]) {
            if (old->playerCharacterId == heroId) {
                old->SetPresetNum(presetNum);
                continue;
            }
            // Before Dismiss, which destroys the unit whose maximum is read here.
            ChangeShare(-old->maxHp);
            Dismiss(slot);
        }
        if (!heroId.empty()) {
            const Ref<BaseCharacterInfo> unit = CreateUnit({heroId, slot, slot, presetNum});
            FillSlot(slot, unit);
            ChangeShare(unit->maxHp);
        }
    }
    // After the loop, because the camera is placed for the heroes now fighting.
    if (CameraManager::instance) {
        CameraManager::instance->RefreshCameraPos();
    }
    RefreshCharacterStatAll();
}

void CharacterManager::ChangeCostume(const std::string& costumeId) {
    const std::string family = GetRow<Costume>(costumeId)->controller_name;
    const auto wearer = std::ranges::find_if(characterInfoListForRefresh, [&](const Ref<BaseCharacterInfo>& unit) {
        return unit && IsOfFamily(unit->costumeId, family);
    });
    if (wearer == characterInfoListForRefresh.end() || (*wearer)->costumeId == costumeId) {
        return;
    }
    const int slot = static_cast<int>(wearer - characterInfoListForRefresh.begin());
    // Copied, since Dismiss destroys the unit that holds it.
    const std::string heroId = (*wearer)->playerCharacterId;

    // Unlike ChangeShare, this leaves the current health alone, so a new costume does not cost or
    // heal any here. At 300 of 1000, replacing a unit of 200 by one of 180 gives 300 of 980 before
    // the stats are refreshed.
    characterTotalMaxHp -= (*wearer)->maxHp;
    Dismiss(slot);
    const Ref<BaseCharacterInfo> unit = CreateUnit({heroId, slot, slot, presetNum});
    FillSlot(slot, unit);
    characterTotalMaxHp += unit->maxHp;

    // The new unit first: it was made without its own passives, and the pool would be cut to that lower maximum.
    unit->RefreshCharacterStat();
    RefreshCharacterStatAll();
}

// An inactive HUD cell counts as free; without one the guest is logged and left out. The guest
// joins characterInfoList but not the slots, and brings full health, which raises the current pool
// and the maximum alike.
void CharacterManager::AddCharacter(const std::string& characterId, int level) {
    const auto freeCell =
        std::ranges::find_if(characterUIInfoList, [](const auto& cell) { return !cell->node->IsActiveSelf(); });
    if (freeCell == characterUIInfoList.end()) {
        Log::Error("The team has no room for the guest {}", characterId);
        return;
    }
    const Ref<ColleagueInfo> guest = HeroUnit::Create<ColleagueInfo>();
    // The number of units before the guest joins: with three in the fight, the guest gets 3.
    guest->SetIndex(static_cast<int>(characterInfoList.size()))
        .SetPresetNum(CommonUtil::kNoPreset)
        .SetCharacterUIInfo(*freeCell)
        .SetCharacterLevel(level);
    guest->AddInit(characterId);
    characterInfoList.emplace_back(guest);
    ChangeShare(guest->maxHp);
}

// Null when no unit in the fight has that id.
Ref<BaseCharacterInfo> CharacterManager::FindUnit(const std::string& playerCharacterId) const {
    const auto found = std::ranges::find(characterInfoList, playerCharacterId, &BaseCharacterInfo::playerCharacterId);
    return found != characterInfoList.end() ? *found : nullptr;
}

bool CharacterManager::IsValidCharByID(const std::string& playerCharacterId) const {
    return static_cast<bool>(FindUnit(playerCharacterId));
}

void CharacterManager::RefreshCharacterStat(const std::string& playerCharacterId) {
    if (const Ref<BaseCharacterInfo> unit = FindUnit(playerCharacterId)) {
        unit->RefreshCharacterStat();
    }
}

void CharacterManager::ResetPosByCharacterAll() {
    for (size_t position = 0; position < characterInfoList.size(); ++position) {
        // The place in the list without gaps counts, not the slot: with slots 0 and 3 filled, the
        // second hero stands at position 1. More units than positions would make `at` throw.
        characterInfoList[position]->node->SetPosition(BaseCharacterInfo::playerDefaultPosArray.at(position));
    }
}

void CharacterManager::SkillFullCharge() {
    for (const Ref<BaseCharacterInfo>& unit : characterInfoList) {
        unit->ChargeFullSP();
    }
}

void CharacterManager::ResetSkillUIState() {
    for (const Ref<BaseCharacterInfo>& unit : characterInfoList) {
        // The recovery routine is not stopped, so a gauge that was filling goes on from 0.
        unit->characterUIInfo->SetCurSp(0);
        unit->characterUIInfo->skillRemainTimeText->SetActive(false);
    }
}

}  // namespace asteron

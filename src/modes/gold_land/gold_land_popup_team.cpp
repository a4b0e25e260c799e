// The lobby's three slots and the list of heroes that fills them.
#include <algorithm>

#include "core/rules/hero_family.h"
#include "core/rules/heroes.h"
#include "core/schema/rows/heroes.h"
#include "core/store/rows.h"
#include "heroes/cards/team_setting_character_view.h"
#include "heroes/team/team_requests.h"
#include "modes/gold_land/gold_land_popup.h"

namespace asteron {
namespace {

constexpr int kRaisedSlot = 1;

bool IsMainHero(const Row<PlayerCharacterData>& hero) {
    return hero && IsOfFamily(CommonUtil::GetCharacterData(hero)->anim_controller_name, kMainHeroFamily);
}

}  // namespace

/// The middle slot stands in front of the other two.
void GoldLandPopup::InitHeroList() {
    teamPicker.Init(characterViewList, scroll, {.frontOrder = {kRaisedSlot}, .onChange = [this] { Refresh(); }});
}

void GoldLandPopup::InitPreset() {
    teamPicker.Fill(FindTeamPreset(GOLDLAND_PRESET_NUM));
}

std::vector<Row<PlayerCharacterData>> GoldLandPopup::Team() const {
    std::vector<Row<PlayerCharacterData>> team;
    for (const Ref<TeamSettingCharacterView>& slot : characterViewList) {
        if (slot->playerCharacterData) {
            team.push_back(slot->playerCharacterData);
        }
    }
    return team;
}

/// The main hero leads the team in the fight, whichever slot it was put in.
void GoldLandPopup::PutMainHeroFirst() {
    for (size_t index = 1; index < characterViewList.size(); ++index) {
        if (IsMainHero(characterViewList[index]->playerCharacterData)) {
            const Row<PlayerCharacterData> first = characterViewList.front()->playerCharacterData;
            characterViewList.front()->SetPlayerCharacterData(characterViewList[index]->playerCharacterData);
            characterViewList[index]->SetPlayerCharacterData(first);
        }
    }
}

}  // namespace asteron

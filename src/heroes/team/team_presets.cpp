// The team page's preset tabs, and its buttons that save and select a preset.
#include "battle/team/team_profile.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/heroes.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "heroes/team/team_requests.h"
#include "heroes/team/team_setting_popup.h"
#include "net/sync/ingame_net_manager.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/display_sprites.h"
#include "ui/widgets/global_button_view.h"

namespace asteron {
namespace {

constexpr Color kEnableColor = Color::Bytes(255, 255, 255);
constexpr Color kDisEnableColor = Color::Bytes(192, 192, 192);
constexpr float kDisabledAlpha = 0.3f;

void SendMessage(std::string_view format, int presetNum) {
    SimpleNoti::Show(Format(format, std::max(TeamNumberOf(presetNum), 1)));
}

/// The first slot is not compared.
bool Differs(PlayerPresetData& stored, const std::vector<std::string>& party) {
    for (int index = 1; index < std::ssize(party); ++index) {
        if (stored.Char(index + 1) != party[index]) {
            return true;
        }
    }
    return false;
}

}  // namespace

DESCRIBE(TeamPresetToggleInfo) {
    FIELDS(toggleInfoText, toggleInfoBg);
}

void TeamPresetToggleInfo::Apply(int presetNum, bool isToggle) {
    const int team = TeamNumberOf(presetNum);
    toggleInfoText->SetText(team > 0 ? Format("{0}팀", team) : "");
    toggleInfoText->SetColor(isToggle ? kEnableColor : kDisEnableColor);
    toggleInfoBg->SetSprite(CommonUtil::GetSprite(isToggle ? "btn_purple" : "btn_gray", E::AtlasType::RenewUI));
}

void TeamSettingPopup::BlockToggle(bool canToggle) {
    for (const Ref<TeamPresetToggleInfo>& tab : teamPresetToggleList) {
        tab->SetActive(canToggle);
    }
}

void TeamSettingPopup::RefreshTeamPresetToggle() {
    for (size_t i = 0; i < teamPresetToggleList.size(); ++i) {
        teamPresetToggleList[i]->Apply(kStagePresetNums.at(i), kStagePresetNums[i] == presetNum);
    }
}

void TeamSettingPopup::SetButtons() {
    isChangePresetCharacter = isSelectOtherPreset = false;
    presetNum = PlayerInfo()->preset_num;
    RefreshButtons();
}

void TeamSettingPopup::RefreshButtons() {
    setPresetButtonView->SetAlphaButton(isChangePresetCharacter ? 1 : kDisabledAlpha);
    selectPresetButtonView->SetAlphaButton(isSelectOtherPreset ? 1 : kDisabledAlpha);
}

void TeamSettingPopup::OnTeamPresetBtnClick(int num) {
    presetNum = num;
    RefreshTeamPresetToggle();
    InitPreset();
    const Row<PlayerPresetData> stored = FindTeamPreset(num);
    isChangePresetCharacter = stored && Differs(*stored, Party());
    isSelectOtherPreset = num != PlayerInfo()->preset_num;
    RefreshButtons();
}

void TeamSettingPopup::OnSaveClick() {
    if (!isChangePresetCharacter) {
        return;
    }
    const int savedNum = presetNum;
    // A success of "set_player_party" is the save, whatever its answer holds: the store takes the row when it comes.
    NewSetPartyRequest(savedNum, Party())
        .SetOnSucceedEvenBare([savedNum](const Response&) {
            if (PlayerInfo()->preset_num == savedNum) {
                FieldTeam(savedNum);
            }
        })
        .SetOnSucceedEvenBare(WhileAlive([this, savedNum] { OnPresetSaved(savedNum); }))
        .Call();
    SendPlayerSimpleInfo(GetPlayerSimpleInfo(Members()));
}

void TeamSettingPopup::OnPresetSaved(int savedNum) {
    if (savedNum == presetNum) {
        isChangePresetCharacter = false;
    }
    RefreshResult();
    SendMessage("{0}팀에 저장 완료 되었습니다.", savedNum);
}

// The battle takes the stored preset over at once, slots changed and not saved aside, while the profile that others see
// shows the heroes on the page. The request runs on the scene, so closing the popup cannot lose it.
void TeamSettingPopup::OnSelectClick() {
    if (!isSelectOtherPreset || !FindTeamPreset(presetNum)) {
        return;
    }
    isChangePresetCharacter = isSelectOtherPreset = false;
    IngameNetManager::instance->StartRoutine(CoSetTeamPreset(presetNum));
    FieldTeam(presetNum);
    RefreshResult();
    SendMessage("{0}팀이 선택 되었습니다.", presetNum);
    SendPlayerSimpleInfo(GetPlayerSimpleInfo(Members()));
}

Routine TeamSettingPopup::CoSetPlayerPreset() {
    co_await WaitForNetwork();
    if (!FindTeamPreset(presetNum)) {
        co_await NewSetPartyRequest(presetNum, Party()).CoCall();
    }
}

}  // namespace asteron

/*
 * Runs the form for both founding and managing a guild: it fills the controls, gathers what the
 * player chose and hands it to callbacks. Init stores the mode first, then SetStatic sets up what
 * depends on it, and Fill or a random emblem gives the starting values. Text stays in the input
 * fields until OnOK reads it, while the join type and emblem live in selectJoinType and
 * selectEmblemTID, which the tab and emblem callbacks update. OnOK puts one record through
 * IsAcceptable before onChange sees it.
 */
#include "social/guild/settings/guild_setting_popup.h"

#include "base/random.h"
#include "base/strings.h"
#include "core/schema/rows/account.h"
#include "core/schema/rows/guild.h"
#include "core/store/net_data_util.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input_field.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "social/guild/model/guild_utility.h"
#include "social/guild/settings/guild_emblem_popup.h"
#include "ui/dialogs/simple_noti.h"
#include "ui/popups/popup_container.h"
#include "ui/sound/sound_manager.h"
#include "ui/widgets/tab_group_ui.h"

namespace asteron {
namespace {

// Feeds both the price label and the check in IsAcceptable, so the price shown and the price
// demanded come from the same setting.
int CreateGuildCost() {
    return NetDataUtil::GetGuildSettingInt("create_guild_dia");
}

int PromotionGuildCost() {
    return NetDataUtil::GetGuildSettingInt("promotion_cost");
}

}  // namespace

DESCRIBE(GuildSettingPopup) {
    FIELDS(label_GuildSettingTitle, label_GuildSettingButton, label_GuildSettingCost, label_PromotionCost, button_Save,
           button_OK, button_Promotion, sprite_Emblem, inputField_GuildName, inputField_GuildIntroduce,
           inputField_GuildNotice, joinTypeTabGroupUI, goPromotionGroup, goPromotionShadow);
    HANDLERS(OnOK, OnOpenChangeEmblem, OnPromotionClick);
}

Ref<GuildSettingPopup> GuildSettingPopup::Open(UIType uiType, const std::optional<Guild::ChangeData>& changeData) {
    const auto popup = PopupContainer::CreatePopup<GuildSettingPopup>();
    popup->Init(uiType, changeData);
    return popup;
}

Ref<GuildSettingPopup> GuildSettingPopup::Get() {
    return PopupContainer::FindPopup<GuildSettingPopup>();
}

void GuildSettingPopup::Init(UIType type, const std::optional<Guild::ChangeData>& changeData) {
    uiType = type;
    SetStatic();
    // Manage without changeData is treated like an empty form: it gets a random emblem, and the
    // promotion group stays hidden.
    if (uiType == UIType::Manage && changeData) {
        Fill(*changeData);
    } else if (const auto emblems = AllRows<GuildEmblemData>(); !emblems.empty()) {
        // A new guild starts with an emblem because IsAcceptable refuses an empty one. With no
        // emblem rows, selectEmblemTID stays empty until one is chosen.
        OnChangeEmblem(Random::Pick(emblems)->id);
    }
}

void GuildSettingPopup::SetStatic() {
    const bool isCreate = uiType == UIType::Create;

    joinTypeTabGroupUI->onTabClick = WhileAlive(&GuildSettingPopup::OnTabClick);
    // OnTabClick casts the code it receives straight to a JoinType, so the codes given to the tabs
    // have to be the enum's values, whatever the tab's position.
    joinTypeTabGroupUI->SetTabUIInfo(0, static_cast<int>(Guild::JoinType::Free), ToText("text_free_jointype_desc"));
    joinTypeTabGroupUI->SetTabUIInfo(1, static_cast<int>(Guild::JoinType::Admission),
                                     ToText("text_admission_jointype_desc"));
    // No tab is picked at the start, matching the initial None of selectJoinType, so a founder
    // must choose one before OnOK accepts the form.
    joinTypeTabGroupUI->ChangeState(static_cast<int>(Guild::JoinType::None));

    inputField_GuildName->SetCharacterLimit(Guild::Define::MAX_LIMIT_GUILD_NAME);
    inputField_GuildName->SetInteractable(isCreate);
    inputField_GuildIntroduce->SetCharacterLimit(Guild::Define::MAX_LIMIT_GUILD_INTRO);
    inputField_GuildNotice->SetCharacterLimit(Guild::Define::MAX_LIMIT_GUILD_NOTICE);

    // Hidden first in both modes; only Fill shows it again, so SetStatic has to run before Fill.
    goPromotionGroup->SetActive(false);
    button_Save->SetActive(uiType == UIType::Manage);
    button_OK->SetActive(isCreate);

    const std::string title = ToText(isCreate ? "text_guild_create" : "text_guild_manage");
    label_GuildSettingTitle->SetText(title);
    label_GuildSettingButton->SetText(title);
    label_GuildSettingCost->SetText(ToString(CreateGuildCost(), "N0"));
    label_PromotionCost->SetText(ToString(PromotionGuildCost(), "N0"));
}

void GuildSettingPopup::Fill(const Guild::ChangeData& changeData) {
    inputField_GuildName->SetText(changeData.name);
    inputField_GuildIntroduce->SetText(changeData.introduce);
    inputField_GuildNotice->SetText(changeData.notice);
    selectJoinType = changeData.joinType;
    joinTypeTabGroupUI->ChangeState(static_cast<int>(selectJoinType));
    goPromotionGroup->SetActive(true);
    OnChangeEmblem(changeData.emblemTID);
    OnChangePromotion(changeData.isPromotioning);
}

bool GuildSettingPopup::IsAcceptable(const Guild::ChangeData& data) const {
    if (data.emblemTID.empty() || data.joinType == Guild::JoinType::None) {
        return false;
    }
    if (uiType == UIType::Create) {
        // Owning exactly the cost is enough. The introduction and notice are not checked in either
        // mode and may be empty.
        return Guild::IsValidName(data.name) && PlayerInfo()->dia >= CreateGuildCost();
    }
    // The name is locked here, so a colon in an older one must not stand in the way of other changes.
    return Utf16Length(data.name) >= Guild::Define::MIN_LIMIT_GUILD_NAME;
}

void GuildSettingPopup::OnOK() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    const Guild::ChangeData data{
        .name = inputField_GuildName->GetText(),
        .introduce = inputField_GuildIntroduce->GetText(),
        .notice = inputField_GuildNotice->GetText(),
        .joinType = selectJoinType,
        .emblemTID = selectEmblemTID,
    };
    if (!IsAcceptable(data)) {
        SimpleNoti::ShowText("noti_error_guild_create_invalid_condition");
    } else if (onChange) {
        onChange(data);
    }
}

void GuildSettingPopup::OnOpenChangeEmblem() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    GuildEmblemPopup::Open(selectEmblemTID)->onOK = WhileAlive(&GuildSettingPopup::OnChangeEmblem);
}

void GuildSettingPopup::OnChangeEmblem(const std::string& emblemTID) {
    selectEmblemTID = emblemTID;
    sprite_Emblem->SetSprite(Guild::Utility::GetSpriteEmblem(emblemTID));
}

// Neither the cost nor a running promotion is checked here: the button's interactable state covers
// the latter, and OnChangePromotion has to be called once a promotion starts.
void GuildSettingPopup::OnPromotionClick() {
    SoundManager::PlaySFX(SFXType::ef_btn_01);
    if (onPromotion) {
        onPromotion();
    }
}

void GuildSettingPopup::OnChangePromotion(bool isPromotioning) {
    goPromotionShadow->SetActive(isPromotioning);
    button_Promotion->SetInteractable(!isPromotioning);
}

}  // namespace asteron

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "social/guild/model/guild_records.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class Button;
class Image;
class InputField;
class TabGroupUI;
class Text;

/// The form that founds a guild or edits one. It only checks the input: its opener sends it, and closes the form.
class GuildSettingPopup : public BasePopup {
    COMPONENT(GuildSettingPopup, BasePopup);

public:
    enum class UIType { Create, Manage, END };

    static Ref<GuildSettingPopup> Open(UIType uiType, const std::optional<Guild::ChangeData>& changeData);
    /// The open form, or none.
    static Ref<GuildSettingPopup> Get();

    /// A running promotion cannot be bought again.
    void OnChangePromotion(bool isPromotioning);

    std::function<void(const Guild::ChangeData&)> onChange;
    std::function<void()> onPromotion;

private:
    using BasePopup::Init;
    void Init(UIType type, const std::optional<Guild::ChangeData>& changeData);
    void SetStatic();
    void Fill(const Guild::ChangeData& changeData);
    bool IsAcceptable(const Guild::ChangeData& data) const;

    void OnOK();
    void OnTabClick(int tabCode) { selectJoinType = static_cast<Guild::JoinType>(tabCode); }
    void OnOpenChangeEmblem();
    void OnChangeEmblem(const std::string& emblemTID);
    void OnPromotionClick();

    Ref<Text> label_GuildSettingTitle;
    Ref<Text> label_GuildSettingButton;
    Ref<Text> label_GuildSettingCost;
    Ref<Text> label_PromotionCost;
    Ref<Node> button_Save;
    Ref<Node> button_OK;
    Ref<Button> button_Promotion;
    Ref<Image> sprite_Emblem;
    Ref<InputField> inputField_GuildName;
    Ref<InputField> inputField_GuildIntroduce;
    Ref<InputField> inputField_GuildNotice;
    Ref<TabGroupUI> joinTypeTabGroupUI;
    Ref<Node> goPromotionGroup;
    Ref<Node> goPromotionShadow;

    UIType uiType = UIType::Create;
    Guild::JoinType selectJoinType = Guild::JoinType::None;
    std::string selectEmblemTID;
};

}  // namespace asteron

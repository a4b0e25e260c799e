#pragma once

#include <functional>
#include <string>

#include "core/schema/records/progress.h"
#include "engine/layout/prefab.h"
#include "ui/popups/base_popup.h"

namespace asteron {

class Image;
class Text;

/// Another player's team and equipment. The guild's member list opens it too, with buttons that act on the member.
class StageRankingDetailPopup : public BasePopup {
    COMPONENT(StageRankingDetailPopup, BasePopup);

public:
    using BasePopup::Init;

    /// Whatever the profile leaves short, or names without a row, is left out.
    void Init(const S::StageRankingStruct& entry, const S::PlayerSimpleInfoStruct& profile);

    /// For the guild, which has no ranking entry: hides the rank, the stage, the power, the experience and the level.
    void HideStanding();
    void SetTextWithrow(const std::string& text);

    /// The withdraw and hand-over buttons.
    void SetActiveGuildGroup(bool isActive);
    void SetActiveChangeMemberGradeToSubMasterButton(bool isActive);
    void SetActiveChangeMemberGradeToNormalButton(bool isActive);

    /// Each gets the shown player's id.
    Event<const std::string&> onWithrowGuild;
    Event<const std::string&> onMandateGuild;
    Event<const std::string&> onChangeMemberGradeToSubMaster;
    Event<const std::string&> onChangeMemberGradeToNormal;

private:
    void ShowStanding(const S::StageRankingStruct& entry, const S::PlayerSimpleInfoStruct& profile);
    void ShowHeroCells(const S::PlayerSimpleInfoStruct& profile);
    void ShowHeroFigures(const S::PlayerSimpleInfoStruct& profile);
    void ShowEquipment(const S::PlayerSimpleInfoStruct& profile);
    void ShowExclusiveEquipment(const S::PlayerSimpleInfoStruct& profile);

    void OnWithrowGuildClick() { onWithrowGuild(pid); }
    void OnMandateGuildClick() { onMandateGuild(pid); }
    void OnChangeMemberGradeToSubMasterClick() { onChangeMemberGradeToSubMaster(pid); }
    void OnChangeMemberGradeToNormalClick() { onChangeMemberGradeToNormal(pid); }

    std::string pid;

    Ref<Image> portraitImage;
    Ref<Text> rankingText;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> expText;
    Ref<Text> totalPowerText;
    Ref<Text> stageText;
    Ref<Text> guildNameText;
    Ref<Image> guildEmblemImage;

    Ref<Node> spineRootTr;
    Ref<Node> rectRootTr;
    Ref<Node> equipRootTr;
    Ref<Node> charEquipRootTr;
    Prefab rectCharView;
    Prefab equipSlotInfo;
    Prefab charEquipSlotInfo;

    Ref<Node> button_WithrowGuild;
    Ref<Node> button_MandateGuild;
    Ref<Node> button_ChangeToSubMaster;
    Ref<Node> button_ChangeToNormal;
    Ref<Text> label_Withrow;
};

}  // namespace asteron

#pragma once

#include "engine/sprite.h"
#include "ui/popups/side_base_popup.h"

namespace asteron {

class Text;

/// The player's profile, as it was when it opened.
class AccountInfoPopup : public SideBasePopup {
    COMPONENT(AccountInfoPopup, SideBasePopup);

public:
    static Ref<AccountInfoPopup> Open();

    using SideBasePopup::Init;
    /// Slides in and fills every line.
    void Init();
    /// After a change of the nickname.
    void Refresh();
    void SetImagePortrait(Sprite sprite);
    void Close() override { OnExit(); }

    void OnNicknameSettingClick();
    void OnPortraitSelectClick();

private:
    void CheckActiveNickNameSetting();
    void ShowExp();

    Ref<Text> nickNameText;
    Ref<Text> playerLevelText;
    Ref<Text> playerExpText;
    Ref<Text> bestStageText;
    Ref<Text> bestStageRankingText;
    Ref<Text> totalPowerText;
    Ref<Image> portraitImage;
    Ref<Node> nickNameSettingObj;
};

}  // namespace asteron

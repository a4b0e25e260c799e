#pragma once

#include "engine/component.h"

namespace asteron {

class BaseCharacterInfo;
class BuffUIInfo;
class Image;
class Text;

/// A hero's cell in the battle HUD. It owns the hero's skill points and casts the active skill; the unit fills in its
/// pictures and texts.
class CharacterUIInfo : public Component {
    COMPONENT(CharacterUIInfo, Component);

public:
    /// The skill points of a full gauge.
    static constexpr float kMaxSp = 100;

    CharacterUIInfo& SetBaseCharacter(const Ref<BaseCharacterInfo>& unit);

    /// Lets the gauge gain `sps` points a second from where it stands.
    void SkillPointInit(float sps);

    /// Not clamped. With automatic skills on, setting a full gauge casts.
    float CurSp() const { return curSp; }
    void SetCurSp(float sp);
    void ChargeFullSP() { SetCurSp(kMaxSp); }

    void OnSkillButtonClick();

    /// Unlinks the unit, removes its buff icons and hides the cell.
    void Dispose();

    Ref<Image> offImage;
    Ref<Image> offBlackImage;
    /// Shown only while the gauge is full; it is what takes the tap.
    Ref<Image> onImage;
    Ref<Image> gaugeImage;
    Ref<Image> starImage;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> skillRemainTimeText;
    Ref<Image> skillOnImage;
    /// The hidden template of the buff icons, which are its copies under the same parent.
    Ref<BuffUIInfo> baseBuffUIInfo;
    Ref<BaseCharacterInfo> baseCharacterInfo;

private:
    Routine CoRecoverySp();
    bool CanCast() const;
    bool IsEarlierHeroReady() const;

    float curSp = 0;
    float fixedDeltaSp = 0;
};

}  // namespace asteron

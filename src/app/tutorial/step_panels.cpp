/*
 * Types the tutorial's speeches, one panel to a step. A panel derives from BaseStepUI and supplies
 * its words in Talk, which OnUpdate calls only where myStep matches the step being shown. Say
 * types the words into a bubble, and when the typing completes OfferNext reveals the next button.
 * Presses leave through onNext and onSkip, so the panels never touch the stored step themselves.
 */
#include "app/tutorial/step_panels.h"

#include "base/strings.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/tween/tween.h"
#include "heroes/upgrade/upgrade_popup.h"
#include "ui/atlas_container.h"
#include "ui/contents_color.h"

namespace asteron::Tutorial {
namespace {

constexpr float kSecondsPerCharacter = 0.04f;
constexpr float kBlinkSeconds = 0.8f;

}  // namespace

DESCRIBE(BaseStepUI) {
    FIELDS(script, goNextButton);
    // Optional, which is why OfferNext tests nextText before it tints it.
    OPTIONAL_FIELDS(nextText);
    PROPERTIES(myStep);
    HANDLERS(OnNextClick, OnSkipClick);
}

void BaseStepUI::OnUpdate(EStep eStep) {
    SetActive(eStep == myStep);
    if (eStep == myStep) {
        Talk();
    }
}

void BaseStepUI::Say(const Ref<Text>& bubble, const std::string& words) {
    // The time grows with the length, so each speech types at the same pace: 50 characters take 50
    // * 0.04 = 2 seconds. The length is counted in UTF-16 units because a Hangul syllable is one
    // unit but three bytes of UTF-8, which would make the typing three times as slow.
    const float seconds = kSecondsPerCharacter * static_cast<float>(Utf16Length(words));
    // The callback copies the Ref, since `bubble` is a reference parameter that may end before the
    // typing does.
    Tween::TypeText(bubble, words, seconds, [bubble](const std::string& typed) {
        bubble->SetText(typed);
    }).OnComplete([this] { OfferNext(); });
}

void BaseStepUI::OfferNext() {
    goNextButton->SetActive(true);
    if (nextText) {
        Tween::Tint(nextText, ContentsColor::BLACK, kBlinkSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
}

/// The greeting.
class InitStepUI : public BaseStepUI {
    COMPONENT(InitStepUI, BaseStepUI);

    void Talk() override { Say("나 천재 주리가 중요한 것만\n딱 얘기해줄께! 스킵 노노~!"); }
};

DESCRIBE(InitStepUI) {}

/// The three elements.
class AttributeStepUI : public BaseStepUI {
    COMPONENT(AttributeStepUI, BaseStepUI);

    void Talk() override {
        Say("그리고 모든 캐릭터. 몬스터는\n물.불.자연 중 한가지 속성을 가지고 있어.\n강한 속성은 50% 추가 "
            "대미지.\n약한 속성은 -50 % 대미지가 적용되니\n속성을 잘 활용해봐~!");
    }
};

DESCRIBE(AttributeStepUI) {}

/// The heroes' skills.
class SkillStepUI : public BaseStepUI {
    COMPONENT(SkillStepUI, BaseStepUI);

    void Talk() override {
        Say("캐릭터 마다 고유 스킬이 있어서\n잘 활용하면 큰 효과를 볼 수 있어!\n게이지가 100 % 가 되면 사용가능!\n물론 "
            "자동 사용되는 오토 기능도 있지.");
    }
};

DESCRIBE(SkillStepUI) {}

/// The farewell.
class ClearStepUI : public BaseStepUI {
    COMPONENT(ClearStepUI, BaseStepUI);

    void Talk() override {
        Say("말이 길어졌네~!\n더 궁금한 부분은 고객센...아니\n내가 또 알려줄께 다음에 또 봐~\nGood Luck!");
    }
};

DESCRIBE(ClearStepUI) {}

/// Talks about the upgrade screen, which it opens behind itself.
class UpgradeStepUI : public BaseStepUI {
    COMPONENT(UpgradeStepUI, BaseStepUI);

    void Talk() override {
        popup = UpgradePopup::Open();
        Say("강화 메뉴! 제일 중요해~!\n각 능력치 별 레벨업이 가능하고\n모든 능력치가 맥스가 되면 캐릭터\n레벨을 다음 "
            "레벨로 올릴 수 있어!");
    }

    // Closing the tutorial popup calls this on its hidden panels as well, so `popup` is empty
    // unless this step has talked.
    void OnExit(EStep) override {
        if (popup) {
            popup->Close();
        }
    }

    Ref<UpgradePopup> popup;
};

DESCRIBE(UpgradeStepUI) {}

/// The gift of a glove. The layout gives it no step at present.
class EquipGiftStepUI : public BaseStepUI {
    COMPONENT(EquipGiftStepUI, BaseStepUI);

    void Talk() override {
        equipImg->SetSprite(AtlasContainer::GetSprite(E::AtlasType::EquipUI, "equip_glove_a"));
        Say("장비 중에 '장갑'은 공격력을 증가\n시켜주는 중요한 장비니까 꼭 기억해!\n선물로 우편함에 A급 "
            "장갑을\n넣어줄게! 받아서 장착해 봐.");
    }

    Ref<Image> equipImg;
};

DESCRIBE(EquipGiftStepUI) {
    FIELDS(equipImg);
}

/// Juree speaks, and then her sister answers. The layout gives it no step at present.
class EquipStepUI : public BaseStepUI {
    COMPONENT(EquipStepUI, BaseStepUI);

    void Talk() override {
        // The first speech has already revealed the button. Unless it is hidden again, it could be
        // pressed while the sister's answer is still being typed.
        goNextButton->SetActive(false);
        goJuhee->SetActive(isJuheesTurn);
        if (isJuheesTurn) {
            Say(juheeScript, "NO NO~\n장비에 대해 딱 하나만 얘기 할꺼야~!");
        } else {
            Say("어? 주희 누나! 모야?\n또 잔소리 하려는거야 ??");
        }
    }

    void OnNextClick() override {
        // The exchange returns the old value. The first press gets false, passes the turn and
        // talks again; the second gets true and leaves the step.
        if (std::exchange(isJuheesTurn, true)) {
            onNext();
        } else {
            Talk();
        }
    }

    Ref<Node> goJuhee;
    Ref<Text> juheeScript;
    bool isJuheesTurn = false;
};

DESCRIBE(EquipStepUI) {
    FIELDS(goJuhee, juheeScript);
}

}  // namespace asteron::Tutorial

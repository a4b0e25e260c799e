/*
 * Builds a demonstration scene from the "Showcase" prefab and reacts to what is done in it. Start
 * fills the list, sets the star moving and subscribes to the keys, while the layout reaches the
 * remaining methods through the handlers declared with DESCRIBE. Clicks on rows, key presses and
 * those handlers end in Report, which writes the same text to the status label and the log.
 */
#include "tests/showcase/showcase.h"

#include "base/log.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/input.h"
#include "engine/canvas/recycling_list.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/layout/layout_file.h"
#include "engine/tween/tween.h"

namespace asteron {
namespace {

constexpr int kRowCount = 1000;
constexpr float kStarTravel = 300;
constexpr float kStarSeconds = 1.2f;

class ShowcaseRow : public Button {
    COMPONENT(ShowcaseRow, Button);

public:
    Ref<Text> label;
};

DESCRIBE(ShowcaseRow) {
    FIELDS(label);
}

class ShowcaseFault : public Component {
    COMPONENT(ShowcaseFault, Component);

    void Throw() { throw std::logic_error("thrown on purpose"); }
};

DESCRIBE(ShowcaseFault) {
    HANDLERS(Throw);
}

class Showcase : public Component {
    COMPONENT(Showcase, Component);

    void Start() override {
        // The callback fills a row for an index counted from zero, so the texts add one: index 0
        // reads as row 1.
        list->Show<ShowcaseRow>(kRowCount, [this](ShowcaseRow& row, int index) {
            row.label->SetText(fmt::format("<color=#FFD75E>{}</color>번째 줄", index + 1));
            // A recycled row is filled again for another index. Without clearing, one click would
            // also report the indexes it showed before.
            row.onClick.Clear();
            row.onClick.Add([this, index] { Report(fmt::format("{}번 선택", index + 1)); });
        });
        // With -1 loops the star swings back and forth without end.
        Tween::AnchoredX(star, kStarTravel, kStarSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        Listen(Input::keyPressed, [this](Key key) { Report("키 " + EnumName(key)); });
    }

    void OnAttackClick() {
        hero->Play("NormalAttack1");
        Report(fmt::format("공격 {}회", ++attackCount));
    }

    // The typed name is escaped because it goes into a rich text label, where tags such as the
    // color tag used in the rows would be taken as markup.
    void OnNameSubmit(const std::string& name) { Report("이름 " + EscapeRichText(name)); }
    void OnVolumeChanged(float volume) { Report(fmt::format("음량 {}", volume)); }

    void Report(const std::string& status) {
        statusText->SetText(status);
        Log::Info("showcase: {}", status);
    }

    Ref<RecyclingList> list;
    Ref<Text> statusText;
    Ref<Node> star;
    Ref<Animator> hero;
    int attackCount = 0;
};

DESCRIBE(Showcase) {
    FIELDS(list, statusText, star, hero);
    HANDLERS(OnAttackClick, OnNameSubmit, OnVolumeChanged);
}

}  // namespace

Ref<Node> OpenShowcase() {
    // The folder has to be registered before the prefab is loaded by its bare name.
    LayoutFile::AddFolder(Paths::Project() / "tests/showcase");
    return Prefab::Load("Showcase").Instantiate();
}

}  // namespace asteron

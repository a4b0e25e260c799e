/*
 * Shows the platform's yes-or-no window, routes the back key to the newest open window and runs
 * answers on a later frame. A window registers through `AnswerBackKey`, which adds to a shared
 * list; `OnKey` clears closed windows from that list and runs the last one left. `PlatformAnswers`
 * carries the routines for `AnswerLater` and `StartPlatformRoutine`.
 */
#include "platform/platform_dialog.h"

#include <utility>
#include <vector>

#include "base/log.h"
#include "base/runs.h"
#include "engine/canvas/input.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/layout/prefab.h"
#include "engine/singleton.h"

namespace asteron {
namespace {

struct BackKeyAnswer {
    // Tests false once the window is gone, which is how `OnKey` finds stale entries.
    Ref<Node> window;
    Action onBack;
};

std::vector<BackKeyAnswer>& BackKeyAnswers() {
    static std::vector<BackKeyAnswer> answers;
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(answers);
    return answers;
}

void OnKey(Key key) {
    std::vector<BackKeyAnswer>& answers = BackKeyAnswers();
    // A window closed by a click does not take its entry out, so stale ones are dropped here, at
    // the next key of any kind.
    std::erase_if(answers, [](const BackKeyAnswer& answer) { return !answer.window || !answer.window->IsActive(); });
    if (key != Key::Escape || answers.empty()) {
        return;
    }
    Input::TakeKey(Key::Escape);
    // Taken out and popped before it runs, because `onBack` may open another window. That would
    // add to this same vector, and a pop afterwards would remove the new entry instead.
    const Action onBack = std::move(answers.back().onBack);
    answers.pop_back();
    onBack();
}

}  // namespace

class PlatformAnswers : public MonoSingleton<PlatformAnswers> {
public:
    static Routine CoAnswer(Action answer) {
        co_await NextFrame();
        answer();
    }
};

class PlatformDialog : public Component {
    COMPONENT(PlatformDialog, Component);

public:
    void Ask(const PlatformQuestion& question, std::function<void(bool)> callback) {
        title = question.title;
        Log::Info("The platform asks \"{}\"", title);
        titleText->SetText(question.title);
        messageText->SetText(question.message);
        yesText->SetText(question.yes);
        noText->SetText(question.no);
        noButton->SetActive(!question.no.empty());
        onAnswer = std::move(callback);
        // The flag is worked out now, as `question` is only a reference and may be gone when the
        // key comes.
        AnswerBackKey(*this, [this, isYes = question.no.empty()] { Answer(isYes); });
    }

private:
    void Answer(bool isYes) {
        Log::Info("The platform's \"{}\" is answered", title);
        node->Destroy();
        // The callback leaves the member first, so a second answer finds it empty and does
        // nothing.
        if (const auto callback = std::exchange(onAnswer, {})) {
            callback(isYes);
        }
    }

    Ref<Text> titleText;
    Ref<Text> messageText;
    Ref<Text> yesText;
    Ref<Text> noText;
    Ref<Node> noButton;
    std::function<void(bool)> onAnswer;
    std::string title;
};

DESCRIBE(PlatformDialog) {
    FIELDS(titleText, messageText, yesText, noText, noButton);
    HANDLERS(Answer);
}

void AnswerBackKey(const Component& window, Action onBack) {
    static bool isListening = false;
    [[maybe_unused]] static const bool forgetsAtRunEnd = Runs::Restores(isListening);
    // `OnKey` is added only once; added twice, a single press could close two windows.
    if (!std::exchange(isListening, true)) {
        Input::keyPressed.Add(OnKey);
    }
    BackKeyAnswers().push_back({window.node, std::move(onBack)});
}

void AnswerLater(Action answer) {
    StartPlatformRoutine(PlatformAnswers::CoAnswer(std::move(answer)));
}

// `place` is handed on so that the routine is tied to the caller's line and not to this one.
void StartPlatformRoutine(Routine routine, std::source_location place) {
    PlatformAnswers::Instance()->StartRoutine(std::move(routine), place);
}

void ShowPlatformDialog(const PlatformQuestion& question, std::function<void(bool)> onAnswer) {
    const auto dialog = Prefab::Load("Prefabs/Platform/PlatformDialog").Instantiate<PlatformDialog>();
    // Otherwise a change of scene could take the window away with its question unanswered.
    dialog->node->KeepAcrossScenes();
    dialog->Ask(question, std::move(onAnswer));
}

}  // namespace asteron

#include "platform/platform_dialog.h"

#include "engine/graphics/text.h"
#include "engine/layout/describe.h"
#include "engine/layout/prefab.h"
#include "engine/singleton.h"

namespace asteron {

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
        titleText->SetText(question.title);
        messageText->SetText(question.message);
        yesText->SetText(question.yes);
        noText->SetText(question.no);
        noButton->SetActive(!question.no.empty());
        onAnswer = std::move(callback);
    }

private:
    void Answer(bool isYes) {
        node->Destroy();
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
};

DESCRIBE(PlatformDialog) {
    FIELDS(titleText, messageText, yesText, noText, noButton);
    HANDLERS(Answer);
}

void AnswerLater(Action answer) {
    PlatformAnswers::Instance()->StartRoutine(PlatformAnswers::CoAnswer(std::move(answer)));
}

void ShowPlatformDialog(const PlatformQuestion& question, std::function<void(bool)> onAnswer) {
    const auto dialog = Prefab::Load("Prefabs/Platform/PlatformDialog").Instantiate<PlatformDialog>();
    dialog->node->KeepAcrossScenes();
    dialog->Ask(question, std::move(onAnswer));
}

}  // namespace asteron

#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/input.h"
#include "engine/canvas/pointer_handler.h"

namespace asteron {

class Text;

/// One line that the player types, shown literally in the `Text` bound to `inputText`. The node bound to
/// `inputPlaceholder` shows while it is empty.
class InputField : public PointerHandler {
    COMPONENT(InputField, PointerHandler);

public:
    /// The field that gets the keyboard, or none.
    static Ref<InputField> Focused();

    /// Without the syllable that is still being composed; that joins when the editing ends.
    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);

    /// In UTF-16 units; 0 is no limit.
    void SetCharacterLimit(int limit);

    void Focus();
    void Blur();
    bool IsFocused() const { return Focused() == this; }

    bool IsInteractable() const override { return interactable; }
    void SetInteractable(bool isInteractable);
    void OnPointerDown(Vector2 point) override;

    /// For `Input`.
    void Insert(std::string_view typed);
    void Compose(std::string_view syllable);
    void PressKey(Key key);

    Event<const std::string&> onValueChanged;

    /// Enter raises `onSubmit` and then ends the editing; a tap elsewhere or the back key only ends it.
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;

protected:
    virtual void OnSelect() {}

    /// After `onEndEdit`.
    virtual void OnDeselect() {}

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Edit(std::string newText, size_t newCaret);
    void Erase(size_t from, size_t to);
    void FinishComposition();
    std::string WithinLimit(std::string_view addition) const;
    size_t Previous() const;
    size_t Next() const;
    void Show();

    Ref<Text> inputText;
    Ref<Node> inputPlaceholder;
    Ref<Node> caretNode;
    int characterLimit = 0;
    bool interactable = true;

    std::string text;
    std::string composition;

    /// A byte offset into `text`.
    size_t caret = 0;
    double lastEditTime = 0;
};

}  // namespace asteron

/*
 * Edits one line of UTF-8 text at a caret, for the one field that `focused` names. Typing, key
 * presses and SetText all end in Edit, which stores text and caret, refreshes the display through
 * Show and reports a change. A syllable still being composed is kept apart in `composition` and
 * only shown at the caret, until Insert replaces it with finished characters. LateUpdate draws the
 * blinking caret.
 */
#include "engine/canvas/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/strings.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/layout/describe.h"

namespace asteron {
namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

Ref<InputField> focused;

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

// Line breaks and tabs go too, which keeps typed text on one line.
std::string WithoutControlCharacters(std::string_view text) {
    std::u32string characters = ToCodePoints(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    return FromCodePoints(characters);
}

}  // namespace

DESCRIBE(InputField) {
    FIELDS(inputText);
    OPTIONAL_FIELDS(inputPlaceholder);
    PROPERTIES(characterLimit, interactable);
    SIGNALS(onValueChanged, onSubmit, onEndEdit);
}

Ref<InputField> InputField::Focused() {
    return focused;
}

void InputField::Awake() {
    Show();
}

// Unlike Blur, this drops the unfinished syllable and raises no onEndEdit.
void InputField::OnDisable() {
    if (IsFocused()) {
        focused = nullptr;
        composition.clear();
        Show();
    }
}

void InputField::SetText(std::string_view newText) {
    composition.clear();
    // Makes a copy before Edit replaces `text`, which `newText` may point into, as it does from
    // SetCharacterLimit.
    const std::string limited = characterLimit > 0 ? LimitUtf16(newText, characterLimit) : std::string(newText);
    Edit(limited, limited.size());
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit;
    SetText(text);
}

void InputField::SetInteractable(bool isInteractable) {
    interactable = isInteractable;
    if (!interactable) {
        Blur();
    }
}

void InputField::Focus() {
    if (IsFocused() || !interactable) {
        return;
    }
    if (focused) {
        focused->Blur();
    }
    focused = this;
    // The text is unchanged, so no event is raised; this puts the caret at the end and restarts
    // its blinking.
    Edit(text, text.size());
    OnSelect();
}

void InputField::Blur() {
    if (IsFocused()) {
        // The syllable joins the text first, so that onEndEdit reports it. The focus is gone
        // before the event, so a listener that calls Blur again does nothing.
        FinishComposition();
        focused = nullptr;
        onEndEdit(std::string(text));
        OnDeselect();
    }
}

void InputField::OnPointerDown(Vector2 point) {
    if (!IsFocused()) {
        Focus();
    } else if (composition.empty()) {
        Edit(text, inputText->OffsetAt(inputText->node->WorldTransform().Inverse().Apply(point)));
    }
}

void InputField::Insert(std::string_view typed) {
    // Measured against `text` alone: with a limit of 5 and "abcd" in the field, there is room for
    // 1 more unit.
    const std::string addition = WithinLimit(typed);
    composition.clear();
    Edit(std::string(text).insert(caret, addition), caret + addition.size());
}

void InputField::Compose(std::string_view syllable) {
    composition = WithinLimit(syllable);
    Edit(text, caret);
}

void InputField::PressKey(Key key) {
    if (key == Key::Enter) {
        FinishComposition();
        onSubmit(std::string(text));
    }
    if (key == Key::Enter || key == Key::Escape) {
        Blur();
    } else if (!composition.empty()) {
        return;  // the input method edits its syllable itself
    } else if (key == Key::Backspace) {
        Erase(Previous(), caret);
    } else if (key == Key::Delete) {
        Erase(caret, Next());
    } else if (key == Key::Left || key == Key::Right) {
        Edit(text, key == Key::Left ? Previous() : Next());
    } else {
        Edit(text, key == Key::Home ? 0 : text.size());
    }
}

void InputField::Edit(std::string newText, size_t newCaret) {
    const bool isChanged = newText != text;
    text = std::move(newText);
    caret = std::min(newCaret, text.size());
    lastEditTime = Time::RealNow();
    Show();
    // Comes last, so listeners find the field up to date. They get a copy, which stays intact if
    // one of them edits the field.
    if (isChanged) {
        onValueChanged(std::string(text));
    }
}

// The caret ends at `from`, which suits both Backspace and Delete. At either end of the text the
// range is empty and nothing changes.
void InputField::Erase(size_t from, size_t to) {
    Edit(std::string(text).erase(from, to - from), from);
}

void InputField::FinishComposition() {
    Insert(std::exchange(composition, {}));
}

std::string InputField::WithinLimit(std::string_view addition) const {
    const std::string clean = WithoutControlCharacters(addition);
    return characterLimit > 0 ? LimitUtf16(clean, characterLimit - Utf16Length(text)) : clean;
}

// Steps over whole characters: behind the three bytes of 사 the caret goes from 3 past 2 and 1 to
// 0.
size_t InputField::Previous() const {
    size_t offset = caret > 0 ? caret - 1 : 0;
    while (offset > 0 && ContinuesCharacter(text[offset])) {
        --offset;
    }
    return offset;
}

size_t InputField::Next() const {
    size_t offset = std::min(caret + 1, text.size());
    while (offset < text.size() && ContinuesCharacter(text[offset])) {
        ++offset;
    }
    return offset;
}

void InputField::Show() {
    // Typed markup has to appear as it is.
    inputText->richText = false;
    inputText->SetText(std::string(text).insert(caret, composition));
    // Tests the shown text, so the placeholder hides as soon as a syllable is begun.
    if (inputPlaceholder) {
        inputPlaceholder->SetActive(inputText->GetText().empty());
    }
}

void InputField::LateUpdate() {
    if (IsFocused() && !caretNode) {
        caretNode = Node::Create("Caret", inputText->node);
        const Ref<Image> bar = caretNode->AddComponent<Image>();
        bar->solid = true;
        bar->SetColor(inputText->GetColor());
    }
    if (!caretNode) {
        return;
    }
    // Lit for the first half of each second since the last edit: on at 0.3, off at 0.7, on again
    // at 1.2.
    const bool isLit = IsFocused() && std::fmod(Time::RealNow() - lastEditTime, kBlinkSeconds) < kBlinkSeconds / 2;
    caretNode->SetActive(isLit);
    if (isLit) {
        // The shown text has the syllable inserted at `caret`, so the bar belongs behind it.
        const Rect line = inputText->CaretAt(caret + composition.size());
        caretNode->SetSize({kCaretWidth, line.Size().y});
        caretNode->SetLocalPosition(line.Center() + Vector2{kCaretWidth, 0});  // touching, it would turn 사 into 새
    }
}

}  // namespace asteron

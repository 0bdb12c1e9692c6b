/*
 * Edits a line of text for as long as the KeyFingers service names this field as the one typed
 * into. That one shared place means that a click on another field takes the keyboard away from
 * this one. The field's own update applies the typing first and then decides whether to let go, so
 * text that arrives together with Return is kept.
 */
#include "engine/canvas/InputField.h"

#include "engine/canvas/input/KeyFingers.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Service.h"

namespace Engine {
namespace {

void RemoveLastLetter(std::string& text) {
    // In UTF-8, each byte of a letter after its first has the form 10xxxxxx. Those go first and
    // the leading byte last, so a two-byte letter disappears whole.
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!text.empty() && continues(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == m_text)
        return;
    m_text = std::move(text);
    onValueChanged.Raise(m_text);
}

bool InputField::IsFocused() const {
    return Service<KeyFingers>().typingInto == this;
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        Service<KeyFingers>().typingInto = this;
}

void InputField::HandleUpdate() {
    if (!IsFocused())
        return;
    const Input& input = Service<Input>();
    std::string text = m_text + input.TypedText();
    if (input.WasKeyPressed("Backspace"))
        RemoveLastLetter(text);
    SetText(std::move(text));

    // The tap that gives the field the keyboard is a touch too, and must not count as one
    // elsewhere while it holds the field.
    const bool touchedElsewhere = !IsPressed() && std::ranges::any_of(input.Touches(), &Touch::IsDown);
    if (touchedElsewhere || input.WasKeyPressed("Return"))
        Service<KeyFingers>().typingInto = nullptr;
}

void InputField::Refresh() {
    Selectable::Refresh();
    Show(placeholder, m_text.empty() && !IsFocused());
    if (label)
        label->text = IsFocused() ? m_text + "|" : m_text;
}

}  // namespace Engine

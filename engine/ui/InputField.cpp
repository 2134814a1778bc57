/*
 * Keeps an edited string in step with keyboard input while the field is focused. Activation
 * selects the object and starts text input; Update then applies the frame's typing through
 * SetText, and LateUpdate copies the result to the text component and placeholder. Return, lost
 * selection, lost interactability or disabling all end in DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

std::string InputField::Limited(std::string_view t) const {
    return std::string(limit_ > 0 ? Utf8::Prefix(t, static_cast<size_t>(limit_)) : t);
}

void InputField::SetText(std::string_view t) {
    const std::string before = text_;
    SetTextWithoutNotify(t);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view t) { text_ = Limited(t); }

void InputField::SetCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    // Cuts the present text to the new limit and notifies if that shortened it.
    SetText(text_);
}

void InputField::SetTextComponent(Text* t) {
    text_component_ = t;
    if (t) t->SetRichText(false);
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    focusTime_ = Time::unscaledTime();
    if (EventSystem* events = EventSystem::Of(scene())) events->SetSelectedGameObject(&gameObject());
    SdlInput::StartTextInput();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before onEndEdit runs, so a listener that deactivates the field again returns at
    // once.
    focused_ = false;
    SdlInput::StopTextInput();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled()) ActivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    const EventSystem* events = EventSystem::Of(scene());
    if (!IsInteractable() || (events && events->currentSelectedGameObject() != &gameObject())) {
        DeactivateInputField();
        return;
    }
    // Edits gather in a copy, so onValueChanged fires at most once for a frame's typing.
    std::string edited = text_;
    const std::string typed = Input::inputString();
    for (size_t i = 0; i < typed.size();) {
        const char32_t cp = Utf8::Next(typed, i);
        if (cp == '\n' || cp == '\r') {
            // Text typed before the line break is stored first so that onEndEdit receives it;
            // characters after the break are dropped.
            SetText(edited);
            DeactivateInputField();
            return;
        }
        if (cp == '\b') {
            edited.resize(Utf8::DropLast(edited));
        } else if (cp >= 0x20 && cp != 0x7F) {
            Utf8::Append(edited, cp);
        }
    }
    if (Input::GetKeyDown(Key::Backspace)) edited.resize(Utf8::DropLast(edited));
    SetText(edited);
    if (Input::GetKeyDown(Key::Return)) DeactivateInputField();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    if (Text* t = text_component_.get()) {
        t->SetText(text_);
        // The caret blinks about twice a second from the moment of focus.
        const bool on = focused_ && std::fmod(Time::unscaledTime() - focusTime_, 1.f) < 0.5f;
        t->SetCaretVisible(on);
    }
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine

#pragma once
// A one-line text entry. A click focuses it; while focused it takes the
// frame's typed text (Input::inputString), Backspace removes the last
// character, Return (or a press elsewhere) ends the edit and calls onEndEdit.
// Its text component shows the text (markup shown literally) with a blinking
// caret while focused; the placeholder shows while the text is empty.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; calls onValueChanged when the text changes.
    void SetText(std::string_view t);
    void SetTextWithoutNotify(std::string_view t);
    // Characters (code points) allowed; 0 for no limit.
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int n);
    Text* textComponent() const { return text_component_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g) { placeholder_ = g; }
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::string Limited(std::string_view t) const;

    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
    float focusTime_ = 0.f;
    Ref<Text> text_component_;
    Ref<Graphic> placeholder_;
};

}  // namespace engine

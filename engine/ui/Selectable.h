#pragma once
// Base of the widgets a pointer operates (Button, Toggle, Slider,
// InputField). It is interactable when its own flag is set and every
// enclosing CanvasGroup allows interaction; it tints its target graphic (the
// Graphic on its object unless set) by state: normal, pressed, disabled.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool IsInteractable() const;
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { target_ = g; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    mutable Ref<Graphic> target_;
    ColorBlock colors_;
};

}  // namespace engine

#pragma once
// The click of an interface button: added beside a Button, it plays its clip
// through the SoundManager (so the effects switch holds) whenever that button
// is clicked. Kept apart from the button's onClick listeners, which dialogs
// replace each time they open.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace engine {
class AudioClip;
}

namespace game {

class ButtonSound : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
public:
    std::shared_ptr<engine::AudioClip> clip;  // authored
    float volume = -1.f;                      // below 0: the effects volume

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    // Whether the button could be clicked when it was pressed: its own
    // listeners run first on the click and may hide or disable it.
    bool armed_ = false;
};

}  // namespace game

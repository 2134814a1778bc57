#pragma once
// Ready-made clips for interface and scene objects. They move, scale and
// fade relative to the object's rest values, so any placed object can use
// them. Positions are in interface units (local units for scene objects).
#include <memory>
#include <string>

#include "engine/ui/AnimationClip.h"

namespace engine {

class AnimationClips {
public:
    enum class Side { Left, Right, Top, Bottom };

    // Grows from nothing with an overshoot and fades in.
    static std::shared_ptr<AnimationClip> Show(std::string name = "show", float duration = 0.3f);
    // The reverse of Show.
    static std::shared_ptr<AnimationClip> Hide(std::string name = "hide", float duration = 0.25f);
    // Swells by `amount` and back, repeating.
    static std::shared_ptr<AnimationClip> Pulse(std::string name = "pulse", float period = 0.8f, float amount = 0.1f);
    // Arrives from `distance` units towards a side, ending at rest.
    static std::shared_ptr<AnimationClip> SlideIn(std::string name, Side from, float distance, float duration = 0.3f);
    // Leaves from rest to `distance` units towards a side.
    static std::shared_ptr<AnimationClip> SlideOut(std::string name, Side to, float distance, float duration = 0.3f);
    // Jitters around the rest position, dying down, ending at rest.
    static std::shared_ptr<AnimationClip> Shake(std::string name = "shake", float duration = 0.4f, float strength = 12.f,
                                                float frequency = 30.f);
    // From one alpha to another.
    static std::shared_ptr<AnimationClip> Fade(std::string name, float from, float to, float duration = 0.25f);
};

}  // namespace engine

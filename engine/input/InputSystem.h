#pragma once
// Makes the injected input of the previous frame visible at the start of each
// frame. Added to the scene by whoever composes it, before the systems and
// components that read Input.
#include "engine/core/SceneSystem.h"
#include "engine/input/Input.h"

namespace engine {

class InputSystem : public SceneSystem {
public:
    void BeginFrame() override { Input::BeginFrame(); }
};

}  // namespace engine

#pragma once
// A per-scene service that takes part in the frame (physics, input, drawing,
// audio). Owned by the Scene; added by whoever composes the scene.
namespace engine {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Start of a frame, after the clock advanced and before any component runs.
    virtual void BeginFrame() {}
    // After the components' FixedUpdate of each fixed step.
    virtual void FixedStep(float /*dt*/) {}
    // After LateUpdate: drawing and mixing.
    virtual void EndFrame() {}
};

}  // namespace engine

#pragma once
// The demonstration scene: a lit test arrangement that shows every kind of
// drawing the engine offers (instanced floor tiles and walls, crates,
// primitives, glass, a sweeping sight-cone fan, a guide line, a trail,
// particles, 3D text) and an interface panel.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kDemoSceneName = "Demo";

// Registers the scene with the scene loader under kDemoSceneName.
void RegisterDemoScene();
// Builds the scene's objects into the scene (what the loader runs).
void BuildDemoScene(engine::Scene& scene);

}  // namespace content

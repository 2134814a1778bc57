#pragma once
// The territory demonstration: a tile grid seen from above, on which a
// territory manager claims its demonstration square on its first frame;
// claimed tiles are marked and the territory's outline mesh lies over them.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kTerritorySceneName = "Territory";

// Registers the scene with the scene loader under kTerritorySceneName.
void RegisterTerritoryScene();
void BuildTerritoryScene(engine::Scene& scene);

}  // namespace content

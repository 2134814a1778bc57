#pragma once
// The one game scene, built the way the authoring tool would have laid it
// out: managers in a fixed order, the camera rig, the player and the
// interface. Reloaded after every match.
#include <filesystem>

namespace content {

inline constexpr const char* kGameSceneName = "Game";

struct GameSceneSettings {
    std::filesystem::path levelFile;  // the shipped level records
    int playLevel = -1;               // >= 0: build this level instead of the player's
};

// Registers the scene with the scene loader (templates and sounds too, once).
void RegisterGameScene(const GameSceneSettings& settings);

}  // namespace content

#pragma once
// What every run of shadowshot sets up, windowed or headless: the settings
// store and seed from the options, the scene's systems in frame order, and
// the first scene.
#include <memory>

#include "app/Options.h"

namespace engine {
class AudioBackend;
class RenderBackend;
class Scene;
}  // namespace engine

namespace app {

// Locks the data folder for this process, opens the settings store in it and
// seeds the generator. Throws std::runtime_error, with a message for the
// player, when another running copy holds the folder.
void PrepareRun(const Options& options);
// Adds, in this order: input and the interface's pointer events
// (BeginFrame), physics (FixedStep), audio and drawing (EndFrame, the
// interface on top of the scene).
void AddSystems(engine::Scene& scene, std::unique_ptr<engine::AudioBackend> audio,
                std::unique_ptr<engine::RenderBackend> render);
// Registers the content's scenes and builds the first one: the game, or the
// demonstration with --demo. Throws what the scene's builder throws.
void LoadFirstScene(engine::Scene& scene, const Options& options);
// The end of a run: the scene dump when asked for. False when it failed.
bool FinishRun(const engine::Scene& scene, const Options& options);

}  // namespace app

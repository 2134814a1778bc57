#pragma once
// The engine systems of the game's one scene, in frame order: input and the
// interface's pointer events (BeginFrame), physics (FixedStep), audio and
// drawing (EndFrame, the interface on top).
#include <memory>

namespace engine {
class AudioBackend;
class RenderBackend;
class Scene;
}  // namespace engine

namespace content {

void AddEngineSystems(engine::Scene& scene, std::unique_ptr<engine::AudioBackend> audio,
                      std::unique_ptr<engine::RenderBackend> render);

}  // namespace content

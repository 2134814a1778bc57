/*
 * Gives a scene its input, pointer event, physics, audio and render systems.
 */
#include "content/scene/EngineSystems.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace content {

// Takes both backends by value: the caller gives up ownership, and each one moves on into the
// system that uses it.
void AddEngineSystems(engine::Scene& scene, std::unique_ptr<engine::AudioBackend> audio,
                      std::unique_ptr<engine::RenderBackend> render) {
    scene.AddSystem<engine::InputSystem>();
    scene.AddSystem<engine::EventSystem>(scene);
    scene.AddSystem<engine::PhysicsWorld>();
    scene.AddSystem<engine::AudioSystem>(std::move(audio));
    scene.AddSystem<engine::RenderSystem>(scene, std::move(render), engine::BuildUiDrawList);
}

}  // namespace content

#include "app/Composition.h"

#include "content/demo/DemoScene.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace app {

void PrepareRun(const Options& options) {
    engine::SettingsStore::Open(engine::ResolveDataDir(options.dataDir));
    if (options.seed) engine::Random::InitState(*options.seed);
}

void AddSystems(engine::Scene& scene, std::unique_ptr<engine::AudioBackend> audio,
                std::unique_ptr<engine::RenderBackend> render) {
    scene.AddSystem<engine::InputSystem>();
    scene.AddSystem<engine::EventSystem>(scene);
    scene.AddSystem<engine::PhysicsWorld>();
    scene.AddSystem<engine::AudioSystem>(std::move(audio));
    scene.AddSystem<engine::RenderSystem>(scene, std::move(render), engine::BuildUiDrawList);
}

void LoadFirstScene(engine::Scene& scene) {
    content::RegisterDemoScene();
    scene.loader().LoadNow(content::kDemoSceneName);
}

}  // namespace app

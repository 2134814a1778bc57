/*
 * Sets up and ends a run in four steps that share only the scene and the options. The caller runs
 * PrepareRun first, because it installs the settings store, the random seed and the ad and
 * notification services for the whole process. Systems are then added to the scene, a scene is
 * registered and built by name, and once the frames are over FinishRun writes the optional dump.
 */
#include "app/Composition.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "app/SceneDump.h"
#include "content/demo/DemoScene.h"
#include "content/scene/EngineSystems.h"
#include "content/scene/GameScene.h"
#include "content/territory/TerritoryScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderBackend.h"
#include "engine/services/LocalAdService.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/SettingsStore.h"
#include "game/player/ControlScheme.h"

#ifndef SHADOWSHOT_LEVEL_FILE
#error "the build gives the path of the shipped level file"
#endif

namespace app {

void PrepareRun(const Options& options) {
    const std::filesystem::path dataDir = engine::ResolveDataDir(options.dataDir);
    // Held until the process ends: a second copy on the folder would write its older record over this one's.
    static std::optional<engine::DataFolderLock> folderLock;
    // The lock is tried before the store is opened, so a refused start ends before it has opened
    // the settings.
    folderLock.emplace(dataDir);
    if (folderLock->heldElsewhere()) {
        throw std::runtime_error(fmt::format(
            "another copy of the game is already running with the data folder '{}'; close it first, or start this "
            "one with another --data-dir",
            dataDir.string()));
    }
    engine::SettingsStore::Open(dataDir);
    // Tests whether a seed was given, not its value, so --seed 0 seeds the generator too.
    if (options.seed) engine::Random::InitState(*options.seed);
    using Mode = engine::LocalAdService::Mode;
    const Mode ads = options.ads == Options::Ads::nofill    ? Mode::NoFill
                     : options.ads == Options::Ads::offline ? Mode::Offline
                                                            : Mode::Fill;
    engine::AdService::SetCurrent(std::make_unique<engine::LocalAdService>(ads));
    engine::NotificationService::SetCurrent(
        std::make_unique<engine::LocalNotificationService>(dataDir / "scheduled_notifications.json"));
}

void AddSystems(engine::Scene& scene, std::unique_ptr<engine::AudioBackend> audio,
                std::unique_ptr<engine::RenderBackend> render) {
    content::AddEngineSystems(scene, std::move(audio), std::move(render));
}

void LoadFirstScene(engine::Scene& scene, const Options& options) {
    // A demonstration returns before the level file and the control scheme are looked at, so
    // --levels and --controller have no effect with it.
    if (options.demo) {
        content::RegisterDemoScene();
        scene.loader().LoadNow(content::kDemoSceneName);
        return;
    }
    if (options.territory) {
        content::RegisterTerritoryScene();
        scene.loader().LoadNow(content::kTerritorySceneName);
        return;
    }
    content::GameSceneSettings settings;
    // The environment can point an installed game at its level file.
    const char* fromEnvironment = std::getenv("SHADOWSHOT_LEVELS");
    // The option wins over the environment, and the environment over the path built in. A variable
    // that is set but empty counts as not set.
    settings.levelFile = options.levels ? *options.levels
                         : (fromEnvironment && *fromEnvironment) ? fromEnvironment
                                                                 : SHADOWSHOT_LEVEL_FILE;
    // -1 stands for no level chosen; 0 is a level that --play-level accepts.
    settings.playLevel = options.playLevel.value_or(-1);
    // The choice of control scheme is kept for later runs, as the settings would keep it.
    if (options.controller) game::StoreControlScheme(*game::ParseControlScheme(*options.controller));
    // Registration comes before LoadNow, which finds the scene by its name.
    content::RegisterGameScene(settings);
    scene.loader().LoadNow(content::kGameSceneName);
}

bool FinishRun(const engine::Scene& scene, const Options& options) {
    // A run that asked for no dump counts as a success.
    if (!options.dumpScene) return true;
    std::string error;
    if (!WriteSceneDump(scene, *options.dumpScene, error)) {
        engine::Log::Error("shadowshot > --dump-scene: " + error);
        return false;
    }
    engine::Log::Info("shadowshot > wrote " + *options.dumpScene);
    return true;
}

}  // namespace app

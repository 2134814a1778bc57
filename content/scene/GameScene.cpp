#include "content/scene/GameScene.h"

#include "content/audio/SoundBank.h"
#include "content/economy/RivalNames.h"
#include "content/economy/Achievements.h"
#include "content/economy/Missions.h"
#include "content/economy/Skins.h"
#include "content/scene/LoadingScreen.h"
#include "content/scene/NightSky.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/GameLayers.h"
#include "content/ui/EconomyRows.h"
#include "content/ui/Interface.h"
#include "content/ui/Joystick.h"
#include "content/ui/LeaderboardRow.h"
#include "content/ui/Screens.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/economy/AchievementsManager.h"
#include "game/economy/LeaderboardManager.h"
#include "game/economy/MissionsManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/GiftSystemManager.h"
#include "game/services/StoreReviewManager.h"
#include "game/economy/TutorialManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/MainThreadManager.h"
#include "game/flow/SceneManager.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelsManager.h"
#include "game/levels/ObjectsManager.h"
#include "game/player/AimGuide.h"
#include "game/player/ControlScheme.h"
#include "game/player/ControllerAim.h"
#include "game/player/DrawPath.h"
#include "game/player/PathDrawer.h"
#include "game/player/Player.h"
#include "game/player/TapPointController.h"
#include "game/player/TouchController.h"
#include "game/services/AdsManager.h"
#include "game/services/CameraManager.h"
#include "game/services/LobbyMusic.h"
#include "game/services/NotificationsManager.h"
#include "game/services/SoundManager.h"
#include "game/services/StageFraming.h"
#include "game/ui/UIManager.h"
#include "game/visuals/SetObjectAsChildOfCamera.h"
#include "game/visuals/StarrySkyController.h"

namespace content {
namespace {

using engine::GameObject;

// Degrees above the horizon of the sky at the centre of the view.
constexpr float kSkyTilt = 30.f;

GameObject& Root(const char* name) { return *GameObject::Create(name); }

// The managers that survive scene loads come first: a reload builds them
// again and the copies remove themselves.
void BuildPersistentManagers(const GameSceneSettings& settings) {
    GameObject& threads = Root("MainThreadManager");
    // Authored references are in place before the manager is enabled.
    threads.SetActive(false);
    auto* mainThread = threads.AddComponent<game::MainThreadManager>();
    LoadingScreen loading = BuildLoadingScreen(threads);
    mainThread->LoadingUI = loading.root;
    mainThread->Loading_ProgressBar = loading.progressBar;
    loading.root->SetActive(false);
    threads.SetActive(true);

    Root("SceneManager").AddComponent<game::SceneManager>();

    GameObject& levelsObject = Root("LevelsManager");
    auto* levels = levelsObject.AddComponent<game::LevelsManager>();
    if (levels == game::LevelsManager::Instance) {
        levels->levels.Open(settings.levelFile);
        levels->CoinTemp_Template = "Coin";
        levels->sfx_Alarm = engine::AudioClips::Get("Alarm_Siren");
    }

    GameObject& soundObject = Root("SoundManager");
    soundObject.SetActive(false);
    auto* music = soundObject.AddComponent<engine::AudioSource>();
    music->SetPlayOnAwake(false);
    music->SetLoop(true);
    auto* sound = soundObject.AddComponent<game::SoundManager>();
    sound->musicSource = music;
    soundObject.SetActive(true);

    Root("AdsManager").AddComponent<game::AdsManager>();
}

// The aim joystick on the game canvas, under every screen; the player
// steers the shot with it and the aim reads it.
void BuildAimInput(game::Player& player, game::StageFraming& framing) {
    GameObject& canvas = Root("GameCanvas");
    canvas.AddComponent<engine::RectTransform>();
    // Scaled like the interface's canvas: the camera keeps the stage below the in-match counters.
    framing.interfaceCanvas = canvas.AddComponent<engine::Canvas>();
    framing.topInterfaceUnits = ui::kInMatchTopUnits;
    // The lobby's stage lies between the level bar and the aim hint.
    framing.lobbyBandTop = 1.f - ui::kLevelBarY;
    framing.lobbyTopUnits = ui::kLevelBarHeight / 2.f;
    framing.lobbyBandBottom = 1.f;
    framing.lobbyBottomUnits = ui::kAimHintTopUnits;
    game::JoystickController* joystick = BuildJoystick(canvas.transform());
    player.joystickController = joystick;
    auto* aim = Root("PathDrawer").AddComponent<game::PathDrawer>();
    aim->aimJoystick = joystick;
    GameObject& guideObject = Root("AimGuide");
    guideObject.SetActive(false);
    auto* guide = guideObject.AddComponent<game::AimGuide>();
    guide->pathDrawer = aim;
    // White dots ringed in near black read on the pale desert floor as on the dark ones.
    guide->dotMaterial =
        std::make_shared<engine::Material>("AimGuideDot", glm::vec4(1.f, 1.f, 1.f, 1.f), engine::RenderMode::Unlit);
    guide->outlineMaterial = std::make_shared<engine::Material>("AimGuideOutline", glm::vec4(0.05f, 0.06f, 0.12f, 1.f),
                                                                engine::RenderMode::Unlit);
    guideObject.SetActive(true);
}

// The other control schemes, beside the joystick; the chosen one is on.
void BuildAlternativeControllers(game::ControlScheme scheme) {
    GameObject& pen = Root("DrawPath");
    auto* line = pen.AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.25f;
    line->startColor = {1.f, 1.f, 1.f, 0.8f};
    line->endColor = {1.f, 1.f, 1.f, 0.3f};
    auto* drawPath = pen.AddComponent<game::DrawPath>();
    // The shot's own height: the stroke lies under the finger where the shot runs.
    drawPath->fixedY = game::PathDrawer::Instance ? game::PathDrawer::Instance->fixedY : 1.5f;
    auto* tap = Root("TapPointController").AddComponent<game::TapPointController>();
    // The floor only (doors carry a piece of it): a tap on a wall's screen
    // image reaches the floor behind it.
    tap->clickableLayer = 1 << kGroundLayer;
    auto* aim = Root("ControllerAim").AddComponent<game::ControllerAim>();
    aim->scheme = scheme;
    aim->joystick = game::Player::Instance ? game::Player::Instance->joystickController : nullptr;
    aim->drawPath = drawPath;
    aim->tapPoint = tap;
    aim->touch = Root("TouchController").AddComponent<game::TouchController>();
}

game::StageFraming& BuildCameraRig() {
    GameObject& rig = Root("CameraRig");
    rig.transform().SetPosition({0.f, 15.f, -15.f});
    auto* cameraManager = rig.AddComponent<game::CameraManager>();
    // The offsets are fitted to the stage in play and the screen's shape.
    auto* framing = rig.AddComponent<game::StageFraming>();
    framing->cameraManager = cameraManager;
    GameObject* cameraObject = GameObject::Create("Main Camera", &rig.transform());
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    // Steep enough that walls hide little of the floor behind them.
    cameraObject->transform().SetLocalRotation(engine::Euler(58.f, 0.f, 0.f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.f;
    camera->farClipPlane = 400.f;
    cameraObject->AddComponent<engine::AudioListener>();

    GameObject& sun = Root("Directional Light");
    sun.transform().SetRotation(engine::Euler(55.f, -30.f, 0.f));
    sun.AddComponent<engine::Light>();

    // The sky hangs under the camera, tipped so that the camera, which looks
    // down on the stage, sees the stars above the horizon behind it.
    GameObject& sky = Root("Sky");
    auto* pin = sky.AddComponent<game::SetObjectAsChildOfCamera>();
    pin->localRotation = {kSkyTilt, 0.f, 0.f};
    auto* controller = sky.AddComponent<game::StarrySkyController>();
    controller->starrySkyMaterial = NightSkyMaterial();
    controller->OnSettingsEdited();
    auto& look = engine::RenderSettings::current();
    look.skybox = controller->starrySkyMaterial;
    look.fog = true;
    look.fogStartDistance = 40.f;
    look.fogEndDistance = 160.f;
    return *framing;
}

}  // namespace

void RegisterGameScene(const GameSceneSettings& settings) {
    // Read and indexed while the content is registered and the first screens are built.
    game::LevelFile::StartReading(settings.levelFile);
    static bool contentReady = false;
    if (!contentReady) {
        RegisterTemplates();
        RegisterSounds();
        ui::RegisterLeaderboardRow();
        ui::RegisterEconomyRowTemplates();
        // The notification's large icon, an icon of the app.
        engine::Sprites::AddAlias("icon_0", "star");
        contentReady = true;
    }
    engine::SceneLoader::Register(kGameSceneName, [settings](engine::Scene&) {
        BuildPersistentManagers(settings);
        // The builder points the camera at stage 0 and colours the sky: both exist first.
        game::StageFraming& framing = BuildCameraRig();
        Root("ObjectsManager").AddComponent<game::ObjectsManager>();
        Root("Player").AddComponent<game::Player>()->sfx_PlayerWin = engine::AudioClips::Get("Player_Win");
        BuildAimInput(*game::Player::Instance, framing);
        BuildAlternativeControllers(game::StoredControlScheme());
        Root("ShopManager").AddComponent<game::ShopManager>()->shopItems = Skins();
        Root("UpgradeManager").AddComponent<game::UpgradeManager>();
        Root("NotificationsManager").AddComponent<game::NotificationsManager>();
        Root("MissionsManager").AddComponent<game::MissionsManager>()->AllMissions = MissionTemplates();
        // The leaderboard loads its board before the achievements test the player's rank.
        auto* leaderboard = Root("LeaderboardManager").AddComponent<game::LeaderboardManager>();
        leaderboard->AI_Names = RivalNames();
        leaderboard->leaderboardItem_template = ui::kLeaderboardRowTemplate;
        Root("AchievementsManager").AddComponent<game::AchievementsManager>()->Achievements = AchievementList();
        Root("TutorialManager").AddComponent<game::TutorialManager>();
        Root("GiftSystemManager").AddComponent<game::GiftSystemManager>()->levelGiftItems = GiftSkinIds();
        // The game manager builds the level when it is enabled; the interface
        // manager subscribes to it when it is created, so it comes after.
        GameObject& gameObject = Root("GameManager");
        gameObject.SetActive(false);
        gameObject.AddComponent<game::GameManager>()->playLevelOverride = settings.playLevel;
        gameObject.SetActive(true);
        Root("StoreReviewManager").AddComponent<game::StoreReviewManager>();
        Root("LobbyMusic").AddComponent<game::LobbyMusic>()->trackName = kLobbyMusicClip;
        BuildInterface(*Root("UIManager").AddComponent<game::UIManager>());
    });
}

}  // namespace content

/*
 * Turns a level record into scene objects. LoadLevel removes the level in play, picks a record and
 * hands it to BuildLevel, which walks the stages in order and creates most of their contents
 * through BuildGroup. Place creates one object and Expect finds its component; both report failure
 * by throwing MissingComponent, which BuildLevel catches. Created components are entered in the
 * lists of their stage and, for some kinds, of the level, and LevelTemp later sizes its pools and
 * finds its doors from those lists.
 */
#include "game/levels/LevelsManager.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Materials.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/enemies/EnemyCreature.h"
#include "game/enemies/HostageNPC.h"
#include "game/flow/GameManager.h"
#include "game/enemies/AlarmTemp.h"
#include "game/enemies/ExploadingTemp.h"
#include "game/enemies/SecurityCameraTemp.h"
#include "game/enemies/WallTemp.h"
#include "game/levels/DownGroundTemp.h"
#include "game/levels/LevelTemp.h"
#include "game/levels/StageTemp.h"
#include "game/levels/TileTemp.h"
#include "game/player/DoorTemp.h"
#include "game/player/HideSpotTemp.h"
#include "game/services/CameraManager.h"
#include "game/visuals/StarrySkyController.h"
#include "game/flow/PersistentInstance.h"

namespace game {

using engine::GameObject;
using engine::Log;
using engine::Transform;

namespace {

// Raised inside the build when a template lacks the expected component.
struct MissingComponent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returns null: a failed creation throws, so callers use the result without a test and
// BuildLevel ends the build.
GameObject* Place(const std::string& name, glm::vec3 position, glm::quat rotation, Transform& parent) {
    GameObject* object = engine::Templates::Instantiate(name, position, rotation, &parent);
    if (!object) throw MissingComponent(fmt::format("the template '{}' could not be created", name));
    return object;
}

// Hands back a reference because a missing component throws; the component argument serves only
// the error text, as T has no printable name here.
template <class T>
T& Expect(GameObject& object, const char* component) {
    T* c = object.GetComponent<T>();
    if (!c) throw MissingComponent(fmt::format("the template '{}' has no {} component", object.name(), component));
    return *c;
}

// Parts without a renderer are passed over, so a missing renderer does not end the build.
void GiveMaterial(engine::Renderer* renderer, const std::shared_ptr<engine::Material>& material) {
    if (renderer) renderer->SetSharedMaterial(material);
}

// Creates the group object and every record of the list under it, then
// registers each created component.
template <class T, class Register>
void BuildGroup(const char* groupName, const std::vector<StageData::PlacedObject>& list, Transform& stage,
                const char* component, Register registerOne) {
    // The group object is created even for an empty list, so a built stage has the same set of
    // groups whatever its record holds.
    GameObject* group = GameObject::Create(groupName, &stage);
    for (const auto& record : list) {
        GameObject* object = Place(record.objectTemplate, record.position, record.rotation, group->transform());
        // With T void the objects need no component: they are placed and nothing is looked up or
        // registered.
        if constexpr (std::is_void_v<T>) {
            (void)component;
            (void)registerOne;
            (void)object;
        } else {
            registerOne(Expect<T>(*object, component));
        }
    }
}

}  // namespace

void LevelsManager::Awake() {
    // Remembers whether another manager already holds Instance, which OnDestroy needs to know.
    duplicate_ = !ClaimPersistentInstance(Instance, *this);
}

void LevelsManager::Start() { gameManager = GameManager::Instance; }

void LevelsManager::OnDestroy() {
    // A duplicate must not clear Instance when it goes, or the surviving manager could no longer
    // be found.
    if (Instance == this && !duplicate_) Instance = nullptr;
}

void LevelsManager::LoadLevel(int index) {
    // The old level is destroyed at once, before the new one is built, so the two never stand in
    // the scene together.
    if (LevelTemp* previous = currentLevel.get()) GameObject::DestroyImmediate(&previous->gameObject());
    currentLevel.reset();

    const LevelData* record = levels.Get(index);
    const int last = levels.LastAvailableIndex();
    if (!record) {
        // An unknown index falls back to the last available record. A negative value means the
        // list has none, and the error below is logged with no level built.
        if (last >= 0) {
            record = levels.Get(last);
            Log::Warning("Requested level not found, loading last available level.");
        }
    }
    if (!record) {
        Log::Error("No valid levels found to load.");
        return;
    }
    currentLevel = BuildLevel(*record);
    currentLevelData = record;
    // The held reference may have gone with an earlier scene, so it is fetched again when empty.
    if (!gameManager) gameManager = GameManager::Instance;
    if (LevelTemp* level = currentLevel.get()) {
        // Keeps the requested index even after the fallback: if index 14 is asked for and the last
        // record is 9, level 9 is built with levelId 14 and lastLevel true. Both fields are set
        // after BuildLevel, so nothing run during the build can rely on them.
        level->levelId = index;
        // Compares addresses, so it asks whether this very record is the last one, whatever its
        // Level_ID.
        level->lastLevel = levels.Get(last) == record;
    }
}

LevelTemp* LevelsManager::BuildLevel(const LevelData& levelData) {
    GameObject* root = GameObject::Create(fmt::format("Level_{}", levelData.Level_ID));
    LevelTemp* level = root->AddComponent<LevelTemp>();
    // The level and its stages point into the record and do not copy it, so the record must stay
    // in place and its StagesData unchanged in size for as long as the level lives.
    level->myLevelData = &levelData;
    auto material = engine::Materials::Get(levelData.levelDesignMat);

    try {
        for (size_t i = 0; i < levelData.StagesData.size(); ++i) {
            const StageData& data = levelData.StagesData[i];
            GameObject* stageObject = GameObject::Create(fmt::format("Stage_{}", i), &root->transform());
            StageTemp* stage = stageObject->AddComponent<StageTemp>();
            stage->myStageData = &data;
            Transform& st = stageObject->transform();

            GameObject* center = GameObject::Create(fmt::format("Stage_{}_Center", i));
            center->transform().SetPosition(data.StageCenter);
            // The centre is placed in the world first and then attached with its world position
            // kept, so StageCenter is read as a world position.
            center->transform().SetParent(&st, true);
            stage->StageCenter = &center->transform();
            stage->myLevel = level;
            stage->StageSize = data.StageSize;
            // The camera starts on the first stage; later stages leave its target alone.
            if (i == 0 && CameraManager::Instance) CameraManager::Instance->target = stage->StageCenter;
            // Stages are listed in record order, which EntryDoor and FinishDoor rely on when they
            // take the first and the last. The stage is entered before its contents, so a build
            // that breaks off still lists it.
            level->stagesInGame.push_back(stage);

            // An empty template name means the stage has no ground object, which is allowed and
            // not an error.
            if (!data.DownGround.objectTemplate.empty()) {
                GameObject* ground = Place(data.DownGround.objectTemplate, data.DownGround.position,
                                           data.DownGround.rotation, st);
                ground->transform().SetLocalScale(data.DownGround.scale);
                DownGroundTemp& g = Expect<DownGroundTemp>(*ground, "DownGroundTemp");
                stage->downGroundInGame = &g;
                GiveMaterial(g.myRenderer, material);
            }

            BuildGroup<void>("Backgrounds", data.backgroundObjects, st, "", [](auto&) {});
            BuildGroup<TileTemp>("FloorTiles", data.floorTiles, st, "TileTemp",
                                 [&](TileTemp& t) { GiveMaterial(t.myRenderer, material); });
            // Shared by the outside and inside walls, which end up in one level list with each
            // stage's outside walls first.
            auto wall = [&](WallTemp& w) {
                w.myStage = stage;
                level->wallsInGame.push_back(&w);
                GiveMaterial(w.myRenderer, material);
            };
            BuildGroup<WallTemp>("OutsideWalls", data.outsideWalls, st, "WallTemp", wall);
            BuildGroup<WallTemp>("InsideWalls", data.insideWalls, st, "WallTemp", wall);
            BuildGroup<DoorTemp>("Doors", data.doors, st, "DoorTemp", [&](DoorTemp& d) {
                d.myStage = stage;
                // Door order matters: the first door of the first stage serves as the entry and
                // the last door of the last stage as the finish.
                stage->doorsInGame.push_back(&d);
                level->doorsInGame.push_back(&d);
                for (engine::Renderer* r : d.myRenderers) GiveMaterial(r, material);
            });
            BuildGroup<SecurityCameraTemp>("SecurityCameras", data.securityCameras, st, "SecurityCameraTemp",
                                           [&](SecurityCameraTemp& c) {
                                               c.myStage = stage;
                                               stage->securityCameraInGame.push_back(&c);
                                               for (engine::Renderer* r : c.myRenderers) GiveMaterial(r, material);
                                           });
            BuildGroup<AlarmTemp>("Alarms", data.alarms, st, "AlarmTemp", [&](AlarmTemp& a) {
                a.myStage = stage;
                stage->alarmsInGame.push_back(&a);
            });
            BuildGroup<HostageNPC>("Hostages", data.hostages, st, "HostageNPC", [&](HostageNPC& h) {
                h.myStage = stage;
                stage->hostagesInGame.push_back(&h);
                level->hostagesInGame.push_back(&h);
            });
            BuildGroup<HideSpotTemp>("Hiding Spots", data.hidingSpot, st, "HideSpotTemp", [&](HideSpotTemp& h) {
                h.myStage = stage;
                stage->hidingSpotsInGame.push_back(&h);
            });
            BuildGroup<ExploadingTemp>("Exploading Objects", data.explodingObjects, st, "ExploadingTemp",
                                       [&](ExploadingTemp& e) {
                                           e.myStage = stage;
                                           stage->exploadingObjectsInGame.push_back(&e);
                                           level->exploadObjectsInGame.push_back(&e);
                                       });
            GameObject* spawners = GameObject::Create("EnemySpawners", &st);
            for (const auto& record : data.EnemyCreatures) {
                // Enemy records carry no rotation, so enemies are placed with the identity
                // quaternion, whose w component comes first in this constructor.
                GameObject* object =
                    Place(record.objectTemplate, record.position, glm::quat(1, 0, 0, 0), spawners->transform());
                EnemyCreature& enemy = Expect<EnemyCreature>(*object, "EnemyCreature");
                enemy.searchingPath = record.searchingPath;
                enemy.myStage = stage;
                stage->enemiesCreatureInGame.push_back(&enemy);
                // LevelTemp reads this list on its first frame to size the coin and shot pools.
                level->enemyCreaturesInGame.push_back(&enemy);
            }
            // Comes last, once everything in the stage is created and registered. With three
            // stages, only stage 0 is left on.
            if (i > 0) stage->TurnOffStage();
        }
    } catch (const MissingComponent& e) {
        Log::Error(fmt::format("LevelsManager > BuildLevel > {}", e.what()));
        // The level is returned as far as it was built, so LoadLevel still gets a level to hold;
        // the sky, fog and background colours below are not applied.
        return level;
    }

    // Scene-wide looks are set only after all stages are built. The camera, the sky and the bottom
    // fog are each optional and skipped when absent.
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = levelData.Sky_And_Fog_Color;
    // Far things fade into the level's low fog, as the sky does at the horizon.
    engine::RenderSettings::current().fogColor = levelData.Dark_Fog_Color;
    if (StarrySkyController* sky = StarrySkyController::Instance) {
        sky->SetSkyColor(levelData.Sky_And_Fog_Color);
        sky->SetHorizonColor(levelData.Dark_Fog_Color);
    }
    if (!levelData.bottom_fog_Template.empty()) {
        if (GameObject* fog = engine::Templates::Instantiate(levelData.bottom_fog_Template, &root->transform())) {
            // The bottom fog is lowered 15 units below the origin and tinted with the colour used
            // for the distance fog and the horizon, so the three match.
            fog->transform().SetPosition({0.f, -15.f, 0.f});
            if (auto* renderer = fog->GetComponentInChildren<engine::Renderer>()) renderer->material()->SetColor(levelData.Dark_Fog_Color);
        }
    }
    return level;
}

}  // namespace game

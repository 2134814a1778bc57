/*
 * Builds the demonstration scene: sky, camera, light, a board of tiles, a territory manager and a
 * line tracing its outline. Claims reach the board through the territory map's event, after which
 * it repaints from the map's ownership data. The outline takes the other route and asks the
 * manager for its boundary every frame. Board and manager are tied together only by the shared
 * owner id.
 */
#include "content/territory/TerritoryScene.h"

#include <memory>
#include <vector>

#include "content/scene/NightSky.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "game/visuals/TerritoryManager.h"
#include "game/visuals/TerritoryMap.h"
#include "game/visuals/StarrySkyController.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Material;

// Both ends count, so a side has 8 - (-3) + 1 = 12 tiles. Tile i covers i to i + 1, which makes
// the board run from -3 to 9 on x and z.
constexpr int kGridFrom = -3, kGridTo = 8;  // tiles shown, both ends included
// Used both for the manager's claims and for the board's ownership test; if the two differed,
// claimed tiles would stay in the free colour.
constexpr int kOwner = 1;

GameObject* Solid(const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material,
                  glm::vec3 position, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetPosition(position);
    object->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

// Colours each tile of the grid by whether the owner holds it, as claims come in.
// Traces the manager's outline as a line loop, kept up to date.
class OutlineTrace : public engine::Component {
public:
    game::TerritoryManager* manager = nullptr;

    // Rebuilds the whole line each frame, so a changed boundary needs no notification. Without a
    // manager or a line renderer it does nothing.
    void Update() override {
        auto* line = GetComponent<engine::LineRenderer>();
        if (!manager || !line) return;
        std::vector<glm::vec3> points;
        // The boundary is flat, so its y becomes world z: (2, 5) turns into (2, 0.03, 5). The
        // small height keeps the line above the tile tops at 0.
        for (glm::vec2 p : manager->GetTerritoryBoundary()) points.emplace_back(p.x, 0.03f, p.y);
        line->SetPositions(points);
    }
};

// Creates the tiles and keeps their colours in step with the territory map. Both materials must be
// assigned before Start runs, as the scene builder does right after adding the component.
class TileBoard : public engine::Component {
public:
    std::shared_ptr<Material> freeTile, ownedTile;

    void Start() override {
        // A 0.94 tile in a 1 unit cell leaves a 0.06 gap. One mesh is shared by the whole board.
        const auto tile = engine::Primitives::Box({0.94f, 0.02f, 0.94f});
        for (int i = kGridFrom; i <= kGridTo; ++i)
            for (int j = kGridFrom; j <= kGridTo; ++j)
                renderers_[i - kGridFrom][j - kGridFrom] =
                    Solid("Tile", tile, freeTile, {i + 0.5f, -0.01f, j + 0.5f}, &transform())
                        ->GetComponent<engine::MeshRenderer>();
        // Painting at once picks up tiles claimed before the board started; the subscription then
        // covers later claims.
        Paint();
        subscription_ = game::TerritoryMap::OnTileClaimed().Add([this](game::Tile, int32_t, int32_t) { Paint(); });
    }
    // The event is reached through a static function and the handler captures this board, so it
    // must be removed or a later claim would call into a destroyed object.
    void OnDestroy() override { game::TerritoryMap::OnTileClaimed().Remove(subscription_); }

private:
    // Repaints all 144 tiles rather than the one claimed, so several claims in a row each cost a
    // full pass.
    void Paint() {
        for (int i = kGridFrom; i <= kGridTo; ++i)
            for (int j = kGridFrom; j <= kGridTo; ++j)
                if (engine::MeshRenderer* r = renderers_[i - kGridFrom][j - kGridFrom])
                    r->SetSharedMaterial(game::TerritoryMap::IsTileOwned({i, j}, kOwner) ? ownedTile : freeTile);
    }
    static constexpr int kSide = kGridTo - kGridFrom + 1;
    // Slots are shifted by kGridFrom: tile -3 is stored at 0 and tile 8 at 11.
    engine::MeshRenderer* renderers_[kSide][kSide] = {};
    engine::Event<game::Tile, int32_t, int32_t>::Id subscription_ = 0;
};

}  // namespace

void BuildTerritoryScene(engine::Scene&) {
    auto& look = engine::RenderSettings::current();
    look.fog = false;
    // The game's night sky over the board.
    auto* sky = GameObject::Create("Sky")->AddComponent<game::StarrySkyController>();
    // The controller gets its material first, so the calls that follow have one to work on; the
    // same material then becomes the skybox.
    sky->starrySkyMaterial = NightSkyMaterial();
    sky->OnSettingsEdited();
    sky->SetSkyColor({0.03f, 0.05f, 0.14f, 1.f});
    sky->SetHorizonColor({0.16f, 0.20f, 0.34f, 1.f});
    look.skybox = sky->starrySkyMaterial;

    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->transform().SetPosition({2.5f, 4.5f, -9.f});
    // Tilted down 20 degrees from a height of 4.5, the view meets the floor about 12.4 ahead, near
    // z = 3.4, close to the board's middle at 3.
    eye->transform().SetRotation(engine::Euler(20.f, 0.f, 0.f));
    eye->AddComponent<engine::Camera>()->fieldOfView = 60.f;
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().SetRotation(engine::Euler(55.f, -30.f, 0.f));
    sun->AddComponent<engine::Light>();

    auto* board = GameObject::Create("TileBoard")->AddComponent<TileBoard>();
    board->freeTile = std::make_shared<Material>("Territory/Free", glm::vec4(0.30f, 0.34f, 0.42f, 1.f));
    board->ownedTile = std::make_shared<Material>("Territory/Owned", glm::vec4(0.95f, 0.62f, 0.25f, 1.f));

    auto* manager = GameObject::Create("TerritoryManager")->AddComponent<game::TerritoryManager>();
    manager->ownerId = kOwner;
    manager->territoryMaterial = std::make_shared<Material>("Territory/Outline", glm::vec4(0.2f, 0.8f, 1.f, 0.45f),
                                                            engine::RenderMode::Transparent);
    GameObject* trace = GameObject::Create("TerritoryOutline");
    auto* line = trace->AddComponent<engine::LineRenderer>();
    // The loop joins the last point to the first, so the boundary need not repeat its starting
    // point.
    line->loop = true;
    line->startWidth = line->endWidth = 0.12f;
    line->startColor = line->endColor = glm::vec4(0.2f, 0.8f, 1.f, 1.f);
    // The trace holds a plain pointer, so the manager has to outlive it.
    trace->AddComponent<OutlineTrace>()->manager = manager;
}

void RegisterTerritoryScene() { engine::SceneLoader::Register(kTerritorySceneName, BuildTerritoryScene); }

}  // namespace content

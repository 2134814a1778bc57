#pragma once
// Claims territory on the tile grid for one owner by closed trails of 2D
// ground points (x, y): when a trail closes on itself, or reaches the
// owner's territory, the tiles it encloses are claimed, the territory's
// outline grows to the convex hull and is shown as a flat mesh at height
// 0.01 (the 2D y along the local z axis). On its first frame the manager
// claims a demonstration square of side 5 at the origin.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/visuals/TerritoryMap.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

class TerritoryManager : public engine::Component {
public:
    static constexpr float POINT_PROXIMITY_THRESHOLD = 0.1f;

    std::shared_ptr<engine::Material> territoryMaterial;  // authored
    int32_t ownerId = 0;                                  // authored
    engine::MeshFilter* meshFilter = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;
    std::shared_ptr<engine::Mesh> territoryMesh;
    std::vector<glm::vec2> territoryBoundary;
    std::vector<glm::vec2> trailPath;
    std::set<Tile> tempTrailTiles;

    void AddToTrail(glm::vec2 point);
    void ClearTrail();
    void ClaimTerritory();
    bool IsInsideTerritory(glm::vec2 point) const;
    bool IsAdjacentToOwnedTile(Tile tile) const;
    std::vector<glm::vec2> GetTerritoryBoundary() const { return territoryBoundary; }
    void SimulateClaim();

    // Monotone chain; fewer than 4 points come back unchanged.
    static std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points);
    // Even-odd test; false for fewer than 3 points.
    static bool IsInsidePolygon(glm::vec2 point, const std::vector<glm::vec2>& polygon);
    // The tiles whose centres lie inside the polygon, by column then row.
    static std::vector<Tile> RasterizePolygon(const std::vector<glm::vec2>& polygon);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    std::vector<glm::vec2> ConnectTrailToBoundary() const;
    void MergeIntoBoundary(const std::vector<glm::vec2>& polygon);
    void RecomputeBoundaryFromTiles();
    void RebuildMesh();

    engine::Event<Tile, int32_t, int32_t>::Id subscription_ = 0;
};

}  // namespace game

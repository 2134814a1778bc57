/*
 * Turns a walked trail into land for one owner. AddToTrail collects points until the trail closes
 * on itself or reaches owned land; ClaimTerritory then fills the outline with tiles, claims them
 * in the shared TerritoryMap and merges the outline into the boundary. The map's claim event leads
 * back here, so tiles won or lost by this owner rebuild the boundary from the tiles themselves.
 * Both routes end in RebuildMesh, which draws the boundary as a flat mesh.
 */
#include "game/visuals/TerritoryManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

// Squared once here, so that Near can compare squared distances without a square root.
constexpr float kCloseSquared = TerritoryManager::POINT_PROXIMITY_THRESHOLD * TerritoryManager::POINT_PROXIMITY_THRESHOLD;

bool Near(glm::vec2 a, glm::vec2 b) { return glm::distance2(a, b) < kCloseSquared; }

// Floor, not a plain cast, which would round towards zero: x = -0.5 belongs to tile -1, not to
// tile 0.
Tile TileOf(glm::vec2 p) { return {static_cast<int32_t>(std::floor(p.x)), static_cast<int32_t>(std::floor(p.y))}; }

// Positive when o, a, b turn left, negative when they turn right, 0 when they lie on one line:
// (0,0), (1,0), (1,1) gives 1.
float Turn(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs at least one point; the first of several equally near points wins.
size_t Nearest(const std::vector<glm::vec2>& points, glm::vec2 to) {
    size_t best = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (glm::distance2(points[i], to) < glm::distance2(points[best], to)) best = i;
    return best;
}

}  // namespace

void TerritoryManager::OnEnable() {
    subscription_ = TerritoryMap::OnTileClaimed().Add([this](Tile, int32_t newOwner, int32_t oldOwner) {
        // The old owner counts too, so the area also shrinks when another owner takes a tile.
        if (newOwner == ownerId || oldOwner == ownerId) RecomputeBoundaryFromTiles();
    });
}

// The handler captures this, so it must not stay subscribed once the component is gone.
void TerritoryManager::OnDisable() { TerritoryMap::OnTileClaimed().Remove(subscription_); }

void TerritoryManager::Start() {
    engine::GameObject* child = engine::GameObject::Create("TerritoryMesh", &transform());
    child->transform().SetLocalPosition(glm::vec3(0.f));
    meshFilter = child->AddComponent<engine::MeshFilter>();
    meshRenderer = child->AddComponent<engine::MeshRenderer>();
    meshRenderer->SetSharedMaterial(territoryMaterial);
    territoryMesh = std::make_shared<engine::Mesh>("Territory");
    meshFilter->SetMesh(territoryMesh);
    SimulateClaim();
}

void TerritoryManager::AddToTrail(glm::vec2 point) {
    const Tile tile = TileOf(point);
    // Needs two earlier points, otherwise the point after the first could count as closing the
    // loop.
    const bool closes = trailPath.size() >= 2 && Near(point, trailPath.front());
    // A trail takes one point per tile; the closing point is exempt because it usually falls in
    // the starting tile again.
    if (tempTrailTiles.contains(tile) && !closes) return;
    if (!trailPath.empty() && Near(point, trailPath.back())) return;
    trailPath.push_back(point);
    tempTrailTiles.insert(tile);
    if (trailPath.size() < 3) return;
    // With no boundary yet, only a closed loop can claim. After that, reaching a tile beside owned
    // land or a point inside the boundary is enough.
    if (closes || (!territoryBoundary.empty() && (IsAdjacentToOwnedTile(tile) || IsInsideTerritory(point)))) {
        ClaimTerritory();
        ClearTrail();
    }
}

void TerritoryManager::ClearTrail() {
    trailPath.clear();
    tempTrailTiles.clear();
}

void TerritoryManager::ClaimTerritory() {
    if (trailPath.size() < 3) return;
    // The outline is a copy made before the claims, because the claim event can replace
    // territoryBoundary while the loop below is still running.
    const std::vector<glm::vec2> polygon = Near(trailPath.back(), trailPath.front()) || territoryBoundary.empty()
                                               ? trailPath
                                               : ConnectTrailToBoundary();
    if (polygon.size() < 3) return;
    for (const Tile& tile : RasterizePolygon(polygon)) TerritoryMap::ClaimTile(tile, ownerId);
    MergeIntoBoundary(polygon);
    RebuildMesh();
}

std::vector<glm::vec2> TerritoryManager::ConnectTrailToBoundary() const {
    std::vector<glm::vec2> joined = trailPath;
    const size_t n = territoryBoundary.size();
    if (n < 3) return joined;
    const size_t a = Nearest(territoryBoundary, trailPath.front());
    const size_t b = Nearest(territoryBoundary, trailPath.back());
    if (a == b) return joined;
    // Steps from a to b in each direction round the ring. Adding n first keeps the unsigned
    // subtraction from going below zero: with n = 10, a = 8 and b = 1, forward is 3 and backward
    // is 7.
    const size_t forward = (b + n - a) % n;
    const size_t backward = (a + n - b) % n;
    if (forward < backward) {
        for (size_t k = 0; k <= forward; ++k) joined.push_back(territoryBoundary[(a + k) % n]);
    } else {
        for (size_t k = 0; k <= backward; ++k) joined.push_back(territoryBoundary[(a + n - k) % n]);
    }
    return joined;
}

bool TerritoryManager::IsInsideTerritory(glm::vec2 point) const { return IsInsidePolygon(point, territoryBoundary); }

bool TerritoryManager::IsAdjacentToOwnedTile(Tile tile) const {
    // Checks the four sides only: diagonal tiles and the tile itself do not count.
    constexpr Tile kNeighbours[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (const Tile& d : kNeighbours)
        if (TerritoryMap::IsTileOwned({tile.first + d.first, tile.second + d.second}, ownerId)) return true;
    return false;
}

void TerritoryManager::SimulateClaim() {
    ClearTrail();
    // The fifth point repeats the first and closes the loop, giving a 5 x 5 square whose outline
    // covers 25 tile centres.
    for (glm::vec2 p : {glm::vec2(0, 0), glm::vec2(5, 0), glm::vec2(5, 5), glm::vec2(0, 5), glm::vec2(0, 0)})
        AddToTrail(p);
}

bool TerritoryManager::IsInsidePolygon(glm::vec2 p, const std::vector<glm::vec2>& polygon) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2 vi = polygon[i], vj = polygon[j];
        // Counts the edges crossed by a ray from p towards greater x; an odd count means inside.
        // The first test passes only when the edge's ends lie on different sides of p.y, so
        // horizontal edges are skipped and a shared corner is not counted twice.
        if ((p.y < vi.y) != (p.y < vj.y) &&
            p.x < vi.x + (p.y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y + std::numeric_limits<float>::denorm_min()))
            inside = !inside;
    }
    return inside;
}

std::vector<Tile> TerritoryManager::RasterizePolygon(const std::vector<glm::vec2>& polygon) {
    std::vector<Tile> tiles;
    if (polygon.size() < 3) return tiles;
    glm::vec2 least = polygon.front(), greatest = polygon.front();
    for (glm::vec2 p : polygon) {
        least = glm::min(least, p);
        greatest = glm::max(greatest, p);
    }
    const int32_t x0 = static_cast<int32_t>(std::floor(least.x)), x1 = static_cast<int32_t>(std::ceil(greatest.x));
    const int32_t y0 = static_cast<int32_t>(std::floor(least.y)), y1 = static_cast<int32_t>(std::ceil(greatest.y));
    for (int32_t i = x0; i <= x1; ++i)
        for (int32_t j = y0; j <= y1; ++j)
            if (IsInsidePolygon({i + 0.5f, j + 0.5f}, polygon)) tiles.emplace_back(i, j);
    return tiles;
}

// Sorts by x, then y, and builds the lower and upper halves of the hull with the same routine, the
// second time from the far end. Fewer than four points come back as they are.
std::vector<glm::vec2> TerritoryManager::ConvexHull(std::vector<glm::vec2> points) {
    if (points.size() < 4) return points;
    std::sort(points.begin(), points.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto chain = [](auto begin, auto end) {
        std::vector<glm::vec2> c;
        for (auto it = begin; it != end; ++it) {
            while (c.size() >= 2 && Turn(c[c.size() - 2], c.back(), *it) <= 0.f) c.pop_back();
            c.push_back(*it);
        }
        // The last point of each half is the first of the other, so it is dropped to avoid a
        // duplicate.
        c.pop_back();
        return c;
    };
    std::vector<glm::vec2> hull = chain(points.begin(), points.end());
    const std::vector<glm::vec2> upper = chain(points.rbegin(), points.rend());
    hull.insert(hull.end(), upper.begin(), upper.end());
    // Points that all lie on one line leave just their two ends, which enclose nothing.
    if (hull.size() <= 2) hull.clear();
    return hull;
}

// The first outline is kept as walked. Later ones are joined by a convex hull, so the boundary can
// take in ground between the old and new land whose tiles were not claimed.
void TerritoryManager::MergeIntoBoundary(const std::vector<glm::vec2>& polygon) {
    if (polygon.size() < 3) return;
    if (territoryBoundary.empty()) {
        territoryBoundary = polygon;
        return;
    }
    std::vector<glm::vec2> all = territoryBoundary;
    all.insert(all.end(), polygon.begin(), polygon.end());
    territoryBoundary = ConvexHull(std::move(all));
}

void TerritoryManager::RecomputeBoundaryFromTiles() {
    std::vector<glm::vec2> centres;
    // Uses tile centres, so this boundary runs half a tile inside the outer edges of the land.
    for (const Tile& t : TerritoryMap::GetAllTilesByOwner(ownerId)) centres.emplace_back(t.first + 0.5f, t.second + 0.5f);
    territoryBoundary = centres.size() < 3 ? std::vector<glm::vec2>{} : ConvexHull(std::move(centres));
    RebuildMesh();
}

void TerritoryManager::RebuildMesh() {
    // Claim events can arrive before Start has made the mesh.
    if (!territoryMesh) return;
    // Cleared before the size check, so an owner who has lost the land is left with no old shape
    // on screen.
    territoryMesh->Clear();
    const size_t n = territoryBoundary.size();
    if (n < 3) return;
    std::vector<glm::vec3> vertices;
    for (glm::vec2 p : territoryBoundary) vertices.emplace_back(p.x, 0.01f, p.y);
    std::vector<uint32_t> triangles;
    // A fan from point 0, giving n - 2 triangles: four points make (0, 1, 2) and (0, 2, 3).
    for (uint32_t i = 2; i < n; ++i) triangles.insert(triangles.end(), {0u, i - 1, i});
    territoryMesh->SetVertices(vertices);
    territoryMesh->SetTriangles(triangles);
    territoryMesh->RecalculateNormals();
}

}  // namespace game

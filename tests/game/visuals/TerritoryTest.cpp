// The territory registry and the manager's claims, hull and outline mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "game/visuals/TerritoryManager.h"
#include "game/visuals/TerritoryMap.h"
#include "tests/support/CoreFixture.h"

namespace {

using game::TerritoryManager;
using game::TerritoryMap;
using game::Tile;

// The registry is reached through static calls and outlives a test's scene, so the owner ids used
// here are cleared both before and after each test. A test that claims for another owner must add
// its id to both lists.
class TerritoryTest : public test::CoreFixture {
protected:
    TerritoryTest() {
        for (int owner : {1, 2, 7}) TerritoryMap::RemoveTilesByOwner(owner);
    }
    ~TerritoryTest() override {
        for (int owner : {1, 2, 7}) TerritoryMap::RemoveTilesByOwner(owner);
    }
    // A manager for owner 1; its first frame claims the demonstration square.
    TerritoryManager* Manager() {
        auto* manager = engine::GameObject::Create("Territory")->AddComponent<TerritoryManager>();
        // The owner must be set before the step, because the square is claimed for it in that
        // first frame.
        manager->ownerId = 1;
        Step();
        return manager;
    }
};

TEST_F(TerritoryTest, ClaimsRaiseAnEventOnlyWhenTheOwnerChanges) {
    std::vector<std::tuple<Tile, int, int>> events;
    // The handler holds a reference to the local events, so it has to be removed before this test
    // returns.
    const auto id = TerritoryMap::OnTileClaimed().Add(
        [&](Tile tile, int32_t owner, int32_t old) { events.emplace_back(tile, owner, old); });
    EXPECT_EQ(TerritoryMap::GetOwner({40, 40}), -1);
    TerritoryMap::ClaimTile({40, 40}, 7);
    // The repeated claim by owner 7 raises nothing, so four claims give three events.
    TerritoryMap::ClaimTile({40, 40}, 7);
    TerritoryMap::ClaimTile({40, 40}, 2);
    TerritoryMap::ClaimTile({41, 40}, 2);
    TerritoryMap::OnTileClaimed().Remove(id);
    const std::vector<std::tuple<Tile, int, int>> expected{{{40, 40}, 7, -1}, {{40, 40}, 2, 7}, {{41, 40}, 2, -1}};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(TerritoryMap::IsTileOwned({40, 40}, 2));
    EXPECT_FALSE(TerritoryMap::IsTileOwned({40, 40}, 7));
    EXPECT_EQ(TerritoryMap::GetAllTilesByOwner(2), (std::vector<Tile>{{40, 40}, {41, 40}}));
    TerritoryMap::RemoveTilesByOwner(2);
    EXPECT_EQ(TerritoryMap::GetOwner({41, 40}), -1);
}

TEST_F(TerritoryTest, TheDemonstrationSquareClaimsItsTwentyFiveTilesAndIsOutlinedByItsCorners) {
    TerritoryManager* manager = Manager();
    std::vector<Tile> expected;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) expected.emplace_back(i, j);
    // The comparison is exact, so it also fixes the order of the list: by x first, then by y.
    EXPECT_EQ(TerritoryMap::GetAllTilesByOwner(1), expected);

    std::vector<glm::vec2> outline = manager->GetTerritoryBoundary();
    std::vector<glm::vec2> corners{{0, 0}, {5, 0}, {5, 5}, {0, 5}};
    auto byXY = [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    // Both lists are sorted so that neither the hull's starting corner nor its winding matters.
    std::sort(outline.begin(), outline.end(), byXY);
    std::sort(corners.begin(), corners.end(), byXY);
    EXPECT_EQ(outline, corners);
    EXPECT_TRUE(manager->trailPath.empty());

    // The outline mesh: a fan over the outline at height 0.01.
    ASSERT_TRUE(manager->territoryMesh);
    EXPECT_EQ(manager->territoryMesh->vertices().size(), 4u);
    // A fan over 4 corners has 2 triangles of 3 indices each.
    EXPECT_EQ(manager->territoryMesh->triangles().size(), 6u);
    for (glm::vec3 v : manager->territoryMesh->vertices()) EXPECT_FLOAT_EQ(v.y, 0.01f);
    EXPECT_TRUE(manager->IsInsideTerritory({2.5f, 2.5f}));
    EXPECT_FALSE(manager->IsInsideTerritory({5.5f, 2.5f}));
}

TEST_F(TerritoryTest, TrailPointsNearTheLastOrInAVisitedTileAreDroppedUnlessTheyCloseTheTrail) {
    auto* manager = engine::GameObject::Create("Territory")->AddComponent<TerritoryManager>();
    manager->ownerId = 2;  // not started: no demonstration claim
    manager->AddToTrail({10.2f, 10.2f});
    manager->AddToTrail({10.25f, 10.2f});  // within 0.1 of the last
    // This point is about 0.85 from the first, so the distance rule lets it through; it is dropped
    // because both lie in tile (10, 10).
    manager->AddToTrail({10.8f, 10.8f});   // same tile as the first
    manager->AddToTrail({13.2f, 10.2f});
    manager->AddToTrail({13.2f, 13.2f});
    EXPECT_EQ(manager->trailPath.size(), 3u);
    // Tile (10, 10) is already visited, but the point lies about 0.05 from the trail's start, and
    // closing takes precedence over dropping.
    manager->AddToTrail({10.25f, 10.25f});  // back at the start: closes and claims
    EXPECT_TRUE(manager->trailPath.empty());
    EXPECT_FALSE(TerritoryMap::GetAllTilesByOwner(2).empty());
    EXPECT_EQ(manager->GetTerritoryBoundary().size(), 3u);
}

TEST_F(TerritoryTest, ATrailThatReachesTheTerritoryClaimsAtOnceClosedByTheOutline) {
    TerritoryManager* manager = Manager();
    // Out from the square's right side and back into it.
    manager->AddToTrail({5.5f, 1.5f});
    // The first point, in tile (5, 1), already borders the square, yet it does not close the
    // trail: all three points are still held below.
    manager->AddToTrail({8.5f, 1.5f});
    manager->AddToTrail({8.5f, 3.5f});
    EXPECT_EQ(manager->trailPath.size(), 3u);
    manager->AddToTrail({5.5f, 3.5f});  // borders an owned tile
    EXPECT_TRUE(manager->trailPath.empty());
    // Tile (7, 2) lies between the trail's two legs, at y 1.5 and 3.5, while (9, 2) is beyond its
    // far side at x 8.5.
    EXPECT_EQ(TerritoryMap::GetOwner({7, 2}), 1);
    EXPECT_EQ(TerritoryMap::GetOwner({9, 2}), -1);
    EXPECT_TRUE(manager->IsInsideTerritory({8.f, 2.5f}));
}

TEST_F(TerritoryTest, TheHullOfThreePointsIsThePointsUnchangedAndCollinearPointsAreDropped) {
    const std::vector<glm::vec2> three{{2, 2}, {0, 0}, {1, 3}};
    // The input order is kept for three points, so no sorting is needed here.
    EXPECT_EQ(TerritoryManager::ConvexHull(three), three);
    // (1, 0) lies on the bottom edge and (1, 1) inside, so both go. The rest come back
    // counter-clockwise from (0, 0).
    const std::vector<glm::vec2> square{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}};
    EXPECT_EQ(TerritoryManager::ConvexHull(square), (std::vector<glm::vec2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
    // Points on one line enclose no area, and the result is empty rather than the two end points.
    EXPECT_TRUE(TerritoryManager::ConvexHull({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
}

}  // namespace

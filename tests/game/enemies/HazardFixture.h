#pragma once
// A fresh scene with physics, the content's templates and a coin pool, for
// the stage hazards: barrels, walls, hostages and cameras.
#include <string>

#include <glm/glm.hpp>

#include "content/templates/ContentTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/levels/ObjectsManager.h"
#include "game/player/CoinTemp.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/game/GameHarness.h"

namespace test {

class HazardFixture : public CoreFixture {
protected:
    HazardFixture() {
        scene->AddSystem<engine::PhysicsWorld>();
        content::RegisterTemplates();
        pools = engine::GameObject::Create("ObjectsManager")->AddComponent<game::ObjectsManager>();
        pools->AddObject(game::CoinTemp::kPoolTag, "Coin", 40);
    }
    ~HazardFixture() override { engine::Templates::Clear(); }

    engine::GameObject* Place(const std::string& name, glm::vec3 position) {
        return engine::Templates::Instantiate(name, position, glm::quat(1.f, 0.f, 0.f, 0.f), nullptr);
    }
    template <class T>
    T* PlaceWith(const std::string& name, glm::vec3 position) {
        return Place(name, position)->GetComponent<T>();
    }
    int CoinsOut() {
        int n = 0;
        for (auto& queue : pools->poolDictionary[game::CoinTemp::kPoolTag].queues)
            for (auto& ref : queue)
                if (ref && ref->activeSelf()) ++n;
        return n;
    }
    game::ObjectsManager* pools;
};

// The harness's sample level with a waypoint graph in its first stage (and
// the same nodes as the level graph): a run from the hostage's cage around
// the inner wall to the entry door, and a pair of points by the camera.
inline game::LevelData SampleLevelWithGraph(int stages) {
    game::LevelData level = SampleLevel(0, stages);
    const glm::vec3 points[] = {{-4, 0, 5}, {1, 0, 1}, {1, 0, -3}, {0, 0, -6}, {-4, 0, -1}, {-4, 0, -4}};
    const std::pair<int, int> links[] = {{0, 1}, {1, 2}, {2, 3}, {2, 4}, {4, 5}};
    game::WaypointGraph graph;
    for (glm::vec3 p : points) {
        game::WaypointNode node;
        node.position = p;
        graph.push_back(node);
    }
    for (auto [a, b] : links) {
        graph[static_cast<size_t>(a)].connectedIndices.push_back(b);
        graph[static_cast<size_t>(b)].connectedIndices.push_back(a);
    }
    level.StagesData[0].waypointGraph = graph;
    level.allWaypointGraph = graph;
    return level;
}

}  // namespace test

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

}  // namespace test

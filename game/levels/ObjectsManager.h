#pragma once
// Pools of ready-made, inactive objects under a text tag (coins, enemy
// shots). An object is free while inactive; it goes back to its pool simply
// by deactivating itself. The pool never grows after AddObject.
#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class ObjectsManager : public engine::Component {
public:
    static inline ObjectsManager* Instance = nullptr;

    struct PoolGroup {
        std::vector<std::deque<engine::Ref<engine::GameObject>>> queues;
        // A tally only: Create decides by the objects' active state.
        int32_t availableCount = 0;
    };
    std::map<std::string, PoolGroup> poolDictionary;

    // One new queue of maxSize inactive copies of the template, under parent
    // (keeping their world position) when given.
    void AddObject(const std::string& tag, const std::string& objectTemplate, int32_t maxSize,
                   engine::Transform* parent = nullptr);
    // One queue per existing template, created without a parent; returns every object created.
    std::vector<engine::GameObject*> AddObject(const std::string& tag, const std::vector<std::string>* objectTemplates,
                                               int32_t maxSize);
    // A free object of the tag placed and activated, or null when none is free.
    engine::GameObject* Create(const std::string& tag, glm::vec3 position, glm::quat rotation);
    void Release(const std::string& tag, engine::GameObject& object);
    int32_t GetAvailableCount(const std::string& tag) const;
    void Clear(const std::string& tag, bool destroyObjects);
    void ClearAll(bool destroyObjects);

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    // Fills `queue` with maxSize inactive copies; false when the template does not exist.
    bool FillQueue(const std::string& objectTemplate, int32_t maxSize, engine::Transform* parent,
                   std::deque<engine::Ref<engine::GameObject>>& queue, std::vector<engine::GameObject*>* created);
};

}  // namespace game

/*
 * Keeps objects ready under text tags so that play can reuse them. Both forms of AddObject build
 * queues through FillQueue, and Create hands out the first inactive object it meets, so the active
 * flag alone says whether an object is free. Objects stay in their queue while in use, which is
 * why one that deactivates itself is free again without a call to Release.
 */
#include "game/levels/ObjectsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

namespace game {

using engine::GameObject;
using engine::Log;

bool ObjectsManager::FillQueue(const std::string& objectTemplate, int32_t maxSize, engine::Transform* parent,
                               std::deque<engine::Ref<GameObject>>& queue, std::vector<GameObject*>* created) {
    if (!engine::Templates::Has(objectTemplate)) return false;
    for (int32_t i = 0; i < maxSize; ++i) {
        // A copy of an active template runs its creation step before it is put away.
        GameObject* copy = engine::Templates::Instantiate(objectTemplate);
        // A failed copy is skipped, so the queue can end up shorter than maxSize.
        if (!copy) continue;
        if (parent) copy->transform().SetParent(parent, true);
        // Inactive is what marks the copy as free for Create.
        copy->SetActive(false);
        queue.emplace_back(copy);
        if (created) created->push_back(copy);
    }
    return true;
}

void ObjectsManager::AddObject(const std::string& tag, const std::string& objectTemplate, int32_t maxSize,
                               engine::Transform* parent) {
    if (objectTemplate.empty() || !engine::Templates::Has(objectTemplate)) {
        Log::Error("ObjectsManager > AddObject > The object template is missing (objectTemplate is null)");
        return;
    }
    // The group is made on first use; a later call with the same tag adds a further queue and
    // keeps the earlier ones. Because the template is checked first, a missing one leaves no empty
    // group behind.
    PoolGroup& group = poolDictionary[tag];
    std::deque<engine::Ref<GameObject>> queue;
    FillQueue(objectTemplate, maxSize, parent, queue, nullptr);
    group.queues.push_back(std::move(queue));
    group.availableCount += maxSize;
}

std::vector<GameObject*> ObjectsManager::AddObject(const std::string& tag,
                                                   const std::vector<std::string>* objectTemplates, int32_t maxSize) {
    if (!objectTemplates || objectTemplates->empty()) {
        Log::Error("ObjectsManager > AddObject > The list of object templates is missing or empty");
        return {};
    }
    std::vector<GameObject*> created;
    for (const std::string& name : *objectTemplates) {
        std::deque<engine::Ref<GameObject>> queue;
        // A template that does not exist is passed over without a message, and the rest of the
        // list is still pooled.
        if (!FillQueue(name, maxSize, nullptr, queue, &created)) continue;
        PoolGroup& group = poolDictionary[tag];
        group.queues.push_back(std::move(queue));
        group.availableCount += maxSize;
    }
    return created;
}

GameObject* ObjectsManager::Create(const std::string& tag, glm::vec3 position, glm::quat rotation) {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) return nullptr;
    PoolGroup& group = it->second;
    // Queues are searched in the order they were added, so a later one is used only when the
    // earlier ones have nothing free.
    for (auto& queue : group.queues) {
        // The count is taken once because the loop pops and pushes; each entry is looked at no
        // more than once. With A in use in the queue A, B, C, the call returns B and leaves C, A,
        // B, so the next search begins at C.
        const size_t count = queue.size();
        for (size_t i = 0; i < count; ++i) {
            engine::Ref<GameObject> ref = queue.front();
            queue.pop_front();
            queue.push_back(ref);
            GameObject* object = ref.get();
            // Skips references whose object is gone as well as objects in use.
            if (!object || object->activeSelf()) continue;
            // Placed before activation so the object's enable step sees its new place.
            object->transform().SetPositionAndRotation(position, rotation);
            object->SetActive(true);
            --group.availableCount;
            return object;
        }
    }
    return nullptr;
}

void ObjectsManager::Release(const std::string& tag, GameObject& object) {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) return;
    // Nothing is moved, since Create left the object in its queue. The caller must pass the tag
    // the object came from, or the wrong tally is raised.
    object.SetActive(false);
    ++it->second.availableCount;
}

int32_t ObjectsManager::GetAvailableCount(const std::string& tag) const {
    auto it = poolDictionary.find(tag);
    // Objects that deactivate themselves do not raise this tally, so it can differ from the number
    // Create could hand out.
    return it == poolDictionary.end() ? 0 : it->second.availableCount;
}

void ObjectsManager::Clear(const std::string& tag, bool destroyObjects) {
    auto it = poolDictionary.find(tag);
    if (it == poolDictionary.end()) return;
    for (auto& queue : it->second.queues) {
        for (auto& ref : queue) {
            if (GameObject* object = ref.get()) {
                if (destroyObjects)
                    GameObject::Destroy(object);
                else
                    object->SetActive(false);
            }
        }
        // The queues are emptied in both modes, so Create finds nothing under the tag until
        // AddObject is called again.
        queue.clear();
    }
    if (destroyObjects)
        poolDictionary.erase(it);
    else
        it->second.availableCount = 0;
}

void ObjectsManager::ClearAll(bool destroyObjects) {
    // The tags are copied first because Clear may erase entries from the map, which would
    // invalidate a loop running over it.
    std::vector<std::string> tags;
    for (const auto& [tag, group] : poolDictionary) tags.push_back(tag);
    for (const std::string& tag : tags) Clear(tag, destroyObjects);
    if (destroyObjects) poolDictionary.clear();
}

}  // namespace game

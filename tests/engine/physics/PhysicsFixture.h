#pragma once
// A fresh scene with a PhysicsWorld, and builders for the objects the
// physics tests place. One frame of Step() at the default 0.02 s is one
// fixed step.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/CoreFixture.h"

namespace test {

class PhysicsFixture : public CoreFixture {
protected:
    PhysicsFixture() : world(&scene->AddSystem<engine::PhysicsWorld>()) {}

    void StepFixed(int steps = 1) { Step(steps, 0.02f); }

    engine::GameObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        engine::GameObject* object = Place(name, position, layer);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
        return object;
    }
    engine::GameObject* Sphere(const std::string& name, glm::vec3 position, float radius, int layer = 0) {
        engine::GameObject* object = Place(name, position, layer);
        object->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return object;
    }
    // A free ball with gravity off, so only what the test does moves it.
    engine::Rigidbody* Ball(const std::string& name, glm::vec3 position, float radius) {
        engine::GameObject* object = Sphere(name, position, radius);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        return body;
    }

    engine::PhysicsWorld* world;

private:
    engine::GameObject* Place(const std::string& name, glm::vec3 position, int layer) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        return object;
    }
};

}  // namespace test

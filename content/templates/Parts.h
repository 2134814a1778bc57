#pragma once
// Building blocks of the low-poly templates: child objects that draw one
// shared unit primitive, scaled to a size and tinted by a shared material.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {
class BoxCollider;
class CapsuleCollider;
class GameObject;
class MeshRenderer;
class SphereCollider;
}  // namespace engine

namespace game {
class OutlineShell;
}  // namespace game

namespace content {

enum class Shape { Box, Cylinder, Sphere, Capsule, Cone };

// A child of `parent` named `name` that draws `shape` with full extents `size`
// (for round shapes x and z are the diameter, y the height), centred at
// `localPosition`, with the shared material `material`.
engine::MeshRenderer* AddPart(engine::GameObject& parent, std::string name, Shape shape, glm::vec3 size,
                              glm::vec3 localPosition, const char* material,
                              glm::quat localRotation = glm::quat(1.f, 0.f, 0.f, 0.f));
// An outline round `part`'s mesh: an OutlineShell drawing a copy of it with
// the shared outline material `material` in `colour`, pushed out `width`
// along the unit mesh's normals. It is set once, when it is switched on;
// `on` says whether it shows from the start.
game::OutlineShell* AddOutline(engine::MeshRenderer& part, const char* material, glm::vec4 colour, float width, bool on);
// Collision volumes on `object`, which is put on `layer`.
engine::BoxCollider* AddBox(engine::GameObject& object, int layer, glm::vec3 size, glm::vec3 center, bool trigger = false);
engine::SphereCollider* AddSphere(engine::GameObject& object, int layer, float radius, glm::vec3 center,
                                  bool trigger = false);
engine::CapsuleCollider* AddCapsule(engine::GameObject& object, int layer, float radius, float height, glm::vec3 center);
// An empty child used as a point (mount, muzzle, placement).
engine::GameObject& AddPoint(engine::GameObject& parent, std::string name, glm::vec3 localPosition);

}  // namespace content

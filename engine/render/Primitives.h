#pragma once
// Generated low-poly meshes. Every shape is centred on the origin (the fan and
// ring start at it), has outward normals, texture coordinates and bounds.
// The Create functions return a new mesh each call; Shared returns one mesh
// per kind with the default sizes, so renderers that use it can be drawn
// together (walls and floor tiles are scaled unit boxes).
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Box, Plane, Cylinder, Sphere, Capsule, Cone, Quad };

class Primitives {
public:
    // A box of the given size.
    static std::shared_ptr<Mesh> Box(glm::vec3 size = {1.f, 1.f, 1.f});
    // A flat rectangle in XZ facing +Y, split into segments x segments cells.
    static std::shared_ptr<Mesh> Plane(glm::vec2 size = {10.f, 10.f}, int segments = 1);
    // A rectangle in XY facing -Z (towards a camera looking along +Z).
    static std::shared_ptr<Mesh> Quad(glm::vec2 size = {1.f, 1.f});
    // Upright (axis Y) with both caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.f, int segments = 16);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 8);
    // Upright; height is the whole length, caps included (at least 2 x radius).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f, int segments = 16, int rings = 4);
    // Base at -height/2, apex at +height/2.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.f, int segments = 16);
    // A flat annulus in XZ facing +Y.
    static std::shared_ptr<Mesh> Ring(float innerRadius = 0.4f, float outerRadius = 0.5f, int segments = 32);
    // A sector of a disc in XZ facing +Y, centred on +Z: vertex 0 is the
    // centre, then segments + 1 rim points from -angle/2 to +angle/2
    // (degrees, measured from +Z toward +X); triangle i is (0, i + 1, i + 2).
    static std::shared_ptr<Mesh> Fan(float angleDegrees = 90.f, float radius = 1.f, int segments = 16);

    // The shared mesh of a kind with its default sizes; never null.
    static std::shared_ptr<Mesh> Shared(PrimitiveType type);
};

}  // namespace engine

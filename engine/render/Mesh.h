#pragma once
// Geometry that renderers draw: positions with optional normals, colours and
// texture coordinates, and a triangle list. Front faces wind so that
// cross(b - a, c - a) points out of the surface (clockwise as the viewer sees
// them). Meshes are shared between renderers through std::shared_ptr.
//
// Backends cache uploaded copies by id() and upload again when version()
// changes: every setter raises it. Dynamic meshes (MarkDynamic) are expected
// to change often, e.g. every frame; their setters reuse the storage.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Bounds.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = {});
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    std::string name;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    // Empty, or one colour per vertex (multiplied with the material's colour).
    const std::vector<glm::vec4>& colors() const { return colors_; }
    // Empty, or one coordinate per vertex.
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    size_t vertexCount() const { return vertices_.size(); }

    // Replacing the positions drops normals, colours and coordinates of a
    // different count, so the mesh never holds mismatched arrays.
    void SetVertices(std::span<const glm::vec3> vertices);
    void SetNormals(std::span<const glm::vec3> normals);
    void SetColors(std::span<const glm::vec4> colors);
    void SetUV(std::span<const glm::vec2> uv);
    // Three indices per triangle, each below vertexCount(). Throws
    // std::invalid_argument otherwise, leaving the mesh unchanged.
    void SetTriangles(std::span<const uint32_t> triangles);
    // Empties every array; capacity is kept for the next fill.
    void Clear();

    // Per-vertex normals: the unit sum of the faces around each vertex.
    void RecalculateNormals();
    // The box around the vertices (a point at the origin when there are none).
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds);

    void MarkDynamic() { dynamic_ = true; }
    bool dynamic() const { return dynamic_; }

    // Unique per mesh object for the whole run; copies get a new one.
    uint64_t id() const { return id_; }
    uint32_t version() const { return version_; }

private:
    void Changed() { ++version_; }

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    bool dynamic_ = false;
    uint64_t id_;
    uint32_t version_ = 1;
};

}  // namespace engine

#pragma once
// GLSL ES 3.00 sources of the backend's programs. Attribute locations are
// fixed so every vertex layout binds the same way: 0 position, 1 colour,
// 2 texture coordinate, 3..6 the columns of the per-instance model matrix,
// 7 the normal (meshes only).
namespace engine::gl {

constexpr unsigned kPositionLocation = 0;
constexpr unsigned kColorLocation = 1;
constexpr unsigned kUvLocation = 2;
constexpr unsigned kModelLocation = 3;
constexpr unsigned kNormalLocation = 7;

// Meshes: instanced, flat-shaded from screen-space derivatives (so shared
// vertices still give per-face normals), one directional light, ambient, fog.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// Effects, text, sprites and the interface: vertex colour times texture, with
// optional fog.
extern const char* const kColorVertex;
extern const char* const kColorFragment;
// The sky gradient on a full-screen triangle.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::gl

#pragma once
// GLSL ES 3.00 sources of the backend's programs. Attribute locations are
// fixed so every vertex layout binds the same way: 0 position, 1 colour,
// 2 texture coordinate, 3..6 the columns of the per-instance model matrix,
// 7 the normal and 8 the normal of the vertex's triangle (meshes only), 9 a
// star's direction and size and 10 its brightness (per star).
#include <string>

namespace engine::gl {

constexpr unsigned kPositionLocation = 0;
constexpr unsigned kColorLocation = 1;
constexpr unsigned kUvLocation = 2;
constexpr unsigned kModelLocation = 3;
constexpr unsigned kNormalLocation = 7;
constexpr unsigned kFaceNormalLocation = 8;
constexpr unsigned kStarLocation = 9;
constexpr unsigned kStarBrightnessLocation = 10;

// Meshes: instanced, flat-shaded per vertex from the triangle's normal, one
// directional light, ambient, fog. With flatFaces the program is for
// surfaces of one colour a face (no texture, no vertex colours, no foam): the
// lit colour is worked out per vertex and nothing is interpolated, which is
// what a software rasteriser shades fastest; else the fragment stage samples
// the texture (when there is one) and adds foam.
std::string MeshVertexSource(bool flatFaces);
std::string MeshFragmentSource(bool flatFaces);
// Effects, text, sprites and the interface: vertex colour times texture (when
// there is one), with optional fog.
std::string ColorVertexSource();
std::string ColorFragmentSource();
// The interface: vertex colour times texture (white for none), in straight
// lines with no branch, which software rasterisers shade fastest.
extern const char* const kInterfaceFragment;
// The sky gradient and its main object on a full-screen triangle.
extern const char* const kSkyVertex;
std::string SkyFragmentSource();
// The stars: a quad on the far plane a star, added to the sky's colour.
extern const char* const kStarVertex;
extern const char* const kStarFragment;
// Stands in for every fragment stage when fragments are counted: each fragment
// adds one to the red channel (with additive blending).
extern const char* const kCountFragment;

}  // namespace engine::gl

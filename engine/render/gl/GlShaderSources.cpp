/*
 * Keeps the GLSL text of the backend's programs and joins shared pieces into complete shader
 * sources. Stages that use the fog, surface or main object functions are stored without a version
 * line, and the functions here put version, precision and those helpers in front of them, because
 * GLSL wants a function declared before it is called. Stages that stand alone begin with their own
 * version line. A vertex and a fragment stage meet through outputs and inputs of the same name and
 * type, so both mesh stages must be built with the same flatFaces value.
 */
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {

namespace {

// Linear distance fog, from the distance to the eye. Fragments of meshes get
// it from their window position and 1 / w (the view depth), so no world
// position needs to be interpolated.
const char* const kFogFunction = R"(
uniform vec4 uFogColor;
uniform vec3 uFog;  // start, end, on
// 2 / width and 2 / height of the viewport, 1 / the projection's x and y scales.
uniform vec4 uFogRay;
vec3 FoggedAt(vec3 rgb, float distance) {
    if (uFog.z < 0.5) return rgb;
    float keep = clamp((uFog.y - distance) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
    return mix(uFogColor.rgb, rgb, keep);
}
vec3 Fogged(vec3 rgb) {
    vec2 slope = (gl_FragCoord.xy * uFogRay.xy - 1.0) * uFogRay.zw;
    return FoggedAt(rgb, sqrt(1.0 + dot(slope, slope)) / gl_FragCoord.w);
}
)";

// A surface's colour before light and fog: its colour times the texel, and
// water foam, where texels brighter than 1 - threshold / 2 turn white (a
// threshold of 0 is none).
const char* const kSurfaceFunction = R"(
uniform float uFoam;
vec4 Surface(vec4 color, vec4 texel) {
    vec4 base = color * texel;
    if (uFoam > 0.0) {
        float edge = 1.0 - 0.5 * uFoam;
        base.rgb = mix(base.rgb, vec3(1.0), 0.7 * smoothstep(edge, edge + 0.04, texel.r));
    }
    return base;
}
)";

// The cross products give a normal that stays perpendicular under uneven scale. With a model
// stretched by 2 along x, a face normal along (1, 1, 0) becomes (1, 2, 0), and the face's edge (1,
// -1, 0) becomes (2, -1, 0): their dot product is still 0. A mirrored model flips the sign, which
// the turn towards the viewer puts right. The outline offset is added before the model matrix, so
// it grows with the object's scale. With uLit at 0 the shade is plain 1 and light and ambient have
// no effect.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec3 aNormal;
layout(location = 8) in vec3 aFaceNormal;
uniform mat4 uViewProjection;
uniform vec4 uTexScaleOffset;
uniform float uOutlineWidth;
uniform vec4 uColor;
uniform float uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
#ifdef FLAT_FACES
flat out vec4 vColor;  // the face's lit colour
#else
out vec4 vColor;
out vec3 vShade;
out vec2 vUv;
#endif
void main() {
    vec3 local = aPosition + aNormal * uOutlineWidth;
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(local, 1.0);
    // The face normal in world space (the inverse transpose of the model's
    // 3x3, up to scale), turned to the viewer's side of the face's plane,
    // which is the same side from all three corners.
    vec3 a = aModel0.xyz;
    vec3 b = aModel1.xyz;
    vec3 c = aModel2.xyz;
    vec3 normal = normalize(aFaceNormal.x * cross(b, c) + aFaceNormal.y * cross(c, a) + aFaceNormal.z * cross(a, b));
    if (dot(normal, uCameraPosition - world.xyz) < 0.0) normal = -normal;
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vec3 shade = mix(vec3(1.0), uAmbient + uLightColor * diffuse, uLit);
#ifdef FLAT_FACES
    vColor = uColor * aColor * vec4(shade, 1.0);
#else
    vColor = uColor * aColor;
    vShade = shade;
    vUv = aUv * uTexScaleOffset.xy + uTexScaleOffset.zw;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Shade arrives apart from the colour because foam has to go in between: the surface is whitened
// first, then lit, then fogged, so foam darkens in shadow like the rest. With uFoam 0.4 the
// whitening starts at a red texel value of 0.8 and reaches its full 70 % at 0.84. Fog changes rgb
// and leaves alpha alone. For a fog from 10 to 30, a fragment at distance 25 keeps (30 - 25) / 20
// = 0.25 of its own colour.
const char* const kMeshFragment = R"(
#ifdef FLAT_FACES
flat in vec4 vColor;
out vec4 oColor;
void main() {
    oColor = vec4(Fogged(vColor.rgb), vColor.a);
}
#else
in vec4 vColor;
in vec3 vShade;
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uTextured;
out vec4 oColor;
void main() {
    // Untextured surfaces skip the sampling: their texture is white.
    vec4 texel = vec4(1.0);
    if (uTextured > 0.5) texel = texture(uTexture, vUv);
    vec4 base = Surface(vColor, texel);
    oColor = vec4(Fogged(base.rgb * vShade), base.a);
}
#endif
)";

// There is no model matrix here: positions go straight through uViewProjection, so vertices must
// already be in the space that matrix starts from.
const char* const kColorVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// With uTextured at 0 the vertex colour is used as it is and the texture is not sampled. No light
// is applied. Fog leaves alpha as it was, so a blended effect takes on the fog's colour without
// losing coverage.
const char* const kColorFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform float uTextured;
out vec4 oColor;
void main() {
    vec4 color = vColor;
    if (uTextured > 0.5) color *= texture(uTexture, vUv);
    oColor = vec4(Fogged(color.rgb), color.a);
}
)";

// The share of the sky the main object (a disc and its glow) hides in a
// direction of the sky's frame. The chord to the object's centre stands for
// the angle: within 0.2 % of it out to the glow's edge at the sizes skies use.
const char* const kMainObjectCover = R"(
uniform vec4 uMainDirection;  // unit; w = 0: no main object
uniform vec4 uMainColor;
uniform float uMainSize;
float MainObjectCover(vec3 direction) {
    if (uMainDirection.w <= 0.0) return 0.0;
    float angle = length(direction - uMainDirection.xyz);
    float disc = 1.0 - smoothstep(uMainSize * 0.9, uMainSize, angle);
    float glow = (1.0 - smoothstep(uMainSize, uMainSize * 4.0, angle)) * 0.25;
    return clamp(disc + glow, 0.0, 1.0) * uMainColor.a;
}
)";

// The sky's colour goes over the stars drawn before it: alpha is how much
// of them still shows, under the main object and the floor.
const char* const kSkyFragment = R"(
in vec4 vFar;
uniform vec3 uCameraPosition;
uniform mat4 uSkyFrame;  // world directions into the sky's own frame
uniform vec4 uSkyColor;
uniform vec4 uHorizonColor;
// The translucent floor laid over the sky, when uFloorOn is 1: in the
// floor's own space, where the eye is at uFloorEye, its top face is at
// height uFloorTop over the rectangle from uFloorRect.xy, 1 / its size
// uFloorRect.zw.
uniform float uFloorOn;
uniform mat4 uFloorFromWorld;  // world directions into the floor's space
uniform vec3 uFloorEye;
uniform float uFloorTop;
uniform vec4 uFloorRect;
uniform vec4 uFloorColor;
uniform vec3 uFloorShade;  // the light on its top face
uniform vec4 uTexScaleOffset;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    // From the eye to the far plane under this pixel.
    vec3 ray = vFar.xyz / vFar.w - uCameraPosition;
    vec3 direction = normalize(mat3(uSkyFrame) * ray);
    float t = smoothstep(0.0, 0.6, direction.y);
    vec3 color = mix(uHorizonColor.rgb, uSkyColor.rgb, t);
    float cover = MainObjectCover(direction);
    color = mix(color, uMainColor.rgb, cover);
    float stars = 1.0 - cover;
    if (uFloorOn > 0.5) {
        vec3 toward = mat3(uFloorFromWorld) * ray;
        // The ray meets the top face at s (0 the eye, 1 the far plane), at
        // uv across the face (0 to 1 on it).
        float s = (uFloorTop - uFloorEye.y) / toward.y;
        vec2 uv = (uFloorEye.xz + toward.xz * s - uFloorRect.xy) * uFloorRect.zw;
        vec4 texel = texture(uTexture, uv * uTexScaleOffset.xy + uTexScaleOffset.zw);
        if (toward.y < 0.0 && s > 0.0 && s <= 1.0 && all(greaterThanEqual(uv, vec2(0.0))) &&
            all(lessThanEqual(uv, vec2(1.0)))) {
            vec4 floorColor = Surface(uFloorColor, texel);
            color = mix(color, FoggedAt(floorColor.rgb * uFloorShade, s * length(ray)), floorColor.a);
            stars *= 1.0 - floorColor.a;
        }
    }
    oColor = vec4(color, stars);
}
)";

// GLSL ES requires this to be the very first line of a source, so it has to lead each joined
// string.
const char* const kVersion = "#version 300 es\n";
// Read by the #ifdef lines in both mesh stages, so it belongs after the version line and before
// the stage's text.
const char* const kFlatFaces = "#define FLAT_FACES\n";
// Fragment stages in GLSL ES have no default precision for floats, so this must come before the
// first float the helpers declare.
const char* const kFragmentPrecision = "precision highp float;\n";

}  // namespace

// No precision line is needed, since floats in a vertex stage are highp by default.
std::string MeshVertexSource(bool flatFaces) {
    return std::string(kVersion) + (flatFaces ? kFlatFaces : "") + kMeshVertex;
}

std::string MeshFragmentSource(bool flatFaces) {
    // The flat branch does not call Surface, so that function and its uFoam uniform are left out
    // of the flat program. Code that sets uniforms will not find uFoam there.
    return std::string(kVersion) + (flatFaces ? kFlatFaces : "") + kFragmentPrecision + kFogFunction +
           (flatFaces ? "" : kSurfaceFunction) + kMeshFragment;
}

// This text already starts with its version line; putting kVersion in front would give the source
// two.
std::string ColorVertexSource() { return kColorVertex; }

// Fog is the one helper joined in, as this stage calls neither Surface nor MainObjectCover.
std::string ColorFragmentSource() { return std::string(kVersion) + kFragmentPrecision + kFogFunction + kColorFragment; }

// Positions are used as clip coordinates directly, and z = w = 1 puts the triangle at depth 1, the
// far plane. The fragment stage does the divide by vFar.w and subtracts the eye to get its view
// ray.
const char* const kSkyVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uInverseViewProjection;
// The far-plane point under this corner, before the divide, so that
// interpolating it across the screen stays exact.
out vec4 vFar;
void main() {
    vFar = uInverseViewProjection * vec4(aPosition.xy, 1.0, 1.0);
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

// A star's quad lies in the plane touching the sky sphere at the star, so an
// offset in it is the angle from the star's centre (to within a few per cent
// at the largest sizes).
const char* const kStarVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 9) in vec4 aStar;  // direction in the sky's frame, angular radius
layout(location = 10) in float aBrightness;
uniform mat4 uViewProjection;
uniform mat4 uSkyToWorld;
out vec2 vOffset;
flat out float vSize;
flat out float vBrightness;
void main() {
    vec3 toward = aStar.xyz;
    vec3 side = normalize(cross(abs(toward.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0), toward));
    vec3 up = cross(toward, side);
    vOffset = aCorner * aStar.w;
    vec3 direction = toward + side * vOffset.x + up * vOffset.y;
    // A direction, not a point: the quad is as far as the sky, on the far plane.
    gl_Position = (uViewProjection * vec4(mat3(uSkyToWorld) * direction, 0.0)).xyww;
    // Stars fade out towards the horizon.
    vBrightness = aBrightness * smoothstep(0.0, 0.05, toward.y);
    vSize = aStar.w;
}
)";
// Light is full out to 0.4 of the radius and falls to zero at the radius, so the quad's corners
// stay dark and the star looks round. With a size of 0.01, a fragment 0.007 from the centre is
// halfway down the slope and gets half the brightness. Alpha is 0: the star's strength is carried
// by rgb alone.
const char* const kStarFragment = R"(#version 300 es
precision highp float;
in vec2 vOffset;
flat in float vSize;
flat in float vBrightness;
out vec4 oColor;
void main() {
    float light = vBrightness * (1.0 - smoothstep(vSize * 0.4, vSize, length(vOffset)));
    oColor = vec4(vec3(light), 0.0);
}
)";

// The sky's text calls FoggedAt with a distance of its own rather than Fogged, because its
// triangle has w = 1 everywhere and gl_FragCoord.w says nothing about depth. The floor's distance
// is s times the ray's length: with the eye 10 above the top face and a ray that drops 40 on its
// way to the far plane, s is 0.25.
std::string SkyFragmentSource() {
    return std::string(kVersion) + kFragmentPrecision + kMainObjectCover + kFogFunction + kSurfaceFunction + kSkyFragment;
}

// There is no uTextured switch, so the texture is sampled for every fragment and one must be
// bound; white leaves the vertex colour unchanged. The inputs carry the names that kColorVertex
// writes.
const char* const kInterfaceFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = vColor * texture(uTexture, vUv);
}
)";

// One 255th is a single step of an 8-bit channel, so three fragments added on one pixel read back
// as 3, and the count stops at 255. The stage declares no inputs, which lets it link with
// different vertex stages, as outputs nobody reads are allowed.
const char* const kCountFragment = R"(#version 300 es
precision mediump float;
out vec4 oColor;
void main() {
    oColor = vec4(1.0 / 255.0, 0.0, 0.0, 0.0);
}
)";

}  // namespace engine::gl

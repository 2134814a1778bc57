#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {

const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform vec4 uTexScaleOffset;
uniform float uOutlineWidth;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec3 local = aPosition + aNormal * uOutlineWidth;
    vec4 world = mat4(aModel0, aModel1, aModel2, aModel3) * vec4(local, 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    vUv = aUv * uTexScaleOffset.xy + uTexScaleOffset.zw;
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform float uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec3 uFog;  // start, end, on
// Water foam: texels brighter than 1 - threshold / 2 turn white; 0 is none.
uniform float uFoam;
out vec4 oColor;
void main() {
    // Screen x and y map to world right and up; their cross faces the viewer.
    vec3 normal = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    vec4 texel = texture(uTexture, vUv);
    vec4 base = uColor * vColor * texel;
    if (uFoam > 0.0) {
        float edge = 1.0 - 0.5 * uFoam;
        base.rgb = mix(base.rgb, vec3(1.0), 0.7 * smoothstep(edge, edge + 0.04, texel.r));
    }
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse);
    vec3 rgb = mix(base.rgb, lit, uLit);
    if (uFog.z > 0.5) {
        float d = distance(vWorld, uCameraPosition);
        float keep = clamp((uFog.y - d) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        rgb = mix(uFogColor.rgb, rgb, keep);
    }
    oColor = vec4(rgb, base.a);
}
)";

const char* const kColorVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec4 vColor;
out vec2 vUv;
void main() {
    vWorld = aPosition;
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kColorFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec3 uFog;  // start, end, on
out vec4 oColor;
void main() {
    vec4 color = vColor * texture(uTexture, vUv);
    if (uFog.z > 0.5) {
        float d = distance(vWorld, uCameraPosition);
        float keep = clamp((uFog.y - d) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        color.rgb = mix(uFogColor.rgb, color.rgb, keep);
    }
    oColor = color;
}
)";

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

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec4 vFar;
uniform vec3 uCameraPosition;
uniform mat4 uSkyFrame;  // world directions into the sky's own frame
uniform vec4 uSkyColor;
uniform vec4 uHorizonColor;
// Star layers: a texture of one star direction a pixel (rgb = direction
// * 0.5 + 0.5, a = brightness), laid over the sphere by longitude (columns)
// and height (rows); size is the star's angular radius. Zero size: no layer.
uniform sampler2D uStars1;
uniform sampler2D uStars2;
uniform vec2 uStarSize;
uniform vec2 uStarBrightness;
uniform vec4 uMainDirection;  // w = 0: no main object
uniform vec4 uMainColor;
uniform float uMainSize;
out vec4 oColor;
const float PI = 3.14159265;
float Stars(sampler2D data, float size, vec3 direction) {
    if (size <= 0.0) return 0.0;
    vec2 cells = vec2(textureSize(data, 0));
    float longitude = atan(direction.z, direction.x);
    if (longitude < 0.0) longitude += 2.0 * PI;
    vec2 cell = floor(vec2(longitude / (2.0 * PI), direction.y * 0.5 + 0.5) * cells);
    cell = min(cell, cells - 1.0);
    vec4 star = texelFetch(data, ivec2(cell), 0);
    vec3 toward = normalize(star.rgb * 2.0 - 1.0);
    float angle = acos(clamp(dot(toward, direction), -1.0, 1.0));
    return star.a * (1.0 - smoothstep(size * 0.4, size, angle));
}
void main() {
    vec3 direction = normalize(mat3(uSkyFrame) * (vFar.xyz / vFar.w - uCameraPosition));
    float t = smoothstep(0.0, 0.6, direction.y);
    vec3 color = mix(uHorizonColor.rgb, uSkyColor.rgb, t);
    // Stars fade out towards the horizon.
    float above = smoothstep(0.0, 0.05, direction.y);
    float stars = uStarBrightness.x * Stars(uStars1, uStarSize.x, direction) +
                  uStarBrightness.y * Stars(uStars2, uStarSize.y, direction);
    color += vec3(stars * above);
    if (uMainDirection.w > 0.0) {
        float angle = acos(clamp(dot(normalize(uMainDirection.xyz), direction), -1.0, 1.0));
        float disc = 1.0 - smoothstep(uMainSize * 0.9, uMainSize, angle);
        float glow = (1.0 - smoothstep(uMainSize, uMainSize * 4.0, angle)) * 0.25;
        color = mix(color, uMainColor.rgb, clamp(disc + glow, 0.0, 1.0) * uMainColor.a);
    }
    oColor = vec4(color, 1.0);
}
)";

}  // namespace engine::gl

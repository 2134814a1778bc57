/*
 * Draws scenes, sky and interface with OpenGL ES 3.0, a frame at a time: BeginFrame clears and
 * resets the statistics, DrawScene runs for each camera, DrawUi lays the interface on top and
 * EndFrame closes the frame. Within DrawScene, Collect sorts the visible renderers into opaque
 * groups, one optional sky floor and a blended list; opaque meshes are drawn first, then the sky,
 * then blended things from far to near. The passes share Impl's buffers, programs and per-camera
 * lists, and rely on the GL state the pass before leaves behind. With a presenter set, EndFrame
 * only marks the frame as pending, and Present or the next BeginFrame shows it. In counting mode
 * the shaders are swapped for one that adds up fragments, and EndFrame averages the result per
 * pixel.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/gl/EffectGeometry.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/SkyStars.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiDrawList.h"

namespace engine::gl {
namespace {

// The soft round dot particles are drawn with when their material has no texture.
Texture MakeParticleDot() {
    Texture dot;
    dot.name = "ParticleDot";
    const int size = 32;
    dot.Resize(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at the pixel's centre, scaled to -1..1: x = 0 gives 0.5 / 32 * 2 - 1 = -0.97
            // and x = 31 gives +0.97, so the dot is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2.f - 1.f;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2.f - 1.f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1.f - r, 0.f, 1.f);
            uint8_t* p = dot.Pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            // The factor 1.6 keeps a solid core: alpha is full while r is at most 0.375, then
            // falls to 0 at r = 1. At r = 0.5 it is 0.5 * 1.6 = 0.8, stored as 204. The corners
            // lie beyond r = 1 and stay clear.
            p[3] = static_cast<uint8_t>(std::lround(255.f * std::min(1.f, a * 1.6f)));
        }
    return dot;
}

// One shared instance, built on the first call. Its address is the same each time, so renderers
// without a material that share a mesh also share a group in Collect.
const Material& DefaultMaterial() {
    static const Material white("Default");
    return white;
}

// Distance along the view to the far side of the bounds: opaque meshes are
// drawn nearest first by it, so what stands in front fills the depth buffer
// before what it hides is shaded; large grounds and planes, whose far side
// is far, come after what stands on them.
float FarDistance(const Bounds& bounds, const ViewBasis& view) {
    // The absolute products sum to the box's half-length along the view. Looking down +z, a ground
    // centred 10 ahead with extents (50, 1, 50) gives 10 + 50 = 60, while a unit-extent box 20
    // ahead gives 21 and is drawn before it.
    const glm::vec3 reach = glm::abs(bounds.extents * view.forward);
    return glm::dot(bounds.center - view.position, view.forward) + reach.x + reach.y + reach.z;
}

// The standard library has no hash for pairs. A collision merely costs a lookup step, since the
// map still compares the whole key.
struct PairHash {
    size_t operator()(const std::pair<uint64_t, const Material*>& key) const {
        return std::hash<uint64_t>()(key.first) * 31u ^ std::hash<const void*>()(key.second);
    }
};

}  // namespace

// Everything that needs the GL context. Constructing it creates buffers and programs and
// destroying it deletes them, so the context must be current both times.
struct GlRenderBackend::Impl {
    // Opaque mesh renderers sharing a mesh and a material.
    struct Group {
        // Borrowed pointers, good for the current DrawScene; Collect rebuilds the groups for each
        // camera.
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        struct Instance {
            float distance;  // FarDistance, the drawing order
            glm::mat4 model;
        };
        std::vector<Instance> instances;
        // Distance of the first instance once DrawScene has sorted them; it orders the groups
        // among themselves.
        float nearest = 0.f;
        // Slot of the group's first matrix in the instance buffer; its other instances follow
        // without gaps.
        uint32_t firstInstance = 0;
    };
    // Something blended, drawn in distance order.
    struct Blended {
        const Renderer* renderer;
        // Distance along the view to the centre of the bounds, not to the far side as for opaque
        // groups.
        float distance;
        uint32_t instance = 0;         // meshes: slot in the instance buffer
        IndexRange range{};            // effects: indices in the effect geometry
        // Effects: what to sample, or null for plain white. Meshes take theirs from the material
        // instead.
        const Texture* texture = nullptr;
    };

    // Must stay declared ahead of the programs: members are initialised in declaration order, and
    // the program initialisers read this flag to choose their fragment shader.
    const bool countFragments;
    // Surfaces of one colour a face take the flat program; textured, foamy or
    // vertex-coloured ones the mesh program.
    GlProgram flatProgram{"flat mesh", MeshVertexSource(true).c_str(),
                          countFragments ? kCountFragment : MeshFragmentSource(true).c_str()};
    GlProgram meshProgram{"mesh", MeshVertexSource(false).c_str(),
                          countFragments ? kCountFragment : MeshFragmentSource(false).c_str()};
    GlProgram interfaceProgram{"interface", ColorVertexSource().c_str(),
                               countFragments ? kCountFragment : kInterfaceFragment};
    GlProgram colorProgram{"color", ColorVertexSource().c_str(),
                           countFragments ? kCountFragment : ColorFragmentSource().c_str()};
    GlProgram skyProgram{"sky", kSkyVertex, countFragments ? kCountFragment : SkyFragmentSource().c_str()};
    GlProgram starProgram{"stars", kStarVertex, countFragments ? kCountFragment : kStarFragment};
    SkyStars stars;
    GlMeshCache meshes;
    GlTextureCache textures;
    // A member because blended entries point at it until they are drawn.
    Texture particleDot = MakeParticleDot();

    // One model matrix per slot, uploaded afresh by each DrawScene.
    unsigned instanceBuffer = 0;
    unsigned effectArray = 0, effectVertices = 0, effectIndices = 0;
    unsigned uiArray = 0, uiVertices = 0, uiIndices = 0;
    unsigned skyArray = 0, skyVertices = 0;

    // Size of the frame in pixels. BeginFrame keeps both sides at 1 or more, so dividing by them
    // is defined.
    glm::ivec2 size{1, 1};
    // Reset by BeginFrame and added to by every camera and interface pass of the frame.
    Stats stats;
    std::function<void()> present;
    // Set by EndFrame when there is a presenter, cleared by Present.
    bool framePending = false;
    // Stays set once an error has been logged, so a fault that repeats every frame does not flood
    // the log.
    bool reportedError = false;

    // Maps mesh id and material address to an index into groups. An index survives the vector
    // growing, where a pointer would not.
    std::unordered_map<std::pair<uint64_t, const Material*>, size_t, PairHash> groupIndex;
    std::vector<Group> groups;
    // Pointers into groups, taken after Collect has finished adding to it; growing groups
    // afterwards would leave them dangling.
    std::vector<Group*> groupOrder;
    std::vector<Blended> blended;
    // The translucent floor the sky pass lays over the sky this frame, if any.
    const MeshRenderer* skyFloor = nullptr;
    // These matrices and the eye below are set together by TakeSkyFloor and mean something only
    // while skyFloor is not null.
    glm::mat4 skyFloorModel{1.f}, skyFloorFromWorld{1.f};
    glm::vec3 skyFloorEye{0.f};  // the eye in the floor's own space
    // The instance buffer's contents on the CPU side, kept as a member so its memory is reused.
    std::vector<glm::mat4> instances;
    EffectGeometry effects;

    explicit Impl(bool countFragments);
    ~Impl();
    // Alpha blending on or off; when fragments are counted every draw adds.
    void Blend(bool on) const;
    // Additive blending of the colour, the alpha kept.
    void BlendAdding() const;
    // The colour drawn plus what was there times the drawn alpha, the alpha
    // kept: how the sky goes over the stars.
    void BlendOver() const;
    // The program the mesh is drawn with in that material, in use on return
    // with the material's uniforms and texture set.
    GlProgram& UseMaterial(const Mesh& mesh, const Material& material);
    // Binds the texture (white for none) and tells the program whether to sample it.
    void BindTexture(GlProgram& program, const Texture* texture);
    // Uniforms that stay the same for a whole camera (or the interface) pass;
    // `projection` gives the fog its view rays (any matrix when fog is off).
    void SetFrameUniforms(GlProgram& program, const glm::mat4& viewProjection, const glm::mat4& projection,
                          glm::vec3 cameraPosition, bool fog);
    // Takes the renderer as this frame's sky floor when the eye looks at its
    // top face from above, which is when the sky pass can draw it (see
    // MeshRenderer::drawnWithSky).
    bool TakeSkyFloor(const MeshRenderer& renderer, glm::vec3 eye);
    // The floor's uniforms of the sky program.
    void SetSkyFloor(GlProgram& program);
    // Expects the sky program's frame uniforms to be set and the depth test to accept equal depth.
    // Leaves depth writes and culling on and blending off.
    void DrawSky(const Camera& camera, const glm::mat4& viewProjection);
    // Draws `count` copies with the program in use, reading model matrices from slot
    // `firstInstance` on.
    void DrawMesh(const Mesh& mesh, uint32_t firstInstance, int count);
    // Refills groups, blended, effects and skyFloor with what this camera sees of the scene.
    void Collect(const Scene& scene, const Camera& camera, const ViewBasis& view);
};

GlRenderBackend::Impl::Impl(bool counting) : countFragments(counting) {
    glGenBuffers(1, &instanceBuffer);

    glGenVertexArrays(1, &effectArray);
    glGenBuffers(1, &effectVertices);
    glGenBuffers(1, &effectIndices);
    glBindVertexArray(effectArray);
    glBindBuffer(GL_ARRAY_BUFFER, effectVertices);
    // The element buffer binding is stored in the vertex array bound at the time, so later draws
    // get the indices by binding effectArray alone. The GL_ARRAY_BUFFER binding is not stored;
    // each glVertexAttribPointer call captures it instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, effectIndices);
    glEnableVertexAttribArray(kPositionLocation);
    glVertexAttribPointer(kPositionLocation, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          reinterpret_cast<void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(kColorLocation);
    glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          reinterpret_cast<void*>(offsetof(EffectVertex, color)));
    glEnableVertexAttribArray(kUvLocation);
    glVertexAttribPointer(kUvLocation, 2, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          reinterpret_cast<void*>(offsetof(EffectVertex, uv)));

    glGenVertexArrays(1, &uiArray);
    glGenBuffers(1, &uiVertices);
    glGenBuffers(1, &uiIndices);
    glBindVertexArray(uiArray);
    glBindBuffer(GL_ARRAY_BUFFER, uiVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices);
    glEnableVertexAttribArray(kPositionLocation);
    // Two floats per position here; GL fills in z = 0 and w = 1 for the shader.
    glVertexAttribPointer(kPositionLocation, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(kColorLocation);
    glVertexAttribPointer(kColorLocation, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glEnableVertexAttribArray(kUvLocation);
    glVertexAttribPointer(kUvLocation, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<void*>(offsetof(UiVertex, uv)));

    // One triangle that covers the whole screen.
    const float sky[] = {-1.f, -1.f, 0.f, 3.f, -1.f, 0.f, -1.f, 3.f, 0.f};
    glGenVertexArrays(1, &skyArray);
    glGenBuffers(1, &skyVertices);
    glBindVertexArray(skyArray);
    glBindBuffer(GL_ARRAY_BUFFER, skyVertices);
    // The long edge runs along x + y = 2, through the corner (1, 1), so the whole -1..1 square
    // lies inside.
    glBufferData(GL_ARRAY_BUFFER, sizeof(sky), sky, GL_STATIC_DRAW);
    glEnableVertexAttribArray(kPositionLocation);
    glVertexAttribPointer(kPositionLocation, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);

    // A sampler uniform keeps its value in the program, so setting it once is enough. The draw
    // passes make texture unit 0 active to match.
    for (GlProgram* p : {&flatProgram, &meshProgram, &colorProgram, &interfaceProgram}) {
        p->Use();
        p->Set("uTexture", 0);
    }
}

GlRenderBackend::Impl::~Impl() {
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteVertexArrays(1, &effectArray);
    glDeleteBuffers(1, &effectVertices);
    glDeleteBuffers(1, &effectIndices);
    glDeleteVertexArrays(1, &uiArray);
    glDeleteBuffers(1, &uiVertices);
    glDeleteBuffers(1, &uiIndices);
    glDeleteVertexArrays(1, &skyArray);
    glDeleteBuffers(1, &skyVertices);
}

void GlRenderBackend::Impl::Blend(bool on) const {
    // Counting overrides the argument: even opaque draws must add to the pixel, or overdraw would
    // replace the count instead of raising it.
    if (countFragments) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
    } else if (on) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so an opaque target stays opaque: drawing alpha 0.5 over 1
        // gives 0.5 + 1 * 0.5 = 1. With GL_SRC_ALPHA it would drop to 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

// Needs no branch for counting, because its colour factors already add.
void GlRenderBackend::Impl::BlendAdding() const {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
}

void GlRenderBackend::Impl::BlendOver() const {
    if (countFragments) return Blend(true);
    glEnable(GL_BLEND);
    // A sky of 0.3 with alpha 0.25 over a star of 0.8 gives 0.3 + 0.8 * 0.25 = 0.5; alpha 0 hides
    // the star and alpha 1 lets it through in full.
    glBlendFuncSeparate(GL_ONE, GL_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// Leaves the program in use, which DrawScene relies on for the uniforms it sets next.
void GlRenderBackend::Impl::SetFrameUniforms(GlProgram& program, const glm::mat4& viewProjection,
                                             const glm::mat4& projection, glm::vec3 cameraPosition, bool fog) {
    const RenderSettings& settings = RenderSettings::current();
    program.Use();
    program.Set("uViewProjection", viewProjection);
    program.Set("uCameraPosition", cameraPosition);
    program.Set("uFogColor", settings.fogColor);
    // The third component is the switch: fog needs both the caller's consent and the scene
    // setting.
    program.Set("uFog", glm::vec3(settings.fogStartDistance, settings.fogEndDistance, fog && settings.fog ? 1.f : 0.f));
    // The first two scale a pixel position to 0..2 across the screen: at width 800, pixel 400
    // gives 1, the middle. The last two undo the projection's scale, turning a screen position
    // into the slope of a view ray.
    program.Set("uFogRay", glm::vec4(2.f / static_cast<float>(size.x), 2.f / static_cast<float>(size.y),
                                     1.f / projection[0][0], 1.f / projection[1][1]));
}

GlProgram& GlRenderBackend::Impl::UseMaterial(const Mesh& mesh, const Material& material) {
    const bool outline = material.renderMode == RenderMode::Outline;
    const float foam = material.GetFloat("_IntersectionThresholdMax");
    const auto texture = material.mainTexture();
    // Compares GL names rather than testing for null, so anything the cache answers with its white
    // texture counts as untextured.
    const bool textured = textures.Get(texture.get()) != textures.white();
    // Any one of a texture, foam or vertex colours calls for the mesh program.
    GlProgram& program = textured || foam > 0.f || !mesh.colors().empty() ? meshProgram : flatProgram;
    program.Use();
    program.Set("uColor", outline ? material.GetColor(Material::kOutlineColor) : material.color());
    // Outlines are drawn unlit like Unlit materials, in their own colour.
    program.Set("uLit", material.renderMode == RenderMode::Unlit || outline ? 0.f : 1.f);
    program.Set("uOutlineWidth", outline ? material.GetFloat(Material::kOutlineWidth) : 0.f);
    // An outline shows the back of its pushed-out shell, so the object stays in front of it.
    glCullFace(outline ? GL_FRONT : GL_BACK);
    // The flat program is given neither foam nor texture values; it is picked when there is
    // nothing of either to show.
    if (&program == &meshProgram) {
        program.Set("uFoam", foam);
        program.Set("uTexScaleOffset", glm::vec4(material.GetTextureScale(Material::kMainTex),
                                                 material.GetTextureOffset(Material::kMainTex)));
        BindTexture(program, texture.get());
    }
    return program;
}

// Binds to whichever texture unit is active, and expects the program to be in use already.
void GlRenderBackend::Impl::BindTexture(GlProgram& program, const Texture* texture) {
    const unsigned id = textures.Get(texture);
    glBindTexture(GL_TEXTURE_2D, id);
    program.Set("uTextured", id == textures.white() ? 0.f : 1.f);
}

void GlRenderBackend::Impl::DrawMesh(const Mesh& mesh, uint32_t firstInstance, int count) {
    const GlMeshCache::GpuMesh& gpu = meshes.Bind(mesh);
    // Must be bound before the pointers below, since each one captures the current
    // GL_ARRAY_BUFFER.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A mat4 attribute takes four consecutive locations, one per column. ES 3.0 has no draw call
    // with a base instance, so the first instance goes into the offsets: for slot 5 the columns
    // start at bytes 320, 336, 352 and 368.
    for (unsigned column = 0; column < 4; ++column)
        glVertexAttribPointer(kModelLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(firstInstance * sizeof(glm::mat4) + column * sizeof(glm::vec4)));
    glDrawArraysInstanced(GL_TRIANGLES, 0, gpu.vertexCount, count);
    ++stats.drawCalls;
}

// Needs a renderer with a mesh. When it returns false nothing has been stored, and the caller
// draws the floor as an ordinary blended mesh.
bool GlRenderBackend::Impl::TakeSkyFloor(const MeshRenderer& renderer, glm::vec3 eye) {
    const glm::mat4 model = renderer.transform().localToWorldMatrix();
    const glm::mat4 fromWorld = glm::inverse(model);
    const glm::vec3 local(fromWorld * glm::vec4(eye, 1.f));
    // Compared in the floor's own space, so a moved or tilted floor works too. With an unrotated,
    // unscaled floor at height 5 whose top is at local y = 0, an eye at 7 is 2 above and passes;
    // at 5 it is level and fails.
    if (local.y <= renderer.mesh()->bounds().max().y) return false;
    skyFloor = &renderer;
    skyFloorModel = model;
    skyFloorFromWorld = fromWorld;
    skyFloorEye = local;
    return true;
}

void GlRenderBackend::Impl::SetSkyFloor(GlProgram& program) {
    program.Set("uFloorOn", skyFloor ? 1.f : 0.f);
    // With the switch at 0 the remaining floor uniforms keep whatever they held before.
    if (!skyFloor) return;
    const glm::mat4& model = skyFloorModel;
    const Bounds box = skyFloor->mesh()->bounds();
    const Material& material = *skyFloor->drawnMaterial();
    program.Set("uFloorFromWorld", skyFloorFromWorld);
    program.Set("uFloorEye", skyFloorEye);
    program.Set("uFloorTop", box.max().y);
    // Corner and inverse size, so (p - corner) * inverse runs 0..1 across the floor. For x from -5
    // to 5 the inverse is 0.1, and x = 2 lands at 0.7. The tiny minimum avoids dividing by zero
    // when the box has no width.
    program.Set("uFloorRect", glm::vec4(box.min().x, box.min().z, 1.f / std::max(box.size().x, 1e-6f),
                                        1.f / std::max(box.size().z, 1e-6f)));
    program.Set("uFloorColor", material.color());
    // Lit as the mesh program lights a face: its normal, the sun and the ambient light.
    const RenderSettings& settings = RenderSettings::current();
    const Light* light = Light::main();
    // The inverse transpose keeps the normal at right angles to the surface under uneven scaling,
    // and mat3 drops the translation.
    const glm::vec3 normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(model))) * glm::vec3(0.f, 1.f, 0.f));
    // The light's direction points the way it shines, hence the minus. Without a light the colour
    // below is zero, so the stand-by direction adds nothing.
    const glm::vec3 toLight = light ? -glm::normalize(light->direction()) : glm::vec3(0.f, 1.f, 0.f);
    const glm::vec3 lightColor = light ? glm::vec3(light->color) * light->intensity : glm::vec3(0.f);
    // Clamped at 0: a floor facing away from the light gets the ambient part alone instead of
    // losing brightness.
    program.Set("uFloorShade", glm::vec3(settings.ambientLight) + lightColor * std::max(glm::dot(normal, toLight), 0.f));
    program.Set("uFoam", material.GetFloat("_IntersectionThresholdMax"));
    program.Set("uTexScaleOffset", glm::vec4(material.GetTextureScale(Material::kMainTex),
                                             material.GetTextureOffset(Material::kMainTex)));
    glBindTexture(GL_TEXTURE_2D, textures.Get(material.mainTexture().get()));
}

void GlRenderBackend::Impl::DrawSky(const Camera& camera, const glm::mat4& viewProjection) {
    const RenderSettings& settings = RenderSettings::current();
    const Material* sky = settings.skybox.get();
    // Without a skybox material every number reads as 0, so the code below needs no check of its
    // own for each one.
    auto number = [sky](const char* property) { return sky ? sky->GetFloat(property) : 0.f; };
    // The sky writes no depth, so the blended things drawn after it are still tested against the
    // opaque meshes alone.
    glDepthMask(GL_FALSE);
    // The covering triangle winds counter-clockwise while front faces are clockwise here, so
    // culling would drop it.
    glDisable(GL_CULL_FACE);

    // The stars first, added to the cleared black; the sky then goes over them.
    std::array<StarLayer, 2> layers;
    if (sky) {
        layers[0] = {sky->GetTexture("_StarLayer1DataTex"), number("_StarLayer1Size"), number("_StarLayer1Brightness")};
        layers[1] = {sky->GetTexture("_StarLayer2DataTex"), number("_StarLayer2Size"), number("_StarLayer2Brightness")};
    }
    // Updates even without a skybox, with both layers at their defaults; when no stars result, the
    // draw is skipped.
    if (stars.Update(layers) > 0) {
        starProgram.Use();
        starProgram.Set("uViewProjection", viewProjection);
        const glm::mat4 skyToWorld = glm::mat4_cast(settings.skyRotation);
        starProgram.Set("uSkyToWorld", skyToWorld);
        BlendAdding();
        stars.Draw(viewProjection, skyToWorld);
        ++stats.drawCalls;
    }

    const glm::vec4 main = sky ? sky->GetVector("_MainObjectComputedPositionData") : glm::vec4(0.f);
    // A zero direction is ruled out because normalising it would give NaN.
    const bool hasMain = sky && number("_MainObjectSize") > 0.f && glm::length(glm::vec3(main)) > 0.f;
    skyProgram.Use();
    skyProgram.Set("uInverseViewProjection", glm::inverse(viewProjection));
    skyProgram.Set("uCameraPosition", camera.transform().position());
    // The inverse of the rotation the stars use: they go from sky to world, while the sky shader
    // takes world directions back into the sky.
    skyProgram.Set("uSkyFrame", glm::mat4_cast(glm::inverse(settings.skyRotation)));
    skyProgram.Set("uSkyColor", settings.skyColor);
    skyProgram.Set("uHorizonColor", settings.horizonColor);
    skyProgram.Set("uMainDirection",
                   glm::vec4(hasMain ? glm::normalize(glm::vec3(main)) : glm::vec3(0.f), hasMain ? 1.f : 0.f));
    skyProgram.Set("uMainColor", sky ? sky->GetColor("_MainObjectColor") : glm::vec4(0.f));
    skyProgram.Set("uMainSize", number("_MainObjectSize"));
    // Must follow skyProgram.Use(), and binds the floor's texture for the draw below.
    SetSkyFloor(skyProgram);
    BlendOver();
    glBindVertexArray(skyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    Blend(false);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

void GlRenderBackend::Impl::Collect(const Scene& scene, const Camera& camera, const ViewBasis& view) {
    groups.clear();
    groupIndex.clear();
    blended.clear();
    // Forgets the floor of the previous camera, so a view without one does not draw it again.
    skyFloor = nullptr;
    effects.Clear();
    const auto planes = camera.frustumPlanes();
    const float now = Time::time();
    for (const Renderer* r : Renderer::Enabled()) {
        if (!r->alive() || &r->gameObject().scene() != &scene) continue;
        const Bounds bounds = r->bounds();
        // Culling comes before any effect geometry is built, so what is out of view costs just
        // this test.
        if (!TestPlanesAABB(planes, bounds)) {
            ++stats.culled;
            continue;
        }
        const float distance = glm::dot(bounds.center - view.position, view.forward);
        const Material* material = r->drawnMaterial().get();
        switch (r->kind()) {
            case RendererKind::Mesh: {
                const Mesh* mesh = static_cast<const MeshRenderer*>(r)->mesh();
                if (!mesh || mesh->triangles().empty()) continue;
                if (!material) material = &DefaultMaterial();
                if (material->renderMode == RenderMode::Transparent) {
                    // Nothing of it would show: blending a fully clear colour leaves every pixel as it was.
                    if (material->color().a <= 0.f && mesh->colors().empty()) break;
                    const auto* meshRenderer = static_cast<const MeshRenderer*>(r);
                    // TakeSkyFloor comes last because it stores the floor when it succeeds; the
                    // cheaper conditions must have passed by then. One floor is taken per camera,
                    // and further candidates are blended as usual.
                    if (meshRenderer->drawnWithSky && !skyFloor && camera.clearFlags == CameraClearFlags::Skybox &&
                        mesh->colors().empty() && TakeSkyFloor(*meshRenderer, view.position)) {
                        // Counted here because the floor enters neither a group nor the blended
                        // list, where meshes are counted when drawn.
                        ++stats.meshesDrawn;
                    } else {
                        blended.push_back({r, distance});
                    }
                    break;
                }
                // groups.size() is the index a new group will have: with two groups present a new
                // key maps to 2 and the push_back creates groups[2]. For a known key nothing is
                // inserted and the stored index is used.
                auto [it, added] = groupIndex.try_emplace({mesh->id(), material}, groups.size());
                if (added) groups.push_back({});
                Group& g = groups[it->second];
                g.mesh = mesh;
                g.material = material;
                // Each new group gets an instance straight away, so none is ever empty when
                // DrawScene takes its front.
                g.instances.push_back({FarDistance(bounds, view), r->transform().localToWorldMatrix()});
                break;
            }
            case RendererKind::Line:
                // The geometry is appended now, in collection order; the returned range lets it be
                // drawn later in distance order. Lines and trails carry no texture and so draw
                // plain white times their vertex colour.
                blended.push_back({r, distance, 0, effects.AddLine(*static_cast<const LineRenderer*>(r), view)});
                break;
            case RendererKind::Trail:
                blended.push_back({r, distance, 0, effects.AddTrail(*static_cast<const TrailRenderer*>(r), now, view)});
                break;
            case RendererKind::Particles: {
                // Falls back to the soft dot when there is no material or the material has no
                // texture.
                const Texture* texture = material && material->mainTexture() ? material->mainTexture().get() : &particleDot;
                blended.push_back(
                    {r, distance, 0, effects.AddParticles(*static_cast<const ParticleSystem*>(r), view), texture});
                break;
            }
            case RendererKind::Sprite: {
                const auto* sprite = static_cast<const SpriteRenderer*>(r);
                blended.push_back({r, distance, 0, effects.AddSprite(*sprite, view), sprite->texture.get()});
                break;
            }
            case RendererKind::Text: {
                const auto* text = static_cast<const TextMesh*>(r);
                const Font& font = text->bold ? Font::Bold() : Font::Default();
                blended.push_back({r, distance, 0, effects.AddText(*text, font, view), &font.atlas()});
                break;
            }
        }
    }
}

GlRenderBackend::GlRenderBackend(bool countFragments) {
    // epoxy reports the version as ten times major plus minor, so 30 means 3.0 and dividing by
    // 10.0 prints it. The check runs before Impl exists, because building Impl already issues GL
    // calls.
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30)
        throw std::runtime_error(fmt::format("GlRenderBackend > needs an OpenGL ES 3.0 context, got {} {}",
                                             epoxy_is_desktop_gl() ? "desktop OpenGL" : "OpenGL ES",
                                             epoxy_gl_version() / 10.0));
    impl_ = std::make_unique<Impl>(countFragments);
}

// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
GlRenderBackend::~GlRenderBackend() = default;

const GlRenderBackend::Stats& GlRenderBackend::stats() const { return impl_->stats; }

// Blocks until the GPU has completed all commands given so far.
void GlRenderBackend::Finish() { glFinish(); }

void GlRenderBackend::SetPresenter(std::function<void()> present) { impl_->present = std::move(present); }

void GlRenderBackend::Present() {
    if (!impl_->framePending) return;
    // Cleared before the callback, so one finished frame is shown once even if the callback leads
    // back here.
    impl_->framePending = false;
    impl_->present();
}

void GlRenderBackend::BeginFrame(glm::ivec2 size) {
    // Shows the pending frame first; the clear below would wipe it.
    Present();
    impl_->size = glm::max(size, glm::ivec2(1));
    impl_->stats = {};
    glViewport(0, 0, impl_->size.x, impl_->size.y);
    // glClear obeys the scissor box and the depth mask, so both are reset before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlRenderBackend::DrawScene(const Scene& scene, const Camera& camera) {
    Impl& d = *impl_;
    const glm::mat4 viewProjection = camera.viewProjectionMatrix();
    const Transform& ct = camera.transform();
    const ViewBasis view{ct.position(), ct.right(), ct.up(), ct.forward()};

    // The depth clears below have no effect while depth writes are masked off.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        // Colour is left alone because the sky pass fills the pixels the opaque meshes leave.
        case CameraClearFlags::Skybox: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::SolidColor: {
            // Counting starts from zero, or the background's red would be added to the fragment
            // count.
            const glm::vec4 c = d.countFragments ? glm::vec4(0.f) : camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case CameraClearFlags::Nothing: break;
    }

    d.Collect(scene, camera, view);

    // Opaque groups nearest first, and each group's instances nearest first.
    d.groupOrder.clear();
    for (Impl::Group& g : d.groups) {
        std::sort(g.instances.begin(), g.instances.end(),
                  [](const Impl::Group::Instance& a, const Impl::Group::Instance& b) { return a.distance < b.distance; });
        g.nearest = g.instances.front().distance;
        d.groupOrder.push_back(&g);
    }
    // Stable, so groups at equal distance keep the order they were collected in and do not swap
    // between frames.
    std::stable_sort(d.groupOrder.begin(), d.groupOrder.end(),
                     [](const Impl::Group* a, const Impl::Group* b) { return a->nearest < b->nearest; });

    // Every mesh's model matrix goes into one instance buffer: opaque groups
    // first, then blended meshes one slot each.
    d.instances.clear();
    for (Impl::Group* g : d.groupOrder) {
        // Groups of 3 and 2 instances start at slots 0 and 3, and the first blended mesh then
        // takes slot 5.
        g->firstInstance = static_cast<uint32_t>(d.instances.size());
        for (const Impl::Group::Instance& instance : g->instances) d.instances.push_back(instance.model);
    }
    for (Impl::Blended& b : d.blended)
        if (b.renderer->kind() == RendererKind::Mesh) {
            b.instance = static_cast<uint32_t>(d.instances.size());
            d.instances.push_back(b.renderer->transform().localToWorldMatrix());
        }
    glBindBuffer(GL_ARRAY_BUFFER, d.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.instances.size() * sizeof(glm::mat4)), d.instances.data(),
                 GL_STREAM_DRAW);

    const RenderSettings& settings = RenderSettings::current();
    const Light* light = Light::main();
    const glm::mat4 projection = camera.projectionMatrix();
    // Uniform values belong to a program, so both mesh programs need them. They persist, which
    // lets the blended pass use these programs again without setting them anew.
    for (GlProgram* program : {&d.flatProgram, &d.meshProgram}) {
        d.SetFrameUniforms(*program, viewProjection, projection, view.position, true);
        program->Set("uAmbient", glm::vec3(settings.ambientLight));
        program->Set("uLightDirection", light ? glm::normalize(light->direction()) : glm::vec3(0.f, -1.f, 0.f));
        program->Set("uLightColor", light ? glm::vec3(light->color) * light->intensity : glm::vec3(0.f));
    }
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // Strictly nearer: where two opaque surfaces meet at one depth, the one
    // drawn first (the nearer by FarDistance) keeps the pixel.
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // meshes wind clockwise as seen
    d.Blend(false);
    for (const Impl::Group* g : d.groupOrder) {
        d.UseMaterial(*g->mesh, *g->material);
        d.DrawMesh(*g->mesh, g->firstInstance, static_cast<int>(g->instances.size()));
        d.stats.meshesDrawn += static_cast<int>(g->instances.size());
    }
    // The sky lies at the far plane, the same depth the buffer was cleared to, so GL_LESS would
    // reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    // The sky after the opaque meshes, at the far plane, fills only the pixels
    // they left, so no pixel is shaded twice.
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        d.SetFrameUniforms(d.skyProgram, viewProjection, projection, view.position, true);
        d.DrawSky(camera, viewProjection);
    }

    if (d.blended.empty()) return;
    // Bound before the uploads, since GL_ELEMENT_ARRAY_BUFFER refers to the bound vertex array's
    // index buffer; otherwise the indices would go into another array's buffer.
    glBindVertexArray(d.effectArray);
    glBindBuffer(GL_ARRAY_BUFFER, d.effectVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.effects.vertices().size() * sizeof(EffectVertex)),
                 d.effects.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.effects.indices().size() * sizeof(uint32_t)),
                 d.effects.indices().data(), GL_STREAM_DRAW);
    d.SetFrameUniforms(d.colorProgram, viewProjection, projection, view.position, true);

    std::stable_sort(d.blended.begin(), d.blended.end(), [](const Impl::Blended& a, const Impl::Blended& b) {
        // Farthest first, so nearer things blend over farther ones. At equal distance the lower
        // sortingOrder is drawn first and the higher ends on top; full ties keep collection order.
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
    });
    d.Blend(true);
    // Still tested against the opaque depth, but written no more, so one blended surface cannot
    // cut away another.
    glDepthMask(GL_FALSE);
    // SetFrameUniforms above left the color program in use, so the first effect needs no switch.
    const GlProgram* inUse = &d.colorProgram;
    for (const Impl::Blended& b : d.blended) {
        if (b.renderer->kind() == RendererKind::Mesh) {
            // The effects turn culling off; it has to come back on when a mesh follows one, or
            // first in the list. Between two meshes it is still on.
            if (inUse == &d.colorProgram) glEnable(GL_CULL_FACE);
            const Mesh& mesh = *static_cast<const MeshRenderer*>(b.renderer)->mesh();
            inUse = &d.UseMaterial(mesh, *b.renderer->drawnMaterial());
            d.DrawMesh(mesh, b.instance, 1);
            ++d.stats.meshesDrawn;
            continue;
        }
        // An effect that produced no triangles has nothing to draw.
        if (b.range.count == 0) continue;
        if (inUse != &d.colorProgram) {
            d.colorProgram.Use();
            inUse = &d.colorProgram;
        }
        // Ribbons and flat effects show from both sides.
        glDisable(GL_CULL_FACE);
        glBindVertexArray(d.effectArray);
        d.BindTexture(d.colorProgram, b.texture);
        // The last argument is a byte offset into the index buffer: first index 6 with 4-byte
        // indices gives 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.range.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(b.range.first * sizeof(uint32_t)));
        ++d.stats.drawCalls;
        ++d.stats.effectsDrawn;
    }
    glDepthMask(GL_TRUE);
    d.Blend(false);
}

void GlRenderBackend::DrawUi(const UiDrawList& list) {
    Impl& d = *impl_;
    if (list.batches.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    d.Blend(true);
    // Pixels with the origin at the top-left, y down.
    const glm::mat4 pixels = glm::ortho(0.f, static_cast<float>(d.size.x), static_cast<float>(d.size.y), 0.f, -1.f, 1.f);
    d.interfaceProgram.Use();
    d.interfaceProgram.Set("uViewProjection", pixels);
    glBindVertexArray(d.uiArray);
    glBindBuffer(GL_ARRAY_BUFFER, d.uiVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& batch : list.batches) {
        // Skips empty batches and those reaching past the index list, which would make GL read
        // beyond the buffer.
        if (batch.indexCount == 0 || batch.firstIndex + batch.indexCount > list.indices.size()) continue;
        // A negative clip width means the batch is not clipped.
        if (batch.clip.z < 0.f) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            // Rounds outwards so partly covered pixels stay visible, and flips y because GL
            // measures from the bottom. In a 600 high frame, a clip at (10.4, 20.2) of 30 by 40
            // gives x = 10, top = 20, w = 41 - 10 = 31, h = 61 - 20 = 41 and a scissor y of 600 -
            // 61 = 539.
            const int x = static_cast<int>(std::floor(batch.clip.x));
            const int top = static_cast<int>(std::floor(batch.clip.y));
            // glScissor rejects negative sizes, hence the lower limit of 0.
            const int w = std::max(0, static_cast<int>(std::ceil(batch.clip.x + batch.clip.z)) - x);
            const int h = std::max(0, static_cast<int>(std::ceil(batch.clip.y + batch.clip.w)) - top);
            glScissor(x, d.size.y - (top + h), w, h);
        }
        glBindTexture(GL_TEXTURE_2D, d.textures.Get(batch.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(uint32_t)));
        ++d.stats.drawCalls;
    }
    // Left off so the last batch's clip does not limit later draws.
    glDisable(GL_SCISSOR_TEST);
    d.Blend(false);
    glEnable(GL_DEPTH_TEST);
}

void GlRenderBackend::EndFrame() {
    Impl& d = *impl_;
    glBindVertexArray(0);
    d.meshes.EndFrame();
    d.textures.EndFrame();
    if (d.countFragments) {
        std::vector<uint8_t> counts(static_cast<size_t>(d.size.x) * d.size.y * 4);
        // Rows are packed without padding, matching the size of the vector.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, d.size.x, d.size.y, GL_RGBA, GL_UNSIGNED_BYTE, counts.data());
        uint64_t total = 0;
        // Steps over whole RGBA pixels and adds up red, where the count is kept. Reds of 1, 2, 1
        // and 0 in a 2 by 2 frame make 4 / 4 = 1 fragment per pixel. A byte holds at most 255, so
        // deeper overdraw reads as 255.
        for (size_t i = 0; i < counts.size(); i += 4) total += counts[i];
        d.stats.fragmentsPerPixel = static_cast<float>(static_cast<double>(total) / static_cast<double>(counts.size() / 4));
    }
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR && !d.reportedError) {
        d.reportedError = true;
        Log::Error(fmt::format("GlRenderBackend > OpenGL reported error 0x{:04x} while drawing a frame", error));
    }
    if (d.present) {
        // Hands the commands to the GPU now, so it can work on the frame while the caller goes on
        // and presents later.
        glFlush();
        d.framePending = true;
    }
}

// Returns a copy of the current framebuffer with the top row first. Call it before the next
// BeginFrame, which clears the picture.
Texture GlRenderBackend::ReadPixels() {
    Impl& d = *impl_;
    Texture frame;
    frame.name = "Frame";
    frame.Resize(d.size.x, d.size.y);
    std::vector<uint8_t> bottomUp(frame.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, d.size.x, d.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t row = static_cast<size_t>(d.size.x) * 4;
    // GL returns the bottom row first, so the rows are copied in reverse: at height 3, output row
    // 0 comes from row 2 and row 2 from row 0.
    for (int y = 0; y < d.size.y; ++y)
        std::copy_n(bottomUp.data() + static_cast<size_t>(d.size.y - 1 - y) * row, row,
                    frame.pixels.data() + static_cast<size_t>(y) * row);
    return frame;
}

}  // namespace engine::gl

// Draws small scenes through the real OpenGL ES backend in an offscreen
// window (EGL, no display needed) and reads the pixels back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GameWindow.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/UiDrawList.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::Material;
using engine::RenderMode;
using engine::gl::GlRenderBackend;

constexpr int kSize = 64;

class GlRenderBackendTest : public test::CoreFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            engine::gl::WindowSettings settings;
            settings.size = {kSize, kSize};
            settings.hidden = true;
            window.emplace(settings);
            backend = new GlRenderBackend(countFragments);
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << e.what();
        }
        render = &scene->AddSystem<engine::RenderSystem>(*scene, std::unique_ptr<GlRenderBackend>(backend), overlay);
        engine::Screen::SetSize(kSize, kSize);
        engine::RenderSettings::current() = engine::RenderSettings{};
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.f, 0.f, 1.f, 1.f};
    }
    void TearDown() override {
        scene.reset();  // the backend goes with the scene, while the context still exists
        window.reset();
    }

    engine::GameObject* Box(glm::vec3 position, glm::vec3 scale, std::shared_ptr<Material> material) {
        engine::GameObject* box = engine::GameObject::Create("Box");
        box->transform().SetPosition(position);
        box->transform().SetLocalScale(scale);
        box->AddComponent<engine::MeshFilter>(engine::Primitives::Shared(engine::PrimitiveType::Box));
        box->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
        return box;
    }
    engine::Texture Frame() {
        Step(1);
        return render->backend().ReadPixels();
    }
    // Pixel of a frame, x from the left and y from the top.
    static glm::ivec4 At(const engine::Texture& frame, int x, int y) {
        const uint8_t* p = &frame.pixels[(static_cast<size_t>(y) * frame.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    static void ExpectColor(glm::ivec4 actual, glm::ivec3 expected, const char* what, int tolerance = 3) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " channel " << i;
    }

    bool countFragments = false;  // set before SetUp by fixtures that count
    std::optional<engine::gl::GameWindow> window;
    GlRenderBackend* backend = nullptr;
    engine::RenderSystem* render = nullptr;
    engine::Camera* camera = nullptr;
    engine::UiDrawList uiToDraw;
    engine::RenderSystem::OverlayBuilder overlay = [this](engine::Scene&, glm::ivec2, engine::UiDrawList& out) {
        out = uiToDraw;
    };
};

TEST_F(GlRenderBackendTest, SurfacesFacingTheCameraAreDrawnAndBackFacesAreNot) {
    Box({0.f, 0.f, 5.f}, glm::vec3(1.f), std::make_shared<Material>("Red", glm::vec4(1, 0, 0, 1), RenderMode::Unlit));
    engine::Texture frame = Frame();
    ASSERT_EQ(frame.width, kSize);
    ExpectColor(At(frame, kSize / 2, kSize / 2), {255, 0, 0}, "box ahead");
    ExpectColor(At(frame, 1, 1), {0, 0, 255}, "background");

    // From inside a box only its back faces would show.
    Box({0.f, 0.f, 0.f}, glm::vec3(50.f), std::make_shared<Material>("Shell", glm::vec4(0, 1, 0, 1), RenderMode::Unlit));
    frame = Frame();
    ExpectColor(At(frame, 1, 1), {0, 0, 255}, "inside a box");
}

TEST_F(GlRenderBackendTest, AnOutlineShellRingsItsObjectWithoutCoveringIt) {
    const auto sphere = engine::Primitives::Shared(engine::PrimitiveType::Sphere);
    engine::GameObject* body = Box({0.f, 0.f, 5.f}, glm::vec3(1.f),
                                   std::make_shared<Material>("White", glm::vec4(1.f), RenderMode::Unlit));
    body->GetComponent<engine::MeshFilter>()->SetMesh(sphere);
    auto outline = std::make_shared<Material>("Outline", glm::vec4(1.f), RenderMode::Outline);
    outline->SetColor(Material::kOutlineColor, {0.f, 0.f, 0.f, 1.f});
    outline->SetFloat(Material::kOutlineWidth, 0.5f);
    engine::GameObject* shell = Box({0.f, 0.f, 0.f}, glm::vec3(1.f), outline);
    shell->transform().SetParent(&body->transform(), false);
    shell->GetComponent<engine::MeshFilter>()->SetMesh(sphere);
    // At 5 m a metre is about 11 pixels: the sphere reaches 5 from the centre, its shell 11.
    const engine::Texture frame = Frame();
    ExpectColor(At(frame, kSize / 2, kSize / 2), {255, 255, 255}, "the object");
    ExpectColor(At(frame, kSize / 2 + 8, kSize / 2), {0, 0, 0}, "its outline");
    ExpectColor(At(frame, kSize / 2 + 16, kSize / 2), {0, 0, 255}, "beyond the outline");
}

TEST_F(GlRenderBackendTest, LightingFogAndBlendingShadeAsConfigured) {
    engine::RenderSettings& look = engine::RenderSettings::current();
    look.ambientLight = {0.25f, 0.25f, 0.25f, 1.f};
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->AddComponent<engine::Light>()->color = {0.5f, 0.5f, 0.5f, 1.f};  // shining along +Z, into the face we see
    auto white = std::make_shared<Material>("White");
    engine::GameObject* box = Box({0.f, 0.f, 5.f}, glm::vec3(1.f), white);
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {191, 191, 191}, "ambient plus full light");

    sun->transform().SetRotation(engine::Euler(0.f, 180.f, 0.f));
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {64, 64, 64}, "lit from behind: ambient only");

    look.fog = true;
    look.fogColor = {1.f, 1.f, 0.f, 1.f};
    look.fogStartDistance = 1.f;
    look.fogEndDistance = 2.f;
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {255, 255, 0}, "past the fog's end");
    look.fog = false;

    box->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Material>("Glass", glm::vec4(1.f, 1.f, 1.f, 0.5f), RenderMode::Transparent));
    camera->backgroundColor = {0.f, 0.f, 0.f, 1.f};
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {32, 32, 32}, "half-transparent over black", 4);
}

TEST_F(GlRenderBackendTest, RepeatedMeshAndMaterialDrawAsOneBatchAndHiddenOnesAreCulled) {
    auto grey = std::make_shared<Material>("Grey");
    for (int i = 0; i < 100; ++i) Box({(i % 10) - 4.5f, (i / 10) - 4.5f, 20.f}, glm::vec3(0.5f), grey);
    Box({0.f, 0.f, -10.f}, glm::vec3(1.f), grey);
    Frame();
    EXPECT_EQ(backend->stats().meshesDrawn, 100);
    EXPECT_EQ(backend->stats().drawCalls, 1);
    EXPECT_EQ(backend->stats().culled, 1);
}

// The backend made to count fragments: a frame's red channel holds how many
// fragments each pixel got.
class GlFragmentCountTest : public GlRenderBackendTest {
protected:
    GlFragmentCountTest() { countFragments = true; }
};

TEST_F(GlFragmentCountTest, OpaqueMeshesDrawNearestFirstAndClearOnesAreSkipped) {
    // Created first, the wall would be drawn first and shaded under the box too.
    Box({0.f, 0.f, 20.f}, {40.f, 40.f, 1.f}, std::make_shared<Material>("Far"));
    Box({0.f, 0.f, 5.f}, glm::vec3(1.f), std::make_shared<Material>("Near"));
    Box({0.f, 0.f, 4.f}, glm::vec3(1.f),
        std::make_shared<Material>("Clear", glm::vec4(1.f, 1.f, 1.f, 0.f), RenderMode::Transparent));
    engine::Texture frame = Frame();
    EXPECT_EQ(At(frame, kSize / 2, kSize / 2).r, 1) << "the box only";
    EXPECT_EQ(At(frame, 1, 1).r, 1) << "the wall only";
    EXPECT_FLOAT_EQ(backend->stats().fragmentsPerPixel, 1.f);

    Box({0.f, 0.f, 3.f}, glm::vec3(1.f),
        std::make_shared<Material>("Glass", glm::vec4(1.f, 1.f, 1.f, 0.5f), RenderMode::Transparent));
    frame = Frame();
    EXPECT_EQ(At(frame, kSize / 2, kSize / 2).r, 2) << "glass over the box";
    EXPECT_GT(backend->stats().fragmentsPerPixel, 1.f);
}

TEST_F(GlRenderBackendTest, TheSkyGoesFromHorizonToOverhead) {
    engine::RenderSettings& look = engine::RenderSettings::current();
    look.skyColor = {0.f, 0.f, 1.f, 1.f};
    look.horizonColor = {1.f, 1.f, 1.f, 1.f};
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    camera->transform().SetRotation(engine::Euler(-90.f, 0.f, 0.f));  // straight up
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {0, 0, 255}, "overhead");
    camera->transform().SetRotation(engine::Euler(10.f, 0.f, 0.f));  // a little below the horizon
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {255, 255, 255}, "horizon");
    // In a frame tipped a quarter turn under that camera, what it looks at is the sky overhead.
    look.skyRotation = camera->transform().rotation() * engine::Euler(90.f, 0.f, 0.f);
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {0, 0, 255}, "overhead in the sky's frame");
}

TEST_F(GlRenderBackendTest, TheSkyMaterialAddsStarsAndAMainObjectWhereTheyPoint) {
    engine::RenderSettings& look = engine::RenderSettings::current();
    look.skyColor = {0.f, 0.f, 1.f, 1.f};
    look.horizonColor = {0.f, 0.f, 1.f, 1.f};
    auto sky = std::make_shared<Material>("Sky");
    look.skybox = sky;
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    camera->transform().SetRotation(engine::Euler(-90.f, 0.f, 0.f));  // straight up
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {0, 0, 255}, "no stars yet");

    // One star, straight up, fully bright.
    auto stars = std::make_shared<engine::Texture>();
    stars->linearFilter = false;
    stars->Resize(1, 1);
    stars->pixels = {128, 255, 128, 255};
    sky->SetTexture("_StarLayer1DataTex", stars);
    sky->SetFloat("_StarLayer1Size", 0.2f);
    sky->SetFloat("_StarLayer1Brightness", 1.f);
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {255, 255, 255}, "the star");

    // A red main object overhead covers it.
    sky->SetVector("_MainObjectComputedPositionData", {0.f, 1.f, 0.f, 0.f});
    sky->SetFloat("_MainObjectSize", 0.3f);
    sky->SetColor("_MainObjectColor", {1.f, 0.f, 0.f, 1.f});
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {255, 0, 0}, "the main object");
}

// A textured translucent floor far below the camera, with a sun, fog and
// a starry sky behind it (its frame turned over, so its stars lie under the
// floor): laid over the sky in the sky's pass it must look as it does drawn
// as an ordinary blended box over the sky.
TEST_F(GlRenderBackendTest, AFloorDrawnWithTheSkyLooksAsWhenBlendedOverIt) {
    engine::RenderSettings& look = engine::RenderSettings::current();
    look.skyColor = {0.1f, 0.1f, 0.4f, 1.f};
    look.horizonColor = {0.6f, 0.3f, 0.3f, 1.f};
    look.fog = true;
    look.fogStartDistance = 10.f;
    look.fogEndDistance = 60.f;
    look.fogColor = {0.5f, 0.5f, 0.6f, 1.f};
    look.skyRotation = engine::Euler(180.f, 0.f, 0.f);
    auto stars = std::make_shared<engine::Texture>();
    stars->Resize(16, 8);
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 16; ++i) {
            const float up = 0.1f + 0.1f * static_cast<float>(j), around = 0.4f * static_cast<float>(i);
            const float side = std::sqrt(1.f - up * up);
            const glm::vec3 toward(side * std::cos(around), up, side * std::sin(around));
            uint8_t* p = stars->Pixel(i, j);
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround((toward[c] * 0.5f + 0.5f) * 255.f));
            p[3] = 255;
        }
    auto sky = std::make_shared<Material>("Sky");
    sky->SetTexture("_StarLayer1DataTex", stars);
    sky->SetFloat("_StarLayer1Size", 0.08f);
    // Dim enough that sky and star never add up past white: where they would,
    // the stars' bright cores come out a little brighter through the floor
    // than when the sky is clamped under a floor blended over it.
    sky->SetFloat("_StarLayer1Brightness", 0.4f);
    look.skybox = sky;
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    camera->farClipPlane = 50.f;  // the floor's far end lies beyond it
    camera->transform().SetPosition({0.f, 10.f, 0.f});
    camera->transform().SetRotation(engine::Euler(25.f, 20.f, 0.f));  // down across the floor to its far edge
    engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform().SetRotation(engine::Euler(50.f, 30.f, 0.f));
    auto checks = std::make_shared<engine::Texture>();
    checks->repeat = true;
    checks->Resize(2, 2);
    checks->pixels = {255, 255, 255, 40, 120, 120, 120, 200, 120, 120, 120, 200, 255, 255, 255, 40};
    auto mist = std::make_shared<Material>("Mist", glm::vec4(0.9f, 0.8f, 0.7f, 0.9f), RenderMode::Transparent);
    mist->SetTexture(Material::kMainTex, checks);
    mist->SetTextureScale(Material::kMainTex, {4.f, 4.f});
    mist->SetTextureOffset(Material::kMainTex, {0.3f, 0.1f});
    engine::GameObject* floor = Box({5.f, -5.f, 40.f}, {60.f, 0.01f, 50.f}, mist);
    floor->transform().SetRotation(engine::Euler(0.f, 15.f, 0.f));

    const engine::Texture blended = Frame();
    floor->GetComponent<engine::MeshRenderer>()->drawnWithSky = true;
    const engine::Texture withSky = Frame();
    const int drawnWithSky = backend->stats().meshesDrawn;
    // Only the box's thin near side, which the sky's pass leaves out, may
    // touch a pixel or two along the floor's edge.
    int floorPixels = 0, differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::ivec4 a = At(withSky, x, y), b = At(blended, x, y);
            if (b != At(blended, x, 0)) ++floorPixels;
            const glm::ivec4 gap = glm::abs(a - b);
            if (std::max({gap.r, gap.g, gap.b}) > 3) ++differing;
        }
    EXPECT_GT(floorPixels, kSize * kSize / 4) << "the floor covers a good part of the frame";
    EXPECT_LE(differing, floorPixels / 200) << "pixels that differ, of " << floorPixels << " on the floor";
    // The stars do show through the floor.
    sky->SetFloat("_StarLayer1Brightness", 0.f);
    const engine::Texture starless = Frame();
    int starPixels = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (At(starless, x, y) != At(withSky, x, y)) ++starPixels;
    EXPECT_GT(starPixels, 0) << "stars under the floor";
    sky->SetFloat("_StarLayer1Brightness", 0.4f);
    EXPECT_EQ(drawnWithSky, 1) << "the floor counts as a mesh drawn";
    // Seen from below, the box's top face is not what shows: it is blended as usual.
    camera->transform().SetPosition({0.f, -20.f, 0.f});
    camera->transform().SetRotation(engine::Euler(-25.f, 20.f, 0.f));
    const engine::Texture below = Frame();
    floor->GetComponent<engine::MeshRenderer>()->drawnWithSky = false;
    const engine::Texture belowBlended = Frame();
    for (int y = 0; y < kSize; y += 7)
        for (int x = 0; x < kSize; x += 7) ExpectColor(At(below, x, y), glm::ivec3(At(belowBlended, x, y)), "from below");
}

TEST_F(GlRenderBackendTest, WithAPresenterAFrameIsShownAtTheStartOfTheNext) {
    int shown = 0;
    backend->SetPresenter([&shown] { ++shown; });
    Step(1);
    EXPECT_EQ(shown, 0) << "the frame is left to the rasteriser";
    Step(1);
    EXPECT_EQ(shown, 1) << "shown as the next frame starts drawing";
    backend->Present();
    EXPECT_EQ(shown, 2) << "the last frame";
    backend->Present();
    EXPECT_EQ(shown, 2) << "nothing left to show";
}

TEST_F(GlRenderBackendTest, TheInterfaceIsDrawnOnTopInScreenPixelsWithItsClip) {
    Box({0.f, 0.f, 8.f}, glm::vec3(10.f), std::make_shared<Material>("Red", glm::vec4(1, 0, 0, 1), RenderMode::Unlit));
    // A green square over the top-left quarter, clipped to its left half.
    const float h = kSize / 2.f;
    uiToDraw.vertices = {{{0, 0}, {0, 0}, {0, 1, 0, 1}},
                         {{h, 0}, {1, 0}, {0, 1, 0, 1}},
                         {{h, h}, {1, 1}, {0, 1, 0, 1}},
                         {{0, h}, {0, 1}, {0, 1, 0, 1}}};
    uiToDraw.indices = {0, 1, 2, 0, 2, 3};
    uiToDraw.batches = {{nullptr, 0, 6, {0.f, 0.f, h / 2.f, h}}};
    const engine::Texture frame = Frame();
    ExpectColor(At(frame, 4, 4), {0, 255, 0}, "inside the clip, top-left");
    ExpectColor(At(frame, static_cast<int>(h) - 4, 4), {255, 0, 0}, "outside the clip");
    ExpectColor(At(frame, 4, kSize - 4), {255, 0, 0}, "bottom-left is below the square");
}

// A quad over the whole frame that shows `texture` as it is (white vertices).
void CoverWith(engine::UiDrawList& ui, const engine::Texture* texture) {
    const float s = kSize;
    ui.vertices = {{{0, 0}, {0, 0}, {1, 1, 1, 1}},
                   {{s, 0}, {1, 0}, {1, 1, 1, 1}},
                   {{s, s}, {1, 1}, {1, 1, 1, 1}},
                   {{0, s}, {0, 1}, {1, 1, 1, 1}}};
    ui.indices = {0, 1, 2, 0, 2, 3};
    ui.batches = {{texture, 0, 6, {0.f, 0.f, s, s}}};
}

TEST_F(GlRenderBackendTest, AMinifiedTextureIsSampledFromItsSmallerLevels) {
    // Stripes four times the frame's size, one white column in four: a frame
    // pixel samples the level of four columns, a quarter grey; level 0 alone
    // would give black there (pixel centres fall between two black columns).
    engine::Texture stripes;
    stripes.Resize(4 * kSize, 4 * kSize);
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x) {
            uint8_t* p = stripes.Pixel(x, y);
            p[0] = p[1] = p[2] = x % 4 == 0 ? 255 : 0;
            p[3] = 255;
        }
    CoverWith(uiToDraw, &stripes);
    const engine::Texture frame = Frame();
    for (const glm::ivec2 at : {glm::ivec2(5, 7), glm::ivec2(kSize / 2, kSize / 2), glm::ivec2(kSize - 3, kSize - 9)})
        ExpectColor(At(frame, at.x, at.y), {64, 64, 64}, "minified stripes");
}

TEST_F(GlRenderBackendTest, ATextureIsDrawnAnewWhenItsPixelsOrItsSizeChange) {
    engine::Texture texture;
    texture.linearFilter = false;
    const auto paint = [&texture](uint8_t r, uint8_t g, uint8_t b) {
        for (int y = 0; y < texture.height; ++y)
            for (int x = 0; x < texture.width; ++x) {
                uint8_t* p = texture.Pixel(x, y);
                p[0] = r;
                p[1] = g;
                p[2] = b;
                p[3] = 255;
            }
    };
    texture.Resize(1, 1);
    paint(255, 0, 0);
    CoverWith(uiToDraw, &texture);
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {255, 0, 0}, "first upload");
    texture.Resize(2, 2);  // another size: new storage
    paint(0, 255, 0);
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {0, 255, 0}, "after a resize");
    paint(0, 0, 255);
    ++texture.version;  // the same size: the same storage, filled again
    ExpectColor(At(Frame(), kSize / 2, kSize / 2), {0, 0, 255}, "after new pixels");
}

TEST_F(GlRenderBackendTest, ACoverageTextureDrawsEachByteAsTheAlphaOfWhite) {
    Box({0.f, 0.f, 8.f}, glm::vec3(10.f), std::make_shared<Material>("Red", glm::vec4(1, 0, 0, 1), RenderMode::Unlit));
    engine::Texture coverage;
    coverage.format = engine::Texture::Format::Coverage;
    coverage.linearFilter = false;
    coverage.Resize(2, 1);
    coverage.pixels = {255, 0};
    // A green-tinted quad over the whole frame: covered on the left, clear on the right.
    const float s = kSize;
    uiToDraw.vertices = {{{0, 0}, {0, 0}, {0, 1, 0, 1}},
                         {{s, 0}, {1, 0}, {0, 1, 0, 1}},
                         {{s, s}, {1, 1}, {0, 1, 0, 1}},
                         {{0, s}, {0, 1}, {0, 1, 0, 1}}};
    uiToDraw.indices = {0, 1, 2, 0, 2, 3};
    uiToDraw.batches = {{&coverage, 0, 6, {0.f, 0.f, s, s}}};
    const engine::Texture frame = Frame();
    ExpectColor(At(frame, kSize / 4, kSize / 2), {0, 255, 0}, "covered");
    ExpectColor(At(frame, kSize * 3 / 4, kSize / 2), {255, 0, 0}, "clear");
}

}  // namespace

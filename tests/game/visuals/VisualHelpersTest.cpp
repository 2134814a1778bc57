// The sky controller's star data and main object direction, the water's
// foam threshold, the outline shell and the camera-child helper.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "game/visuals/OutlineShell.h"
#include "game/visuals/SetObjectAsChildOfCamera.h"
#include "game/visuals/ShaderScrollController.h"
#include "game/visuals/StarrySkyController.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::GameObject;
using engine::Material;

class VisualHelpersTest : public test::CoreFixture {};

// The material's density decides the texture's size, and the colour bytes of each pixel hold a
// packed direction. Both are checked for several sizes, including the smallest, one pixel.
TEST_F(VisualHelpersTest, StarDataHasOneDirectionPerPixelAtTheDensitysSize) {
    auto* sky = GameObject::Create("Sky")->AddComponent<game::StarrySkyController>();
    sky->starrySkyMaterial = std::make_shared<Material>("Sky");
    struct Case {
        float density;
        int width, height;
    };
    // The widths are 1 / density rounded up and the heights half of that, rounded up again: 0.3
    // gives 3.33, so 4 columns and 2 rows. A density above 1 still leaves one pixel.
    for (const Case c : {Case{0.1f, 10, 5}, Case{2.f, 1, 1}, Case{0.3f, 4, 2}}) {
        sky->starrySkyMaterial->SetFloat("_StarLayer1Density", c.density);
        sky->GenerateStarData("_StarLayer1", "_StarLayer1Density");
        const auto texture = sky->starrySkyMaterial->GetTexture("_StarLayer1DataTex");
        ASSERT_TRUE(texture) << c.density;
        EXPECT_EQ(texture->width, c.width) << c.density;
        EXPECT_EQ(texture->height, c.height) << c.density;
        // Pixels hold directions, not colours, and linear filtering would blend neighbouring stars
        // into directions that belong to neither.
        EXPECT_FALSE(texture->linearFilter);
        EXPECT_TRUE(texture->repeat);
        for (int i = 0; i < texture->height; ++i) {
            for (int j = 0; j < texture->width; ++j) {
                const uint8_t* p = texture->Pixel(j, i);
                // Bytes 0 to 255 are unpacked to -1 to 1. One byte step is about 0.008 on an axis,
                // which is why the length is allowed to be off by 0.02.
                const glm::vec3 d = glm::vec3(p[0], p[1], p[2]) / 255.f * 2.f - 1.f;
                EXPECT_NEAR(glm::length(d), 1.f, 0.02f) << "a unit direction";
                // Row i holds directions of heights in its band.
                const float band = 2.f / static_cast<float>(texture->height);
                // With 5 rows a band is 0.4 high: row 0 covers heights -1 to -0.6 and row 4 covers
                // 0.6 to 1. The extra 0.01 absorbs the rounding to bytes.
                EXPECT_GE(d.y, -1.f + band * i - 0.01f);
                EXPECT_LE(d.y, -1.f + band * (i + 1) + 0.01f);
            }
        }
    }
    // No density, no texture.
    sky->starrySkyMaterial->SetFloat("_StarLayer2Density", 0.f);
    // The second layer is used because the loop above has already left a texture on the first,
    // which would hide a missing one.
    sky->GenerateStarData("_StarLayer2", "_StarLayer2Density");
    EXPECT_FALSE(sky->starrySkyMaterial->GetTexture("_StarLayer2DataTex"));
}

TEST_F(VisualHelpersTest, ASkyPinnedUnderTheCameraIsDrawnInItsFrameUntilItGoes) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->AddComponent<engine::Camera>();
    // The camera is pitched and turned by uneven amounts, so a sky frame that ignored its rotation
    // would fail the check below.
    eye->transform().SetRotation(engine::Euler(58.f, 20.f, 0.f));
    GameObject* skyObject = GameObject::Create("Sky");
    auto* pin = skyObject->AddComponent<game::SetObjectAsChildOfCamera>();
    pin->localRotation = {30.f, 0.f, 0.f};
    skyObject->AddComponent<game::StarrySkyController>();
    Step(1);
    // The rotation is copied here because it is reset once the sky object is destroyed.
    const glm::quat frame = engine::RenderSettings::current().skyRotation;
    // The camera's forward is, in the sky's frame, 30 degrees above its horizon.
    const glm::vec3 ahead = glm::inverse(frame) * eye->transform().forward();
    // The height of a unit direction is the sine of its elevation, so 0.5 reads as 30 degrees. The
    // camera's own 58 and 20 degrees cancel out, since the sky's frame includes them.
    EXPECT_NEAR(glm::degrees(std::asin(ahead.y)), 30.f, 1e-3f);
    GameObject::DestroyImmediate(skyObject);
    const glm::quat none = engine::RenderSettings::current().skyRotation;
    // A quaternion and its negative are the same rotation, so the absolute dot product with the
    // identity is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(none, glm::quat(1.f, 0.f, 0.f, 0.f))), 1.f, 1e-6f);
}

TEST_F(VisualHelpersTest, TheMainObjectPointsUpAtHeightOneAndAlongTheAngleOnTheHorizon) {
    auto* sky = GameObject::Create("Sky")->AddComponent<game::StarrySkyController>();
    sky->starrySkyMaterial = std::make_shared<Material>("Sky");
    struct Case {
        float height, angle;
        glm::vec4 direction;
    };
    const float pi = std::numbers::pi_v<float>;
    // Height runs from the horizon at 0 to straight up at 1, and the angle turns from +x towards
    // +z. Height 0.5 is thus 45 degrees up, and with angle pi it leans to -x, giving x -0.707 and
    // y 0.707.
    for (const Case c : {Case{1.f, 0.f, {0, 1, 0, 0}}, Case{0.f, 0.f, {1, 0, 0, 0}},
                         Case{0.f, pi / 2.f, {0, 0, 1, 0}}, Case{0.5f, pi, {-std::sqrt(0.5f), std::sqrt(0.5f), 0, 0}}}) {
        sky->starrySkyMaterial->SetFloat("_MainObjectHeight", c.height);
        sky->starrySkyMaterial->SetFloat("_MainObjectAngle", c.angle);
        sky->UpdateMainObjectPosition();
        const glm::vec4 got = sky->starrySkyMaterial->GetVector("_MainObjectComputedPositionData");
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.direction[k], 1e-5f) << c.height << " " << c.angle;
    }
}

TEST_F(VisualHelpersTest, TheFoamThresholdSwingsAroundTheWaveValueClampedAtZero) {
    GameObject* water = GameObject::Create("Water");
    water->AddComponent<engine::MeshFilter>()->SetMesh(engine::Primitives::Plane());
    water->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Water"));
    auto* scroll = water->AddComponent<game::ShaderScrollController>();
    scroll->WaveValue = 0.1f;
    const float pi = std::numbers::pi_v<float>;
    // The swing is 0.2 times the sine of the time: at pi / 2 the sine is 1, so 0.1 + 0.2 = 0.3.
    EXPECT_NEAR(scroll->FoamThreshold(pi / 2.f), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(scroll->FoamThreshold(3.f * pi / 2.f), 0.f) << "clamped from -0.1";

    // Sixty frames of 1/60 second make up one second of scrolling. A frame moves the offset by
    // only about 0.0017, so the tolerance of 0.01 leaves room for a frame more or less.
    Step(60);
    ASSERT_TRUE(scroll->material);
    EXPECT_NE(scroll->material, water->GetComponent<engine::MeshRenderer>()->sharedMaterial()) << "its own copy";
    EXPECT_NEAR(scroll->material->GetTextureOffset(Material::kMainTex).x, 0.1f, 0.01f) << "a second at 0.1 a second";
    // The clock has not moved since the last frame, so asking for the threshold at the current
    // time repeats the value that frame wrote.
    EXPECT_FLOAT_EQ(scroll->material->GetFloat("_IntersectionThresholdMax"), scroll->FoamThreshold(engine::Time::time()));
}

TEST_F(VisualHelpersTest, AnOutlineWithoutAMeshWarnsOncePerEnablingAndLeavesNoChild) {
    // The capture starts before the component exists, so a warning given during its creation is
    // counted too.
    engine::LogCapture log;
    GameObject* bare = GameObject::Create("Bare");
    auto* shell = bare->AddComponent<game::OutlineShell>();
    shell->updateInEditor = false;
    Step(3);
    const char* warning = "OutlineShell: neither a mesh holder with a mesh renderer nor a skinned mesh renderer was found on Bare";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning), 1);
    EXPECT_EQ(bare->transform().childCount(), 0);
    shell->SetEnabled(false);
    // No frame is stepped after this, so the second warning has to come from the enabling itself.
    shell->SetEnabled(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, warning), 2);
}

TEST_F(VisualHelpersTest, OutlinesCopyTheMeshAndASharedMaterialShowsTheLastRefresh) {
    auto outline = std::make_shared<Material>("Outline", glm::vec4(1.f), engine::RenderMode::Outline);
    auto make = [&](const char* name, glm::vec4 color) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<engine::MeshFilter>()->SetMesh(engine::Primitives::Box());
        object->AddComponent<engine::MeshRenderer>()->sortingOrder = 3;
        // The object is inactive while the shell is added and filled in. Activating it then
        // enables the shell with its material, colour and width already set; otherwise it would be
        // enabled with its defaults.
        object->SetActive(false);
        auto* shell = object->AddComponent<game::OutlineShell>();
        shell->_outlineMat = outline;
        shell->outlineColor = color;
        shell->outlineWidth = 0.08f;
        object->SetActive(true);
        return shell;
    };
    game::OutlineShell* red = make("Red", {1, 0, 0, 1});
    game::OutlineShell* blue = make("Blue", {0, 0, 1, 1});
    // No frame has run yet: the outline object is built during activation.
    ASSERT_TRUE(red->outlineObj);
    EXPECT_EQ(red->outlineObj->name(), "OutlineShell");
    EXPECT_EQ(red->outlineObj->GetComponent<engine::MeshFilter>()->mesh(),
              red->GetComponent<engine::MeshFilter>()->mesh());
    // The copy sorts one below its source, whose order is 3.
    EXPECT_EQ(red->outlineObj->GetComponent<engine::MeshRenderer>()->sortingOrder, 2);
    // Both shells write their colour into the one shared material, so it holds the colour of
    // whichever wrote last.
    EXPECT_EQ(outline->GetColor(Material::kOutlineColor), glm::vec4(0, 0, 1, 1)) << "blue refreshed last";
    EXPECT_FLOAT_EQ(outline->GetFloat(Material::kOutlineWidth), 0.08f);

    // A new mesh is followed; disabling removes the copy at once.
    auto sphere = engine::Primitives::Sphere();
    red->GetComponent<engine::MeshFilter>()->SetMesh(sphere);
    Step();
    // The new mesh reaches the outline within one frame, without enabling the shell again.
    EXPECT_EQ(red->outlineObj->GetComponent<engine::MeshFilter>()->mesh(), sphere);
    EXPECT_EQ(outline->GetColor(Material::kOutlineColor), glm::vec4(0, 0, 1, 1)) << "blue updates after red";
    red->SetEnabled(false);
    EXPECT_EQ(red->outlineObj, nullptr);
    EXPECT_EQ(red->transform().childCount(), 0);
    // Removing one outline leaves the other in place, although they share a material.
    EXPECT_TRUE(blue->outlineObj);
}

TEST_F(VisualHelpersTest, AnObjectPinnedToTheCameraTakesItsLocalPlacementThere) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->transform().SetPosition({1.f, 2.f, 3.f});
    eye->AddComponent<engine::Camera>();
    GameObject* pinned = GameObject::Create("Pinned");
    auto* pin = pinned->AddComponent<game::SetObjectAsChildOfCamera>();
    pin->localPosition = {0.f, -1.f, 5.f};
    pin->localRotation = {0.f, 90.f, 0.f};
    // The placement fields are set before this first frame, in which the object is moved under the
    // camera.
    Step();
    EXPECT_EQ(pinned->transform().parent(), &eye->transform());
    const glm::vec3 p = pinned->transform().position();
    // The camera is not rotated, so the local offset simply adds up: (1, 2, 3) + (0, -1, 5) = (1,
    // 1, 8).
    EXPECT_NEAR(p.x, 1.f, 1e-5f);
    EXPECT_NEAR(p.y, 1.f, 1e-5f);
    EXPECT_NEAR(p.z, 8.f, 1e-5f);
    const glm::vec3 forward = pinned->transform().forward();
    // A turn of 90 degrees about y takes forward from +z to +x.
    EXPECT_NEAR(forward.x, 1.f, 1e-5f);
}

}  // namespace

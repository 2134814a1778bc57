/*
 * These tests pin down who owns a material and what its properties return. A renderer draws the
 * shared material until its own is asked for or assigned, and from then on draws that one until a
 * shared material is set again. The rest covers properties looked up by name, with their
 * fallbacks, and the global library that finds materials by name.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::Material;
using engine::MeshRenderer;

class MaterialTest : public test::CoreFixture {
protected:
    MeshRenderer* NewRenderer(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<MeshRenderer>();
    }
    // The colour is neither white nor black, so a default or a write meant for a copy would show
    // up in it. Each test gets a fresh one, as GoogleTest builds a new fixture per test.
    std::shared_ptr<Material> level = std::make_shared<Material>("Level", glm::vec4(0.2f, 0.4f, 0.6f, 1.f));
};

TEST_F(MaterialTest, AnObjectsOwnCopyLeavesTheSharedMaterialAlone) {
    MeshRenderer* fog = NewRenderer("Fog");
    MeshRenderer* floor = NewRenderer("Floor");
    fog->SetSharedMaterial(level);
    floor->SetSharedMaterial(level);

    // This call is not a plain getter: the first one makes the copy and switches the renderer to
    // it.
    const std::shared_ptr<Material> own = fog->material();
    own->SetColor({0.f, 0.f, 0.f, 1.f});
    EXPECT_NE(own, level);
    EXPECT_EQ(fog->material(), own) << "later calls return the same copy";
    EXPECT_EQ(fog->drawnMaterial(), own);
    EXPECT_EQ(level->color(), glm::vec4(0.2f, 0.4f, 0.6f, 1.f));
    EXPECT_EQ(floor->drawnMaterial(), level);

    fog->SetSharedMaterial(level);
    EXPECT_EQ(fog->drawnMaterial(), level) << "assigning a shared material drops the copy";

    auto hide = std::make_shared<Material>("Hide");
    fog->SetMaterial(hide);
    EXPECT_EQ(fog->material(), hide) << "a material given as the object's own is not copied again";
}

TEST_F(MaterialTest, ARendererWithoutMaterialGetsAWhiteCopyOfItsOwn) {
    MeshRenderer* bare = NewRenderer("Bare");
    // This has to be checked before material() is called, since that call creates the white copy;
    // the shared slot stays null even afterwards.
    EXPECT_EQ(bare->drawnMaterial(), nullptr);
    EXPECT_EQ(bare->material()->color(), glm::vec4(1.f));
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
}

TEST_F(MaterialTest, NamedPropertiesKeepTheirKindAndDefaults) {
    Material m("Sky");
    auto stars = std::make_shared<engine::Texture>();
    m.SetColor("_GradientSkyColor", {1, 0, 0, 1});
    m.SetFloat("_Density", 0.1f);
    m.SetVector("_Direction", {0, 1, 0, 0});
    m.SetTexture("_StarTex", stars);
    m.SetTextureOffset(Material::kMainTex, {0.25f, 0.f});
    // "_MainTex" was given only an offset and "_Color" was never set here, yet both count as
    // present.
    for (const char* p : {"_GradientSkyColor", "_Density", "_Direction", "_StarTex", "_MainTex", "_Color"})
        EXPECT_TRUE(m.HasProperty(p)) << p;
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_EQ(m.GetColor("_GradientSkyColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.GetFloat("_Density"), 0.1f);
    EXPECT_EQ(m.GetVector("_Direction"), glm::vec4(0, 1, 0, 0));
    EXPECT_EQ(m.GetTexture("_StarTex"), stars);
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), glm::vec2(0.25f, 0.f));
    // Reading a property as the wrong kind gives the same zero as a missing one, with no
    // conversion; a missing texture scale gives 1 instead, which leaves coordinates unchanged.
    EXPECT_EQ(m.GetColor("_Density"), glm::vec4(0.f)) << "a float is not a colour";
    EXPECT_EQ(m.GetFloat("_Missing"), 0.f);
    EXPECT_EQ(m.GetTextureScale("_Missing"), glm::vec2(1.f));
    EXPECT_EQ(m.GetTexture("_Missing"), nullptr);
}

TEST_F(MaterialTest, TheLibraryFindsMaterialsByNameAndWarnsOfUnknownOnes) {
    // The library is global and outlives a test, so it is emptied before and after to keep names
    // from leaking between tests.
    engine::Materials::Clear();
    engine::Materials::Register(level);
    EXPECT_EQ(engine::Materials::Get("Level"), level);
    engine::LogCapture log;
    EXPECT_EQ(engine::Materials::Get("Nope"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Nope"), 1);
    engine::Materials::Clear();
}

}  // namespace

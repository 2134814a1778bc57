// Copying placement, components and children from one object onto another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/visuals/ObjectReplacement.h"
#include "tests/support/CoreFixture.h"

namespace {

using engine::GameObject;

// Lists the direct children in sibling order and does not go deeper, so a comparison checks order
// as well as presence. Grandchildren need a call of their own.
std::vector<std::string> ChildNames(const engine::Transform& t) {
    std::vector<std::string> names;
    for (int i = 0; i < t.childCount(); ++i) names.push_back(t.GetChild(i)->gameObject().name());
    return names;
}

// Builds two small trees that overlap in one child, Body, while each also has a child the other
// lacks. One call of the tool can then show matching, removal and copying together.
class ObjectReplacementTest : public test::CoreFixture {
protected:
    // Source: Body (with a mesh) and Arm (with a Hand below); target: Body and Extra.
    ObjectReplacementTest() {
        source = GameObject::Create("Source");
        // Position and scale differ from the defaults of a new object, so a value found on the
        // target must have been copied.
        source->transform().SetLocalPosition({1.f, 2.f, 3.f});
        source->transform().SetLocalScale(glm::vec3(2.f));
        GameObject* body = GameObject::Create("Body", &source->transform());
        body->transform().SetLocalPosition({0.f, 1.f, 0.f});
        body->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        GameObject* arm = GameObject::Create("Arm", &source->transform());
        arm->transform().SetLocalPosition({0.5f, 0.f, 0.f});
        GameObject::Create("Hand", &arm->transform())->AddComponent<engine::MeshFilter>()->SetMesh(mesh);

        // The target keeps its default placement, and its Body has no components, so whatever
        // appears there later comes from the source.
        target = GameObject::Create("Target");
        GameObject::Create("Body", &target->transform());
        GameObject::Create("Extra", &target->transform());
        tool = GameObject::Create("Tool")->AddComponent<game::ObjectReplacement>();
        tool->source = &source->transform();
        tool->target = &target->transform();
    }
    // Initialised before the constructor body runs, although written below it, so the body can
    // already hand them to the components.
    std::shared_ptr<engine::Mesh> mesh = engine::Primitives::Box();
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>("Body");
    GameObject* source = nullptr;
    GameObject* target = nullptr;
    game::ObjectReplacement* tool = nullptr;
};

TEST_F(ObjectReplacementTest, ExtraChildrenGoAndMissingOnesAreCopiedWithTheirComponents) {
    tool->ApplyReplacement();
    EXPECT_EQ(target->transform().localPosition(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(target->transform().localScale(), glm::vec3(2.f));
    // Extra is gone and Arm follows Body, in the order of the source. The count and order checked
    // here also make the indexed access below valid.
    EXPECT_EQ(ChildNames(target->transform()), (std::vector<std::string>{"Body", "Arm"}));

    const engine::Transform* body = target->transform().GetChild(0);
    EXPECT_EQ(body->localPosition(), glm::vec3(0.f, 1.f, 0.f));
    ASSERT_TRUE(body->gameObject().GetComponent<engine::MeshFilter>());
    // Compares shared pointers: the copied component refers to the same mesh, not to a duplicate
    // of it. The material below is shared in the same way.
    EXPECT_EQ(body->gameObject().GetComponent<engine::MeshFilter>()->mesh(), mesh);
    EXPECT_EQ(body->gameObject().GetComponent<engine::MeshRenderer>()->sharedMaterial(), material);

    const engine::Transform* arm = target->transform().GetChild(1);
    EXPECT_NE(&arm->gameObject(), &source->transform().GetChild(1)->gameObject()) << "a copy, not the original";
    EXPECT_EQ(arm->localPosition(), glm::vec3(0.5f, 0.f, 0.f));
    // Hand lies one level further down, so a missing child is copied with its whole branch and not
    // just as a single object.
    EXPECT_EQ(ChildNames(*arm), std::vector<std::string>{"Hand"});
    EXPECT_EQ(arm->GetChild(0)->gameObject().GetComponent<engine::MeshFilter>()->mesh(), mesh);
    // Arm must be copied, not moved: reparenting the original would satisfy the target's checks
    // but empty the source.
    EXPECT_EQ(ChildNames(source->transform()), (std::vector<std::string>{"Body", "Arm"})) << "the source is left alone";
}

// Turns four options off at once and checks the effect of each. Position has no part in that: it
// is still copied, so the call did run.
TEST_F(ObjectReplacementTest, WithoutTheChildOptionsExtraChildrenStayAndMissingOnesAreNotAdded) {
    tool->removeExtraChildren = false;
    tool->copyMissingChildren = false;
    tool->copyComponents = false;
    tool->copyScale = false;
    tool->ApplyReplacement();
    EXPECT_EQ(ChildNames(target->transform()), (std::vector<std::string>{"Body", "Extra"}));
    // Body exists on both sides, but with component copying off it must not gain the mesh of its
    // counterpart.
    EXPECT_FALSE(target->transform().GetChild(0)->gameObject().GetComponent<engine::MeshFilter>());
    // Still the scale of a new object, where the source has 2.
    EXPECT_EQ(target->transform().localScale(), glm::vec3(1.f));
    EXPECT_EQ(target->transform().localPosition(), glm::vec3(1.f, 2.f, 3.f));
}

TEST_F(ObjectReplacementTest, AMissingSourceOrTargetOnlyWarns) {
    // Must exist before the call, as it counts what is logged while it is in place.
    engine::LogCapture log;
    // A missing source is the case tried here; the target stays set, so that its children can show
    // whether anything was touched.
    tool->source = nullptr;
    tool->ApplyReplacement();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Source or Target is null!"), 1);
    // The check for null comes before any change. With Extra already removed, the call would have
    // left the target half replaced.
    EXPECT_EQ(ChildNames(target->transform()), (std::vector<std::string>{"Body", "Extra"}));
}

}  // namespace

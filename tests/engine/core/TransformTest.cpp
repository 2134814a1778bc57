/*
 * Checks the conversions between local and world space when transforms are parented and moved. The
 * parent is placed, turned and scaled at once, so a mistake in the order of these three steps
 * changes the expected numbers.
 */
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Rotation.h"
#include "tests/support/CoreFixture.h"

using namespace engine;

namespace {
// Compares by distance, as rotations leave small rounding errors, and prints both vectors on
// failure.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_LT(glm::length(a - b), 1e-4f) << glm::to_string(a) << " vs " << glm::to_string(b);
}
using TransformTest = test::CoreFixture;
}  // namespace

TEST_F(TransformTest, ParentingWithAndWithoutKeepingWorldPosition) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});

    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({10, 0, 2});
    a->transform().SetParent(&parent->transform(), true);
    // World position is kept: the offset from the parent is {0, 0, 2}, turned back {-2, 0, 0}, and
    // divided by the scale of 2 {-1, 0, 0}.
    ExpectNear(a->transform().position(), {10, 0, 2});
    ExpectNear(a->transform().localPosition(), {-1, 0, 0});  // +90° about Y maps local -X onto world +Z
    ExpectNear(a->transform().lossyScale(), {1, 1, 1});

    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({0, 0, 1});
    b->transform().SetParent(&parent->transform(), false);
    // Here the local values are kept instead: {0, 0, 1} is scaled to {0, 0, 2}, turned to {2, 0,
    // 0} and added to the parent's {10, 0, 0}.
    ExpectNear(b->transform().position(), {12, 0, 0});
    ExpectNear(b->transform().forward(), {1, 0, 0});

    ExpectNear(parent->transform().InverseTransformPoint(b->transform().position()), {0, 0, 1});
    // A direction is turned but not scaled, so its length stays 1 and not 2.
    ExpectNear(parent->transform().TransformDirection({0, 0, 1}), {1, 0, 0});
    EXPECT_EQ(parent->transform().Find("b"), &b->transform());

    // Moving the parent moves the children.
    parent->transform().SetPosition({0, 0, 0});
    ExpectNear(b->transform().position(), {2, 0, 0});
}

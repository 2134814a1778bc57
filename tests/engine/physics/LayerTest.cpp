/*
 * Checks the table of layer names and the table of layer pairs that ignore each other. Both are
 * reached through static calls, and a LogCapture counts the messages that bad input produces.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"

using namespace engine;

TEST(LayerTest, NamesMapToLayersAndMasks) {
    Layers::SetName(8, "Wall");
    Layers::SetName(9, "Enemy");
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::GetMask({"Wall", "Enemy"}), (1 << 8) | (1 << 9));

    LogCapture log;
    // An unknown name adds no bit and is warned about, while the known names still count.
    EXPECT_EQ(LayerMask::GetMask({"Wall", "Nope"}), 1 << 8);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Nope'"), 1);
    // 32 is the first number past the end, as masks have bits 0 to 31.
    Layers::SetName(32, "Far");
    EXPECT_EQ(log.Count(LogLevel::Error, "between 0 and 31"), 1);
    EXPECT_EQ(Layers::Name(32), "");
}

TEST(LayerTest, CollisionTableIsSymmetricAndRefusesBadLayers) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));
    // Set as (3, 7) and read as (7, 3), since one entry has to serve both orders.
    Physics::IgnoreLayerCollision(3, 7);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 3));
    EXPECT_EQ(Physics::LayerCollisionMask(3) & (1u << 7), 0u);
    EXPECT_NE(Physics::LayerCollisionMask(3) & (1u << 3), 0u);
    Physics::IgnoreLayerCollision(7, 3, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 7));

    LogCapture log;
    // Both numbers are out of range, but one call logs one error.
    Physics::IgnoreLayerCollision(-1, 40);
    EXPECT_EQ(log.Count(LogLevel::Error, "between 0 and 31"), 1);
}

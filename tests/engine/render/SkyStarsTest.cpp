// Which stars of the sky material's layers are drawn, and which are left
// out of a view before drawing.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/gl/SkyStars.h"

namespace {

using engine::gl::StarInstance;

std::shared_ptr<engine::Texture> Layer(std::vector<uint8_t> pixels) {
    auto texture = std::make_shared<engine::Texture>();
    texture->Resize(static_cast<int>(pixels.size() / 4), 1);
    texture->pixels = std::move(pixels);
    return texture;
}

TEST(SkyStarsTest, OnlyBrightStarsAboveTheHorizonAreCollected) {
    // Up and bright; up but dark; below the horizon; just under it; up again, half bright.
    const auto first = Layer({128, 255, 128, 255, 128, 255, 128, 0, 128, 0, 128, 255, 255, 127, 128, 255, 0, 200, 0, 128});
    const auto second = Layer({128, 255, 128, 255});
    const std::vector<StarInstance> stars =
        engine::gl::CollectStars({{{first, 0.01f, 0.5f}, {second, 0.02f, 0.f}}});  // the second layer is dark
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_NEAR(stars[0].directionAndSize.y, 1.f, 1e-2f);
    EXPECT_FLOAT_EQ(stars[0].directionAndSize.w, 0.01f);
    EXPECT_FLOAT_EQ(stars[0].brightness, 0.5f);
    EXPECT_NEAR(glm::length(glm::vec3(stars[1].directionAndSize)), 1.f, 1e-5f) << "directions are unit";
    EXPECT_NEAR(stars[1].brightness, 0.5f * 128.f / 255.f, 1e-5f);
}

TEST(SkyStarsTest, StarsAreLeftOutOnlyWhenNoneOfTheirQuadCanShow) {
    // A 90-degree view along +z from the origin; the sky's frame is the world's.
    const glm::mat4 viewProjection = glm::perspective(glm::radians(90.f), 1.f, 0.3f, 100.f) *
                                     glm::lookAt(glm::vec3(0.f), glm::vec3(0.f, 0.f, 1.f), glm::vec3(0.f, 1.f, 0.f));
    const glm::mat4 same(1.f);
    const float edge = glm::radians(45.f);
    struct Case {
        const char* what;
        float angleFromAhead;  // towards +x, radians
        float size;
        bool inView;
    };
    const Case cases[] = {
        {"ahead", 0.f, 0.01f, true},
        {"behind", 3.1f, 0.01f, false},
        {"just inside the edge", edge - 0.005f, 0.01f, true},
        {"its centre just outside, its quad reaching in", edge + 0.005f, 0.01f, true},
        {"well outside", edge + 0.1f, 0.01f, false},
        {"a large one whose quad reaches in", edge + 0.1f, 0.2f, true},
    };
    for (const Case& c : cases) {
        const StarInstance star{glm::vec4(std::sin(c.angleFromAhead), 0.f, std::cos(c.angleFromAhead), c.size), 1.f};
        EXPECT_EQ(engine::gl::StarInView(star, viewProjection, same), c.inView) << c.what;
    }
    // Turned by the sky's frame, the star behind comes into view.
    const glm::mat4 halfTurn = glm::rotate(glm::mat4(1.f), glm::radians(180.f), glm::vec3(0.f, 1.f, 0.f));
    EXPECT_TRUE(engine::gl::StarInView({glm::vec4(0.f, 0.f, -1.f, 0.01f), 1.f}, viewProjection, halfTurn));
}

}  // namespace

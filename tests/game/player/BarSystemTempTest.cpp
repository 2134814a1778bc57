/*
 * Gives a new health bar one value per case, checks its fill, then counts frames to see whether
 * the closing animation starts.
 */
#include <gtest/gtest.h>

#include "content/templates/PropTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animation.h"
#include "game/player/BarSystemTemp.h"
#include "tests/support/CoreFixture.h"

using engine::GameObject;

namespace {

class BarSystemTempTest : public test::CoreFixture {};

}  // namespace

TEST_F(BarSystemTempTest, TheBarHidesAfterTwoSecondsUnlessAtOrBelowAQuarter) {
    struct Case {
        float current;
        bool hidesAfterTwoSeconds;
    };
    const Case cases[] = {{26.f, true}, {25.f, false}, {100.f, true}, {-5.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of 100");
        GameObject* shot = GameObject::Create("shot");
        game::BarSystemTemp* bar = content::AddHealthBar(*shot, {0, 2, 0});
        Step();
        bar->SetValue(c.current, 100.f);
        EXPECT_TRUE(bar->_animation->IsPlaying("text_3d_start"));
        // Negative values are held at 0: 26 of 100 fills 0.26, a sprite width of 1.2 * 0.26 =
        // 0.312, while -5 fills nothing.
        const float f = c.current < 0.f ? 0.f : c.current / 100.f;
        EXPECT_FLOAT_EQ(bar->fillAmount(), f);
        EXPECT_NEAR(bar->barFill->size.x, 1.2f * f, 1e-5f);
        // At 60 frames a second this is about 1.83 s, and 15 more frames make 2.08 s, so the
        // checks fall on either side of two seconds.
        Step(110);
        EXPECT_FALSE(bar->_animation->IsPlaying("text_3d_end"));
        Step(15);
        EXPECT_EQ(bar->_animation->IsPlaying("text_3d_end"), c.hidesAfterTwoSeconds);
        GameObject::DestroyImmediate(shot);
    }
}

/*
 * Follows one floating text from creation to its timed end, checking that it starts hidden,
 * ignores an empty text and finishes on its end animation.
 */
#include <gtest/gtest.h>

#include "content/templates/PropTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Animation.h"
#include "game/player/Text3DTemp.h"
#include "tests/support/CoreFixture.h"

using engine::GameObject;

namespace {

class Text3DTempTest : public test::CoreFixture {};

}  // namespace

TEST_F(Text3DTempTest, TheFloatingTextShowsItsTextThenHidesOnceAfterItsTime) {
    GameObject* shot = GameObject::Create("shot");
    game::Text3DTemp* text = content::AddFloatingText(*shot, {0, 2.5f, 0});
    Step();
    EXPECT_TRUE(text->isReached) << "hidden until first shown";
    text->Initialize("<sprite index=0> 3+");
    EXPECT_EQ(text->textMesh->text, "<sprite index=0> 3+");
    text->Initialize("");
    EXPECT_EQ(text->textMesh->text, "<sprite index=0> 3+") << "an empty text keeps the shown one";
    EXPECT_FALSE(text->isReached);
    // At 60 frames a second, 125 frames are about 2.08 s, enough for the shown text to run out.
    Step(125);
    EXPECT_TRUE(text->isReached);
    EXPECT_TRUE(text->_animation->IsPlaying("text_3d_end"));
}

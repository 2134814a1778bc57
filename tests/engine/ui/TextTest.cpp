// Text layout: wrapping, alignment, auto size, inline sprites and colours,
// and the font atlas behind it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class TextTest : public test::UiFixture {
protected:
    Text& MakeText(const char* content, glm::vec2 size, float fontSize = 40.f) {
        RectTransform& rt = RectTransform::Create("text", &canvas->transform());
        rt.SetSizeDelta(size);
        Text* t = rt.gameObject().AddComponent<Text>();
        t->SetText(content);
        t->SetFontSize(fontSize);
        return *t;
    }
    UiDrawList Draw() {
        UiDrawList list;
        BuildUiDrawList(*scene, {540, 960}, list);
        return list;
    }
};

TEST_F(TextTest, FontLaysOutWhatItMeasures) {
    const Font& font = Font::Default();
    ASSERT_TRUE(font.loaded());
    const std::vector<GlyphQuad> quads = font.Layout("Hi there", 32.f);
    EXPECT_EQ(quads.size(), 7u);  // the space has no quad
    EXPECT_NEAR(quads.back().max.x, font.MeasureWidth("Hi there", 32.f), 3.f);
    EXPECT_GT(quads.front().max.y, 20.f);  // capitals rise above the baseline
    EXPECT_FLOAT_EQ(font.MeasureWidth("ab", 64.f), 2.f * font.MeasureWidth("ab", 32.f));
    // Two lines: the second starts a line height lower.
    const std::vector<GlyphQuad> two = font.Layout("A\nA", 32.f);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[0].min.y - two[1].min.y, font.LineHeight(32.f), 1e-3f);
    EXPECT_EQ(font.MeasureWidth("AB\nA", 32.f), font.MeasureWidth("AB", 32.f));
    // Latin-1 and symbols are in the atlas, unknown characters fall back to '?'.
    EXPECT_NE(font.FindGlyph(U'é'), font.FindGlyph(U'?'));
    EXPECT_NE(font.FindGlyph(U'★'), font.FindGlyph(U'?'));
    EXPECT_EQ(font.FindGlyph(U'\u4E2D'), font.FindGlyph(U'?'));
}

TEST_F(TextTest, MissingFontDrawsNothingAndSaysWhy) {
    LogCapture log;
    Font missing("/nonexistent/font.ttf");
    EXPECT_FALSE(missing.loaded());
    EXPECT_TRUE(missing.Layout("text", 20.f).empty());
    EXPECT_EQ(missing.MeasureWidth("text", 20.f), 0.f);
    EXPECT_EQ(log.Count(LogLevel::Error, "/nonexistent/font.ttf"), 1);
    Text& t = MakeText("hello", {400.f, 100.f});
    t.SetFont(missing);
    EXPECT_TRUE(Draw().indices.empty());
}

TEST_F(TextTest, WrapsAtTheWidthAndAligns) {
    Text& t = MakeText("one two three four five six", {300.f, 600.f});
    RectTransform::Of(t.gameObject()).SetSizeDelta({200.f, 600.f});
    EXPECT_GE(t.lineCount(), 3);
    RectTransform::Of(t.gameObject()).SetSizeDelta({300.f, 600.f});
    EXPECT_LE(t.preferredWidth(), Font::Default().MeasureWidth("one two three four five six", 40.f) + 1e-3f);
    t.SetWrap(false);
    EXPECT_EQ(t.lineCount(), 1);
    t.SetText("first\nsecond");
    EXPECT_EQ(t.lineCount(), 2);
    EXPECT_NEAR(t.preferredHeight(), Font::Default().LineHeight(40.f) * 2.f, 1e-3f);

    struct Case {
        TextAnchor alignment;
        float left, top;  // of the glyphs, in draw-list pixels
    };
    t.SetText("Mm");
    const float width = Font::Default().MeasureWidth("Mm", 40.f) * 0.5f;  // pixels
    // The 300 x 600 units box is pixels 195..345 x 330..630.
    const Case cases[] = {{TextAnchor::UpperLeft, 195.f, 330.f},
                          {TextAnchor::MiddleCenter, 270.f - width * 0.5f, 480.f - 0.5f * Font::Default().LineHeight(20.f)},
                          {TextAnchor::LowerRight, 345.f - width, 630.f - Font::Default().LineHeight(20.f)}};
    for (const Case& c : cases) {
        t.SetAlignment(c.alignment);
        const UiDrawList list = Draw();
        glm::vec2 lo(1e9f);
        for (const UiVertex& v : list.vertices) lo = glm::min(lo, v.position);
        EXPECT_NEAR(lo.x, c.left, 3.f) << static_cast<int>(c.alignment);
        // Glyph tops sit a little under the line's top.
        EXPECT_GE(lo.y, c.top - 0.5f);
        EXPECT_LE(lo.y, c.top + 8.f);
    }
}

TEST_F(TextTest, AutoSizePicksTheLargestSizeThatFits) {
    Text& t = MakeText("WWWWWWWWWW", {400.f, 200.f});
    t.SetWrap(false);
    t.SetAutoSize(true);
    t.SetAutoSizeRange(10.f, 120.f);
    const float size = t.resolvedFontSize();
    EXPECT_LT(size, 120.f);
    EXPECT_LE(Font::Default().MeasureWidth("WWWWWWWWWW", size), 400.f);
    EXPECT_GT(Font::Default().MeasureWidth("WWWWWWWWWW", size + 1.f), 400.f);
    t.SetText("W");
    EXPECT_FLOAT_EQ(t.resolvedFontSize(), 120.f);
    t.SetText(std::string(200, 'W'));
    EXPECT_FLOAT_EQ(t.resolvedFontSize(), 10.f);
}

TEST_F(TextTest, InlineSpritesAndColoursReachTheDrawList) {
    Text& t = MakeText("<sprite name=coin> <color=#FF0000>5</color>", {600.f, 100.f});
    t.SetColor({0.f, 0.f, 1.f, 0.5f});
    const UiDrawList list = Draw();
    // The coin from the sprite atlas, then the digit from the font atlas.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_EQ(list.batches[0].texture, &Sprites::atlas());
    EXPECT_EQ(list.batches[1].texture, &Font::Default().atlas());
    const glm::vec4 coin = list.vertices[list.indices[list.batches[0].firstIndex]].color;
    const glm::vec4 digit = list.vertices[list.indices[list.batches[1].firstIndex]].color;
    EXPECT_EQ(coin, glm::vec4(1.f, 1.f, 1.f, 0.5f));   // its own colours, the text's alpha
    EXPECT_EQ(digit, glm::vec4(1.f, 0.f, 0.f, 0.5f));  // the tag's colour, the text's alpha
    // The sprite stands on the line, as tall as the font's ascent plus descent.
    const UiVertex* v = &list.vertices[list.indices[list.batches[0].firstIndex]];
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 4; ++i) {
        lo = std::min(lo, v[i].position.y);
        hi = std::max(hi, v[i].position.y);
    }
    const Font& f = Font::Default();
    EXPECT_NEAR(hi - lo, (f.Ascent(40.f) - f.Descent(40.f)) * 0.5f, 1e-3f);
}

}  // namespace

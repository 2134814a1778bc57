#include "engine/ui/SpritePainter.h"

#include <gtest/gtest.h>

#include "engine/core/AssetPack.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprites.h"

namespace {

using engine::AssetPack;
using engine::Texture;

// True when the texture reads its pixels in place from the end of the pack's blob `name`.
bool ReadsInPlace(const Texture& texture, const std::string& name) {
    const auto blob = AssetPack::Shipped().Find(name);
    return blob && blob->size() >= texture.ByteSize() && texture.pixels.empty() &&
           texture.data().size() == texture.ByteSize() &&
           static_cast<const void*>(texture.data().data()) ==
               static_cast<const void*>(blob->data() + (blob->size() - texture.ByteSize()));
}

TEST(SpritePainterTest, BakedSheetsAndGlyphAtlasesAreReadFromThePackWithoutACopy) {
    const Texture& sheet = engine::Sprites::atlas();
    EXPECT_TRUE(ReadsInPlace(sheet, engine::SpritePainter::PackName(sheet.name)));
    const Texture& glyphs = engine::Font::Default().atlas();
    EXPECT_TRUE(ReadsInPlace(glyphs, glyphs.name));  // the glyph atlas closes the baked face
}

TEST(SpritePainterTest, ASheetThePackLacksIsPaintedIntoPixelsOfItsOwn) {
    Texture texture;
    texture.name = "not baked";
    texture.width = 32;
    texture.height = 16;
    engine::SpritePainter::PaintCells(texture, 2, 2, 16, [](engine::SpritePainter& painter, int i) {
        painter.Fill([i](glm::vec2 p) { return engine::SpritePainter::Circle(p, glm::vec2(8.f), 4.f + 2.f * i); },
                     glm::vec4(1.f));
    });
    ASSERT_EQ(texture.pixels.size(), texture.ByteSize());
    EXPECT_TRUE(texture.mapped.empty());
    EXPECT_EQ(texture.Pixel(8, 8)[3], 255);    // inside the first circle
    EXPECT_EQ(texture.Pixel(0, 0)[3], 0);      // the first cell's corner stays clear
    EXPECT_EQ(texture.Pixel(24, 8)[3], 255);   // the second cell's circle
}

}  // namespace

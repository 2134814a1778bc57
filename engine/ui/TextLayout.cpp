/*
 * Places runs of text and inline sprites as textured quads. MakeAtoms first sets every character
 * on one endless line; Build then cuts that line into ranges and shifts each range back to x 0.
 * The result has its top at y 0 and grows downwards into negative y. Align finally moves it into a
 * rectangle, which it can do because each line remembers its own quads and width.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// One character or inline sprite on an endless line.
struct Atom {
    // The position on the endless line; Build subtracts that of the line's first atom.
    float x = 0.f, advance = 0.f;
    const Font* font = nullptr;
    float size = 0.f;
    const Font::Glyph* glyph = nullptr;
    const Sprite* sprite = nullptr;
    glm::vec2 spriteSize{0.f};
    // Points into the caller's runs, which must stay unchanged while the atoms are in use.
    const RichText::Run* run = nullptr;
    bool space = false, newline = false;
};

std::vector<Atom> MakeAtoms(const std::vector<RichText::Run>& runs, const TextLayout::Settings& s) {
    std::vector<Atom> atoms;
    float pen = 0.f;
    char32_t previous = 0;
    const Font* previousFont = nullptr;
    float previousSize = 0.f;
    for (const RichText::Run& run : runs) {
        const Font* font = run.bold && s.boldFont ? s.boldFont : s.font;
        const float size = run.size.Resolve(s.fontSize);
        if (run.kind == RichText::Run::Kind::Sprite) {
            const Sprite* sprite = run.spriteName.empty() ? Sprites::Get(run.spriteIndex) : Sprites::Get(run.spriteName);
            Atom a;
            a.x = pen;
            a.font = font;
            a.size = size;
            a.run = &run;
            a.sprite = sprite;
            // An unknown sprite still leaves an atom, but with no width and no quad.
            if (sprite) {
                // Descent is negative below the baseline, so this is the full height from the
                // lowest to the highest point of the font at this size.
                const float h = font->Ascent(size) - font->Descent(size);
                const float aspect = sprite->size.y > 0.f ? sprite->size.x / sprite->size.y : 1.f;
                a.spriteSize = {h * aspect, h};
                a.advance = h * aspect + size * 0.05f;
            }
            atoms.push_back(a);
            pen += a.advance;
            // Prevents kerning between the characters on either side of the sprite.
            previous = 0;
            continue;
        }
        for (size_t i = 0; i < run.text.size();) {
            const char32_t cp = Utf8::Next(run.text, i);
            Atom a;
            a.font = font;
            a.size = size;
            a.run = &run;
            if (cp == '\n') {
                a.newline = true;
                a.x = pen;
                atoms.push_back(a);
                previous = 0;
                continue;
            }
            if (cp == '\r') continue;
            // A tab borrows the space's glyph and is four spaces wide, wherever it stands in the
            // line.
            a.glyph = font->FindGlyph(cp == '\t' ? U' ' : cp);
            if (!a.glyph) continue;
            // Kerning is scaled by the size, so it is applied only between neighbours of the same
            // font and size. It moves the pen before x is taken, which shifts this character and
            // all that follow.
            if (previous && previousFont == font && previousSize == size) pen += font->Kerning(previous, cp) * size;
            a.x = pen;
            a.advance = a.glyph->advance * size * (cp == '\t' ? 4.f : 1.f);
            a.space = cp == ' ' || cp == '\t';
            atoms.push_back(a);
            pen += a.advance;
            previous = cp;
            previousFont = font;
            previousSize = size;
        }
    }
    return atoms;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichText::Run>& runs, const Settings& s) {
    TextLayout layout;
    // The result then has no lines at all, a case Align allows for.
    if (!s.font || !s.font->loaded()) return layout;
    const std::vector<Atom> atoms = MakeAtoms(runs, s);
    const bool wrap = s.maxWidth > 0.f;

    // Line breaks as [begin, end) atom ranges.
    std::vector<std::pair<size_t, size_t>> ranges;
    size_t begin = 0;
    for (size_t i = 0; i < atoms.size();) {
        if (atoms[i].newline) {
            // The newline itself belongs to no line. Text ending in one gets an empty last line
            // from the range added after the loop.
            ranges.emplace_back(begin, i);
            begin = ++i;
            continue;
        }
        // Spaces may hang over the edge without causing a break. Requiring i > begin leaves at
        // least one atom on each line broken here, so a character wider than the limit can't stall
        // the loop.
        if (wrap && i > begin && !atoms[i].space && atoms[i].x + atoms[i].advance - atoms[begin].x > s.maxWidth + 0.01f) {
            // Goes back to the start of the word. In "to be" with no room for the "e", breakAt
            // goes from 4 to 3: the line becomes [0, 2), the space at 2 is dropped and the next
            // line begins at "b".
            size_t breakAt = i;
            while (breakAt > begin && !atoms[breakAt - 1].space) --breakAt;
            if (breakAt > begin) {
                ranges.emplace_back(begin, breakAt - 1);
                begin = breakAt;
            } else {
                // No space to break at, so the word is cut before the atom that doesn't fit.
                ranges.emplace_back(begin, i);
                begin = i;
            }
            continue;
        }
        ++i;
    }
    // Added even when there are no atoms, so empty text still has one line with a height and a
    // caret.
    ranges.emplace_back(begin, atoms.size());

    float top = 0.f;
    for (size_t li = 0; li < ranges.size(); ++li) {
        const auto [b, e] = ranges[li];
        float ascent = 0.f, descent = 0.f, lineHeight = 0.f;
        const auto measure = [&](const Font* f, float size) {
            ascent = std::max(ascent, f->Ascent(size));
            descent = std::min(descent, f->Descent(size));
            lineHeight = std::max(lineHeight, f->LineHeight(size));
        };
        for (size_t i = b; i < e; ++i) measure(atoms[i].font, atoms[i].size);
        // An empty line would otherwise have no height. It uses the font and size of the atom at
        // its position, such as its newline, or the settings at the end of the text.
        if (b == e) measure(b < atoms.size() ? atoms[b].font : s.font, b < atoms.size() ? atoms[b].size : s.fontSize);
        const float baseline = top - ascent;
        const float startX = b < e ? atoms[b].x : 0.f;
        Line line;
        line.firstQuad = layout.quads_.size();
        float right = 0.f;
        for (size_t i = b; i < e; ++i) {
            const Atom& a = atoms[i];
            const float x = a.x - startX;
            // Trailing spaces don't widen the line, so they don't shift centred or right-aligned
            // text. Inner spaces count through the x of what follows them.
            if (!a.space) right = std::max(right, x + a.advance);
            Quad q;
            q.inheritColor = !a.run->color.has_value();
            if (a.run->color) q.color = *a.run->color;
            if (a.sprite) {
                q.min = {x, baseline + a.font->Descent(a.size)};
                q.max = q.min + a.spriteSize;
                q.uvMin = a.sprite->uvMin;
                q.uvMax = a.sprite->uvMax;
                q.texture = a.sprite->texture;
                // Without the tint flag a sprite keeps its own colours: white replaces both the
                // inherited colour and the run's.
                if (!a.run->tint) {
                    q.inheritColor = false;
                    q.color = glm::vec4(1.f);
                }
                layout.quads_.push_back(q);
            } else if (a.glyph && a.glyph->visible) {
                // Glyph boxes are relative to the baseline and stored for size 1.
                q.min = glm::vec2(x, baseline) + a.glyph->min * a.size;
                q.max = glm::vec2(x, baseline) + a.glyph->max * a.size;
                q.uvMin = a.glyph->uvMin;
                q.uvMax = a.glyph->uvMax;
                q.texture = &a.font->atlas();
                layout.quads_.push_back(q);
            }
        }
        line.quadCount = layout.quads_.size() - line.firstQuad;
        line.width = right;
        layout.lines_.push_back(line);
        layout.width_ = std::max(layout.width_, right);
        // Lines stand lineSpacing line heights apart; the last one counts whole.
        const bool last = li + 1 == ranges.size();
        layout.height_ = -top + (last ? lineHeight : 0.f);
        if (last) {
            // Unlike the width, this includes trailing spaces, so the caret moves on when a space
            // is typed.
            const float end = e > b ? atoms[e - 1].x + atoms[e - 1].advance - startX : 0.f;
            layout.caret_ = {end, baseline + descent};
            layout.caretHeight_ = ascent - descent;
        }
        top -= lineHeight * s.lineSpacing;
    }
    return layout;
}

// Adds to the positions in place, so it must run only once on a freshly built layout.
void TextLayout::Align(const Rect& rect, TextAnchor alignment) {
    const glm::vec2 align = AnchorFractions(alignment);
    // rect.y is the bottom edge. With a height of 200 and text 100 high, the middle alignment
    // starts 50 below the top; text that is too tall makes the difference negative and sticks out
    // equally above and below.
    const float top = rect.y + rect.height - (rect.height - height_) * align.y;
    for (Line& line : lines_) {
        const glm::vec2 offset(rect.x + (rect.width - line.width) * align.x, top);
        for (size_t i = line.firstQuad; i < line.firstQuad + line.quadCount; ++i) {
            quads_[i].min += offset;
            quads_[i].max += offset;
        }
    }
    // The caret belongs to the last line and moves with it.
    if (!lines_.empty()) caret_ += glm::vec2(rect.x + (rect.width - lines_.back().width) * align.x, top);
}

}  // namespace engine

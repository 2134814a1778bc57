/*
 * Turns a string and its settings into quads, laying the text out only when something asks for it.
 * Setters just store values; Layout() compares them with those of the last build and rebuilds on a
 * difference. Everything that measures or draws goes through Layout() first, which also keeps the
 * cached preferred sizes current.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

Text::Text() : font_(&Font::Default()), boldFont_(&Font::Bold()) {}

void Text::SetAutoSizeRange(float minSize, float maxSize) {
    // The maximum is clamped against the minimum already clamped, so 1 <= minSize_ <= maxSize_
    // holds for whatever is passed.
    minSize_ = std::max(1.f, minSize);
    maxSize_ = std::max(minSize_, maxSize);
}

// A new setting that affects the layout must be copied here as well as added to Key, or changing
// it would leave the old layout on screen.
Text::Key Text::CurrentKey() const {
    Key k;
    k.font = font_;
    k.boldFont = boldFont_;
    k.fontSize = fontSize_;
    k.lineSpacing = lineSpacing_;
    k.minSize = minSize_;
    k.maxSize = maxSize_;
    k.bold = bold_;
    k.wrap = wrap_;
    k.richText = richText_;
    k.autoSize = autoSize_;
    k.alignment = alignment_;
    k.rectSize = rectTransform().size();
    return k;
}

std::vector<RichText::Run> Text::Runs() const {
    std::vector<RichText::Run> runs = richText_ ? RichText::Parse(text_) : RichText::Plain(text_);
    if (bold_)
        for (RichText::Run& r : runs) r.bold = true;
    return runs;
}

TextLayout Text::LayoutAt(const std::vector<RichText::Run>& runs, float size, float maxWidth) const {
    TextLayout::Settings s;
    s.font = font_;
    s.boldFont = boldFont_;
    s.fontSize = size;
    s.maxWidth = maxWidth;
    s.lineSpacing = lineSpacing_;
    return TextLayout::Build(runs, s);
}

const TextLayout& Text::Layout() const {
    const Key key = CurrentKey();
    if (cacheValid_ && key == cachedKey_ && text_ == cachedText_) return cached_;
    const std::vector<RichText::Run> runs = Runs();
    const glm::vec2 box = key.rectSize;
    // TextLayout takes a width of 0 as no wrapping, so an empty rectangle is given 1 instead.
    const float maxWidth = wrap_ ? std::max(box.x, 1.f) : 0.f;
    float size = fontSize_;
    if (autoSize_) {
        // The largest whole size that fits; the minimum when none does.
        int lo = static_cast<int>(std::ceil(minSize_)), hi = static_cast<int>(std::floor(maxSize_));
        int best = lo;
        // Halves the range each time, which relies on larger sizes not fitting once a smaller one
        // fails. With 10 to 40 it tries 25, then 33 if that fits or 17 if not.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const TextLayout trial = LayoutAt(runs, static_cast<float>(mid), maxWidth);
            if (trial.width() <= box.x + 0.01f && trial.height() <= box.y + 0.01f) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    cached_ = LayoutAt(runs, size, maxWidth);
    cached_.Align(rectTransform().rect(), alignment_);
    cachedSize_ = size;
    cachedKey_ = key;
    cachedText_ = text_;
    cacheValid_ = true;
    // Negative marks a preferred size as not yet measured.
    preferred_[0] = preferred_[1] = -1.f;
    return cached_;
}

float Text::resolvedFontSize() const {
    Layout();
    return cachedSize_;
}

float Text::preferredWidth() const {
    // Called for its side effect: it clears preferred_ when an input has changed. The measuring
    // itself uses fontSize_, not the auto size result.
    Layout();
    if (preferred_[0] < 0.f) preferred_[0] = LayoutAt(Runs(), fontSize_, 0.f).width();
    return preferred_[0];
}

float Text::preferredHeight() const {
    Layout();
    if (preferred_[1] < 0.f) {
        const float maxWidth = wrap_ ? std::max(rectTransform().size().x, 1.f) : 0.f;
        preferred_[1] = LayoutAt(Runs(), fontSize_, maxWidth).height();
    }
    return preferred_[1];
}

int Text::lineCount() const { return Layout().lineCount(); }

bool Text::Fits() const {
    const TextLayout& layout = Layout();
    const glm::vec2 box = rectTransform().size();
    return layout.width() <= box.x + 0.01f && layout.height() <= box.y + 0.01f;
}

void Text::Populate(UiMeshBuilder& mesh, float groupAlpha) {
    const TextLayout& layout = Layout();
    const glm::vec4 base = DrawColor(groupAlpha);
    for (const TextLayout::Quad& q : layout.quads()) {
        // Text with its own colour doesn't take the base colour, but is still multiplied by the
        // tint and by the base alpha.
        const glm::vec4 c = q.inheritColor ? base : q.color * tint() * glm::vec4(1.f, 1.f, 1.f, base.a);
        mesh.AddQuad(q.min, q.max, q.uvMin, q.uvMax, c, q.texture);
    }
    if (caretVisible_) {
        const glm::vec2 at = layout.caret();
        // The width follows the drawn size but stays at least 2: size 50 gives 3, size 20 would
        // give 1.2 and gets 2.
        const float width = std::max(2.f, resolvedFontSize() * 0.06f);
        mesh.AddQuad(at, at + glm::vec2(width, layout.caretHeight()), glm::vec2(0.f), glm::vec2(1.f), base, nullptr);
    }
}

}  // namespace engine

#pragma once
// A text drawn inside its rectangle: rich-text markup (see RichText), one of
// nine alignments, optional wrapping at the rectangle's width, line spacing
// and, with auto size, the largest whole font size between the minimum and
// the maximum at which the text fits the rectangle. Overflowing text is drawn
// anyway. The layout is cached and rebuilt when an input changes.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Font;

class Text : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string_view t) { text_ = t; }
    // The font must outlive the text; Font::Default() unless set.
    const Font& font() const { return *font_; }
    void SetFont(const Font& f) { font_ = &f; }
    // Used for <b> and for a bold text.
    void SetBoldFont(const Font& f) { boldFont_ = &f; }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s > 0.f ? s : 1.f; }
    bool bold() const { return bold_; }
    void SetBold(bool b) { bold_ = b; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool w) { wrap_ = w; }
    bool richText() const { return richText_; }
    void SetRichText(bool r) { richText_ = r; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool a) { autoSize_ = a; }
    float minSize() const { return minSize_; }
    float maxSize() const { return maxSize_; }
    void SetAutoSizeRange(float minSize, float maxSize);
    // A caret after the last character, for text fields.
    void SetCaretVisible(bool v) { caretVisible_ = v; }

    // The font size the text is drawn at (the auto size result when on).
    float resolvedFontSize() const;
    // Width of the widest line without wrapping, at the font size.
    float preferredWidth() const override;
    // Height of all lines, wrapped at the rectangle's width when wrapping.
    float preferredHeight() const override;
    int lineCount() const;
    // True when the text as drawn (wrapped, at the resolved size) stays
    // inside its rectangle.
    bool Fits() const;

    void Populate(UiMeshBuilder& mesh, float groupAlpha) override;

private:
    // Everything but the text that the layout depends on.
    struct Key {
        const Font* font = nullptr;
        const Font* boldFont = nullptr;
        float fontSize = 0.f, lineSpacing = 0.f, minSize = 0.f, maxSize = 0.f;
        bool bold = false, wrap = false, richText = false, autoSize = false;
        TextAnchor alignment = TextAnchor::UpperLeft;
        glm::vec2 rectSize{0.f};
        bool operator==(const Key&) const = default;
    };
    Key CurrentKey() const;
    std::vector<RichText::Run> Runs() const;
    TextLayout LayoutAt(const std::vector<RichText::Run>& runs, float size, float maxWidth) const;
    // The cached layout, aligned in the rectangle; rebuilt (dropping the
    // cached preferred sizes) when the text or the key changed.
    const TextLayout& Layout() const;

    std::string text_;
    const Font* font_;
    const Font* boldFont_;
    float fontSize_ = 36.f;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 1.f;
    bool autoSize_ = false;
    float minSize_ = 10.f, maxSize_ = 40.f;
    bool caretVisible_ = false;

    mutable Key cachedKey_;
    mutable std::string cachedText_;
    mutable bool cacheValid_ = false;
    mutable TextLayout cached_;
    mutable float cachedSize_ = 0.f;
    mutable float preferred_[2] = {-1.f, -1.f};
};

}  // namespace engine

#include "engine/ui/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <future>
#include <iterator>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr float kBakeEm = 64.f;
constexpr int kAtlasWidth = 1024, kAtlasHeight = 512;
constexpr char32_t kFirstAscii = 32, kLastAscii = 126;

// Latin-1 beyond ASCII, then the symbols the game's texts use.
std::vector<int> CodepointsToBake() {
    std::vector<int> cps;
    for (int c = static_cast<int>(kFirstAscii); c <= static_cast<int>(kLastAscii); ++c) cps.push_back(c);
    for (int c = 0xA0; c <= 0xFF; ++c) cps.push_back(c);
    const int symbols[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122,
                           0x2190, 0x2191, 0x2192, 0x2193, 0x221E, 0x2605, 0x2606, 0x2665, 0x2713, 0x2714,
                           0x2717, 0x2718, 0x25B6, 0x25C0, 0x25CF, 0x2764, 0xFFFD};
    cps.insert(cps.end(), std::begin(symbols), std::end(symbols));
    return cps;
}

}  // namespace

struct Font::Impl {
    Texture atlas;
    bool loaded = false;
    std::vector<unsigned char> ttf;
    stbtt_fontinfo info{};
    float unitScale = 0.f;  // font units to an em of 1
    float ascent = 0.f, descent = 0.f, lineGap = 0.f;
    std::array<Glyph, 256> latin{};
    std::array<bool, 256> hasLatin{};
    std::unordered_map<char32_t, Glyph> others;
    std::vector<float> asciiKerning;  // (left - 32) * 95 + (right - 32)
    const Glyph* fallback = nullptr;

    bool Load(const std::string& path);
};

bool Font::Impl::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Font > Load > cannot open font file " + path + "; text will not be drawn");
        return false;
    }
    ttf.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        Log::Error("Font > Load > " + path + " is not a TrueType font; text will not be drawn");
        return false;
    }
    unitScale = stbtt_ScaleForMappingEmToPixels(&info, 1.f);
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&info, &a, &d, &g);
    ascent = static_cast<float>(a) * unitScale;
    descent = static_cast<float>(d) * unitScale;
    lineGap = static_cast<float>(g) * unitScale;

    std::vector<int> cps = CodepointsToBake();
    cps.erase(std::remove_if(cps.begin(), cps.end(), [&](int c) { return stbtt_FindGlyphIndex(&info, c) == 0; }),
              cps.end());
    std::vector<stbtt_packedchar> packed(cps.size());
    stbtt_pack_range range{};
    range.font_size = STBTT_POINT_SIZE(kBakeEm);
    range.array_of_unicode_codepoints = cps.data();
    range.num_chars = static_cast<int>(cps.size());
    range.chardata_for_range = packed.data();

    std::vector<unsigned char> coverage(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, kAtlasHeight, 0, 2, nullptr)) {
        Log::Error("Font > Load > cannot start the glyph atlas for " + path);
        return false;
    }
    const bool allPacked = stbtt_PackFontRanges(&pack, ttf.data(), 0, &range, 1) != 0;
    stbtt_PackEnd(&pack);
    if (!allPacked) Log::Warning("Font > Load > some glyphs of " + path + " did not fit the atlas");

    atlas.name = "font:" + path;
    atlas.Resize(kAtlasWidth, kAtlasHeight);
    for (size_t i = 0; i < coverage.size(); ++i) {
        atlas.pixels[i * 4 + 0] = 255;
        atlas.pixels[i * 4 + 1] = 255;
        atlas.pixels[i * 4 + 2] = 255;
        atlas.pixels[i * 4 + 3] = coverage[i];
    }

    const glm::vec2 inv(1.f / static_cast<float>(kAtlasWidth), 1.f / static_cast<float>(kAtlasHeight));
    for (size_t i = 0; i < cps.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph glyph;
        glyph.advance = p.xadvance / kBakeEm;
        glyph.visible = p.x1 > p.x0 && p.y1 > p.y0;
        glyph.min = glm::vec2(p.xoff, -p.yoff2) / kBakeEm;
        glyph.max = glm::vec2(p.xoff2, -p.yoff) / kBakeEm;
        glyph.uvMin = glm::vec2(p.x0, p.y0) * inv;
        glyph.uvMax = glm::vec2(p.x1, p.y1) * inv;
        const auto cp = static_cast<char32_t>(cps[i]);
        if (cp < 256) {
            latin[cp] = glyph;
            hasLatin[cp] = true;
        } else {
            others[cp] = glyph;
        }
    }
    fallback = hasLatin['?'] ? &latin['?'] : nullptr;

    constexpr size_t n = kLastAscii - kFirstAscii + 1;
    asciiKerning.assign(n * n, 0.f);
    for (char32_t l = kFirstAscii; l <= kLastAscii; ++l)
        for (char32_t r = kFirstAscii; r <= kLastAscii; ++r)
            asciiKerning[(l - kFirstAscii) * n + (r - kFirstAscii)] =
                static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(l), static_cast<int>(r))) *
                unitScale;
    return true;
}

namespace {

std::shared_future<std::unique_ptr<Font>> LoadOnWorker(const char* path) {
    return Workers::Async([path] { return std::make_unique<Font>(path); }).share();
}

// The two faces are rasterised side by side on workers from the first call;
// whoever asks for a face waits only until that one is ready. The holder's
// futures outlive the work, so the program never ends in the middle of it.
struct BuiltInFonts {
    std::shared_future<std::unique_ptr<Font>> regular = LoadOnWorker("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    std::shared_future<std::unique_ptr<Font>> bold = LoadOnWorker("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
};

BuiltInFonts& builtInFonts() {
    static BuiltInFonts fonts;
    return fonts;
}

}  // namespace

void Font::StartLoadingBuiltIns() { builtInFonts(); }

Font& Font::Default() { return *builtInFonts().regular.get(); }

Font& Font::Bold() { return *builtInFonts().bold.get(); }

Font::Font(const std::string& ttfPath) : impl_(std::make_unique<Impl>()) {
    impl_->loaded = impl_->Load(ttfPath);
    if (!impl_->loaded) {
        impl_->atlas.name = "font:missing";
        impl_->atlas.Resize(1, 1);
    }
}

Font::~Font() = default;

bool Font::loaded() const { return impl_->loaded; }
const Texture& Font::atlas() const { return impl_->atlas; }

const Font::Glyph* Font::FindGlyph(char32_t cp) const {
    if (!impl_->loaded) return nullptr;
    if (cp < 256) {
        if (impl_->hasLatin[cp]) return &impl_->latin[cp];
    } else if (auto it = impl_->others.find(cp); it != impl_->others.end()) {
        return &it->second;
    }
    return impl_->fallback;
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!impl_->loaded) return 0.f;
    if (left >= kFirstAscii && left <= kLastAscii && right >= kFirstAscii && right <= kLastAscii) {
        constexpr size_t n = kLastAscii - kFirstAscii + 1;
        return impl_->asciiKerning[(left - kFirstAscii) * n + (right - kFirstAscii)];
    }
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           impl_->unitScale;
}

float Font::LineHeight(float pixelSize) const {
    return (impl_->ascent - impl_->descent + impl_->lineGap) * pixelSize;
}
float Font::Ascent(float pixelSize) const { return impl_->ascent * pixelSize; }
float Font::Descent(float pixelSize) const { return impl_->descent * pixelSize; }

std::vector<GlyphQuad> Font::Layout(std::string_view utf8, float pixelSize) const {
    std::vector<GlyphQuad> quads;
    if (!impl_->loaded) return quads;
    glm::vec2 pen(0.f);
    char32_t previous = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = Utf8::Next(utf8, i);
        if (cp == '\n') {
            pen = {0.f, pen.y - LineHeight(pixelSize)};
            previous = 0;
            continue;
        }
        const Glyph* g = FindGlyph(cp);
        if (previous) pen.x += Kerning(previous, cp) * pixelSize;
        if (g->visible)
            quads.push_back({pen + g->min * pixelSize, pen + g->max * pixelSize, g->uvMin, g->uvMax});
        pen.x += g->advance * pixelSize;
        previous = cp;
    }
    return quads;
}

float Font::MeasureWidth(std::string_view utf8, float pixelSize) const {
    if (!impl_->loaded) return 0.f;
    float widest = 0.f, x = 0.f;
    char32_t previous = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = Utf8::Next(utf8, i);
        if (cp == '\n') {
            widest = std::max(widest, x);
            x = 0.f;
            previous = 0;
            continue;
        }
        if (previous) x += Kerning(previous, cp) * pixelSize;
        x += FindGlyph(cp)->advance * pixelSize;
        previous = cp;
    }
    return std::max(widest, x);
}

}  // namespace engine

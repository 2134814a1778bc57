/*
 * Turns a TrueType face into one coverage atlas plus metrics, glyph boxes and kerning at an em of
 * 1, and lays text out from them. A face enters Impl by one of two paths, Rasterise from the font
 * file or ReadBaked from bytes that Baked wrote, and both fill the same fields, so the queries
 * need not know which was taken. The built-in faces look in the asset pack first and go to the
 * file otherwise. Layout, MeasureWidth, FindGlyph and Kerning test the loaded flag before they
 * touch glyph data. Baked and ReadBaked must change together, because the bytes carry no version.
 */
#include "engine/ui/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/core/AssetPack.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Resolution of the stored coverage. Rasterise divides glyph offsets and advances by it, so
// callers only ever multiply by their own pixel size.
constexpr float kBakeEm = 64.f;
// The baked bytes record neither the atlas size nor the ASCII range. ReadBaked takes the length of
// the coverage and of the kerning table from these constants, so changing one means baking the
// faces again.
constexpr int kAtlasWidth = 1024, kAtlasHeight = 512;
constexpr char32_t kFirstAscii = 32, kLastAscii = 126;

// Latin-1 beyond ASCII, then the symbols the game's texts use.
std::vector<int> CodepointsToBake() {
    // 95 ASCII, 96 Latin-1 and 27 symbol code points make 218 candidates. The control codes 0x7F
    // to 0x9F are left out, so FindGlyph answers them with the fallback.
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
    float ascent = 0.f, descent = 0.f, lineGap = 0.f;  // at an em of 1
    std::array<Glyph, 256> latin{};
    // Tells a glyph the face lacks from a default entry in latin.
    std::array<bool, 256> hasLatin{};
    std::unordered_map<char32_t, Glyph> others;
    std::vector<float> asciiKerning;  // (left - 32) * 95 + (right - 32)
    // Pairs with a side beyond ASCII whose kerning is not zero, by PairKey.
    std::unordered_map<uint64_t, float> otherKerning;
    // Points into latin of this same object, so an Impl with a fallback set must not be copied or
    // moved elsewhere.
    const Glyph* fallback = nullptr;

    // Left goes in the high 32 bits, so (a, b) and (b, a) differ: 0x41 before 0x2019 gives
    // 0x0000004100002019.
    static uint64_t PairKey(char32_t left, char32_t right) { return (uint64_t{left} << 32) | right; }
    void AddGlyph(char32_t cp, const Glyph& glyph) {
        if (cp < 256) {
            latin[cp] = glyph;
            hasLatin[cp] = true;
        } else {
            others[cp] = glyph;
        }
    }
    // Describes the atlas without filling it; the caller then sets pixels (an owned buffer) or
    // mapped (a view of outside bytes). The name is taken by value, so ReadBaked can pass
    // atlas.name itself.
    void SetAtlasSize(std::string name) {
        atlas.name = std::move(name);
        atlas.format = Texture::Format::Coverage;
        atlas.width = kAtlasWidth;
        atlas.height = kAtlasHeight;
        ++atlas.version;
    }
    bool Rasterise(const std::string& path);
    bool ReadBaked(std::span<const std::byte> bytes);
};

// Fails when the file cannot be opened or parsed, or packing cannot start. Glyphs that do not fit
// the atlas cost only a warning.
bool Font::Impl::Rasterise(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Font > Load > cannot open font file " + path + "; text will not be drawn");
        return false;
    }
    // info keeps pointing into this buffer, so it has to live until the last kerning query below.
    const std::vector<unsigned char> ttf{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    stbtt_fontinfo info{};
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        Log::Error("Font > Load > " + path + " is not a TrueType font; text will not be drawn");
        return false;
    }
    // Scale from font units to an em of 1: with 2048 units per em, an ascent of 1536 becomes 0.75.
    const float unitScale = stbtt_ScaleForMappingEmToPixels(&info, 1.f);
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&info, &a, &d, &g);
    ascent = static_cast<float>(a) * unitScale;
    descent = static_cast<float>(d) * unitScale;
    lineGap = static_cast<float>(g) * unitScale;

    std::vector<int> cps = CodepointsToBake();
    // Glyph index 0 means the face has no such character. Dropping those here keeps them out of
    // the tables, so FindGlyph gives '?' instead of the face's own missing-glyph box.
    cps.erase(std::remove_if(cps.begin(), cps.end(), [&](int c) { return stbtt_FindGlyphIndex(&info, c) == 0; }),
              cps.end());
    std::vector<stbtt_packedchar> packed(cps.size());
    stbtt_pack_range range{};
    // A plain size would be the height from ascent to descent; STBTT_POINT_SIZE makes it the em,
    // which the division by kBakeEm below relies on.
    range.font_size = STBTT_POINT_SIZE(kBakeEm);
    range.array_of_unicode_codepoints = cps.data();
    range.num_chars = static_cast<int>(cps.size());
    range.chardata_for_range = packed.data();

    std::vector<unsigned char> coverage(static_cast<size_t>(kAtlasWidth) * kAtlasHeight, 0);
    stbtt_pack_context pack;
    // Stride 0 means tightly packed rows. The 2 pixels of padding keep filtered sampling from
    // picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, kAtlasHeight, 0, 2, nullptr)) {
        Log::Error("Font > Load > cannot start the glyph atlas for " + path);
        return false;
    }
    const bool allPacked = stbtt_PackFontRanges(&pack, ttf.data(), 0, &range, 1) != 0;
    stbtt_PackEnd(&pack);
    if (!allPacked) Log::Warning("Font > Load > some glyphs of " + path + " did not fit the atlas");
    SetAtlasSize(Font::PackName(path));
    atlas.pixels = std::move(coverage);

    const glm::vec2 inv(1.f / static_cast<float>(kAtlasWidth), 1.f / static_cast<float>(kAtlasHeight));
    for (size_t i = 0; i < cps.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        Glyph glyph;
        glyph.advance = p.xadvance / kBakeEm;
        glyph.visible = p.x1 > p.x0 && p.y1 > p.y0;
        // stb_truetype measures y downwards from the baseline and the quads go up, so the sign
        // flips and top and bottom swap. A glyph with yoff -48 and yoff2 0 gets min.y 0 and max.y
        // 0.75. The atlas coordinates keep v down.
        glyph.min = glm::vec2(p.xoff, -p.yoff2) / kBakeEm;
        glyph.max = glm::vec2(p.xoff2, -p.yoff) / kBakeEm;
        glyph.uvMin = glm::vec2(p.x0, p.y0) * inv;
        glyph.uvMax = glm::vec2(p.x1, p.y1) * inv;
        AddGlyph(static_cast<char32_t>(cps[i]), glyph);
    }
    fallback = hasLatin['?'] ? &latin['?'] : nullptr;

    auto kerning = [&](int l, int r) { return static_cast<float>(stbtt_GetCodepointKernAdvance(&info, l, r)) * unitScale; };
    constexpr size_t n = kLastAscii - kFirstAscii + 1;
    // One row of 95 per left character: 'A' (65) before 'V' (86) is at 33 * 95 + 54 = 3189.
    asciiKerning.assign(n * n, 0.f);
    for (char32_t l = kFirstAscii; l <= kLastAscii; ++l)
        for (char32_t r = kFirstAscii; r <= kLastAscii; ++r)
            asciiKerning[(l - kFirstAscii) * n + (r - kFirstAscii)] = kerning(static_cast<int>(l), static_cast<int>(r));
    // Code points the face lacks are drawn as '?', which is not kerned against them.
    for (int l : cps)
        for (int r : cps)
            if (l > static_cast<int>(kLastAscii) || r > static_cast<int>(kLastAscii))
                if (const float k = kerning(l, r); k != 0.f)
                    otherKerning[PairKey(static_cast<char32_t>(l), static_cast<char32_t>(r))] = k;
    return true;
}

namespace {

// Field order and widths must match GetGlyph exactly.
void PutGlyph(BlobWriter& out, char32_t cp, const Font::Glyph& g) {
    out.Put(static_cast<uint32_t>(cp));
    for (float v : {g.min.x, g.min.y, g.max.x, g.max.y, g.uvMin.x, g.uvMin.y, g.uvMax.x, g.uvMax.y, g.advance}) out.Put(v);
    out.Put(static_cast<uint8_t>(g.visible));
}

// Stops at the first read that fails and may leave g half filled, so the caller must drop it on
// false.
bool GetGlyph(BlobReader& in, uint32_t& cp, Font::Glyph& g) {
    uint8_t visible = 0;
    const bool read = in.Get(cp) && in.Get(g.min.x) && in.Get(g.min.y) && in.Get(g.max.x) && in.Get(g.max.y) &&
                      in.Get(g.uvMin.x) && in.Get(g.uvMin.y) && in.Get(g.uvMax.x) && in.Get(g.uvMax.y) &&
                      in.Get(g.advance) && in.Get(visible);
    g.visible = visible != 0;
    return read;
}

}  // namespace

// Writes metrics, glyph count, glyphs, the ASCII kerning table, pair count, pairs and coverage, in
// the order ReadBaked expects. The ASCII table has no count because its size is fixed. An unloaded
// font gives no bytes.
std::vector<std::byte> Font::Baked() const {
    BlobWriter out;
    if (!impl_->loaded) return out.bytes;
    out.Put(impl_->ascent);
    out.Put(impl_->descent);
    out.Put(impl_->lineGap);
    out.Put(static_cast<uint32_t>(std::count(impl_->hasLatin.begin(), impl_->hasLatin.end(), true) + impl_->others.size()));
    for (char32_t cp = 0; cp < 256; ++cp)
        if (impl_->hasLatin[cp]) PutGlyph(out, cp, impl_->latin[cp]);
    for (const auto& [cp, glyph] : impl_->others) PutGlyph(out, cp, glyph);
    for (float k : impl_->asciiKerning) out.Put(k);
    out.Put(static_cast<uint32_t>(impl_->otherKerning.size()));
    for (const auto& [pair, k] : impl_->otherKerning) {
        out.Put(pair);
        out.Put(k);
    }
    out.PutBytes(std::as_bytes(impl_->atlas.data()));
    return out.bytes;
}

// May return false with some fields already filled; the constructor then resets the whole Impl.
// AddGlyph sorts glyphs by code point, so their order in the bytes does not matter.
bool Font::Impl::ReadBaked(std::span<const std::byte> bytes) {
    BlobReader in(bytes);
    uint32_t glyphs = 0;
    if (!in.Get(ascent) || !in.Get(descent) || !in.Get(lineGap) || !in.Get(glyphs)) return false;
    for (uint32_t i = 0; i < glyphs; ++i) {
        uint32_t cp = 0;
        Glyph glyph;
        if (!GetGlyph(in, cp, glyph)) return false;
        AddGlyph(cp, glyph);
    }
    fallback = hasLatin['?'] ? &latin['?'] : nullptr;
    constexpr size_t n = kLastAscii - kFirstAscii + 1;
    asciiKerning.assign(n * n, 0.f);
    for (float& k : asciiKerning)
        if (!in.Get(k)) return false;
    uint32_t pairs = 0;
    if (!in.Get(pairs)) return false;
    for (uint32_t i = 0; i < pairs; ++i) {
        uint64_t pair = 0;
        float k = 0.f;
        if (!in.Get(pair) || !in.Get(k)) return false;
        otherKerning[pair] = k;
    }
    const auto coverage = in.Take(static_cast<size_t>(kAtlasWidth) * kAtlasHeight);
    // Leftover bytes mean the data was laid out differently, so they are refused like missing
    // ones.
    if (coverage.empty() || in.remaining() != 0) return false;
    // Read in place: the pack outlives the font.
    SetAtlasSize(atlas.name);
    atlas.mapped = {reinterpret_cast<const uint8_t*>(coverage.data()), coverage.size()};
    return true;
}

namespace {

std::unique_ptr<Font> BuiltIn(const char* path) {
    // The pack key doubles as the atlas name. Rasterise uses the same name, so the atlas is called
    // alike on both paths.
    if (auto baked = AssetPack::Shipped().Find(Font::PackName(path)))
        return std::make_unique<Font>(*baked, Font::PackName(path));
    return std::make_unique<Font>(path);
}

}  // namespace

std::string Font::PackName(std::string_view ttfPath) { return "font:" + std::string(ttfPath); }

Font& Font::Default() {
    // Loaded on the first call and kept until the program exits.
    static const std::unique_ptr<Font> font = BuiltIn(kDefaultFile);
    return *font;
}

Font& Font::Bold() {
    static const std::unique_ptr<Font> font = BuiltIn(kBoldFile);
    return *font;
}

Font::Font(const std::string& ttfPath) : impl_(std::make_unique<Impl>()) {
    impl_->loaded = impl_->Rasterise(ttfPath);
    if (!impl_->loaded) {
        impl_->atlas.name = "font:missing";
        impl_->atlas.format = Texture::Format::Coverage;
        // Leaves a small texture in place of the face, so atlas() can be called on a font that did
        // not load.
        impl_->atlas.Resize(1, 1);
    }
}

Font::Font(std::span<const std::byte> baked, std::string name) : impl_(std::make_unique<Impl>()) {
    // Set before ReadBaked, which passes the name on to SetAtlasSize; the error below prints it
    // too.
    impl_->atlas.name = std::move(name);
    impl_->loaded = impl_->ReadBaked(baked);
    if (!impl_->loaded) {
        // Logged before the reset, which wipes the name.
        Log::Error("Font > Load > the baked face " + impl_->atlas.name + " is damaged; text will not be drawn");
        *impl_ = Impl{};
        impl_->atlas.name = "font:missing";
        impl_->atlas.format = Texture::Format::Coverage;
        impl_->atlas.Resize(1, 1);
    }
}

Font::~Font() = default;

bool Font::loaded() const { return impl_->loaded; }
const Texture& Font::atlas() const { return impl_->atlas; }

// A code point below 256 without a glyph skips the map and goes straight to the fallback.
const Font::Glyph* Font::FindGlyph(char32_t cp) const {
    if (!impl_->loaded) return nullptr;
    if (cp < 256) {
        if (impl_->hasLatin[cp]) return &impl_->latin[cp];
    } else if (auto it = impl_->others.find(cp); it != impl_->others.end()) {
        return &it->second;
    }
    return impl_->fallback;
}

// Pairs within ASCII are one table read. Other pairs were stored only when not zero, so a missing
// entry means no kerning.
float Font::Kerning(char32_t left, char32_t right) const {
    if (!impl_->loaded) return 0.f;
    if (left >= kFirstAscii && left <= kLastAscii && right >= kFirstAscii && right <= kLastAscii) {
        constexpr size_t n = kLastAscii - kFirstAscii + 1;
        return impl_->asciiKerning[(left - kFirstAscii) * n + (right - kFirstAscii)];
    }
    const auto it = impl_->otherKerning.find(Impl::PairKey(left, right));
    return it == impl_->otherKerning.end() ? 0.f : it->second;
}

float Font::LineHeight(float pixelSize) const {
    // The descent is negative, so subtracting it adds: 0.9, -0.2 and a gap of 0.1 give 24 pixels
    // at size 20.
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
            // Keeps the first glyph of a line from being kerned against the last one of the line
            // above.
            previous = 0;
            continue;
        }
        const Glyph* g = FindGlyph(cp);
        // Kerning moves the pen before the quad is placed. At size 20, an advance of 0.6 and a
        // kerning of -0.05 put the second glyph at 12 - 1 = 11.
        if (previous) pen.x += Kerning(previous, cp) * pixelSize;
        if (g->visible)
            quads.push_back({pen + g->min * pixelSize, pen + g->max * pixelSize, g->uvMin, g->uvMax});
        pen.x += g->advance * pixelSize;
        previous = cp;
    }
    return quads;
}

// Must step the pen exactly as Layout does, or aligned text drifts from its measured width. It
// sums advances, so trailing spaces count.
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
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, x);
}

}  // namespace engine

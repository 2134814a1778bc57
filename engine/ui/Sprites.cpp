/*
 * Draws the table of built-in sprites into one atlas and keeps a registry of sprites by index and
 * by name. The first call that reaches registry() builds everything; later calls only look up or
 * add. Each paint function describes its picture in cell pixels and hands it to
 * SpritePainter::Fill, one colour per call. Names map to indices and indices to sprites, so an
 * alias is simply a second name for an index.
 */
#include "engine/ui/Sprites.h"

#include <cmath>
#include <deque>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpritePainter.h"

namespace engine {

namespace {

// The coordinates in the paint functions are written for a cell of 128 pixels, so changing this
// means redrawing them.
constexpr int kCell = 128;
constexpr int kColumns = 8;
constexpr glm::vec2 kCenter(64.f, 64.f);
using P = SpritePainter;

const glm::vec4 kWhite(1.f);
const glm::vec4 kGold(1.f, 0.78f, 0.16f, 1.f);

// Turns counter-clockwise for positive angles, as y points up.
glm::vec2 Rotate(glm::vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// The other arrows reuse this outline by remapping the point before the call. For the down arrow,
// (64, 18) becomes (128 - 18, 64) = (110, 64), which is the tip.
float ArrowRight(glm::vec2 p) {
    static const std::vector<glm::vec2> outline = {{18, 52}, {62, 52}, {62, 22}, {110, 64},
                                                   {62, 106}, {62, 76}, {18, 76}};
    return P::Polygon(p, outline);
}

// Ten corners, 36 degrees apart, alternate between radius 60 and 25, starting at the top. Moving
// them down by 4 puts the star between about y 11.5 and 120, closer to the middle of the cell.
float StarShape(glm::vec2 p) {
    static const std::vector<glm::vec2> outline = [] {
        std::vector<glm::vec2> v;
        for (int i = 0; i < 10; ++i) {
            const float angle = glm::radians(90.f + 36.f * static_cast<float>(i));
            const float r = (i % 2 == 0) ? 60.f : 25.f;
            v.push_back(kCenter + glm::vec2(std::cos(angle), std::sin(angle)) * r + glm::vec2(0, -4));
        }
        return v;
    }();
    return P::Polygon(p, outline);
}

void PaintCoin(P& paint) {
    paint.Fill([](glm::vec2 p) { return P::Circle(p, kCenter, 58); }, kGold);
    // The absolute distance to a circle minus 3 is a ring 6 pixels wide, here from radius 44 to
    // 50. Other pictures make their rings the same way.
    paint.Fill([](glm::vec2 p) { return std::abs(P::Circle(p, kCenter, 47)) - 3; }, {0.86f, 0.56f, 0.08f, 1.f});
    static const std::vector<glm::vec2> gem = {{64, 96}, {90, 64}, {64, 32}, {38, 64}};
    paint.Fill([](glm::vec2 p) { return P::Polygon(p, gem); }, {1.f, 0.93f, 0.55f, 1.f});
}

// The facets share corners and edges with the full outline and are painted after it, so they only
// recolour parts of it.
void PaintDiamond(P& paint) {
    static const std::vector<glm::vec2> gem = {{22, 82}, {44, 106}, {84, 106}, {106, 82}, {64, 18}};
    static const std::vector<glm::vec2> table = {{22, 82}, {44, 106}, {84, 106}, {106, 82}};
    static const std::vector<glm::vec2> kite = {{46, 82}, {82, 82}, {64, 18}};
    paint.Fill([](glm::vec2 p) { return P::Polygon(p, gem); }, {0.3f, 0.82f, 1.f, 1.f});
    paint.Fill([](glm::vec2 p) { return P::Polygon(p, table); }, {0.62f, 0.95f, 1.f, 1.f});
    paint.Fill([](glm::vec2 p) { return P::Polygon(p, kite); }, {0.18f, 0.66f, 0.95f, 1.f});
}

void PaintLife(P& paint) {
    // At y 72 the two circles reach out to about x 19.2 and 108.8, so the triangle's upper corners
    // carry their outline on almost without a step.
    static const std::vector<glm::vec2> point = {{19, 72}, {109, 72}, {64, 16}};
    paint.Fill(
        [](glm::vec2 p) {
            return P::Union(P::Union(P::Circle(p, {45, 80}, 27), P::Circle(p, {83, 80}, 27)), P::Polygon(p, point));
        },
        {0.93f, 0.22f, 0.32f, 1.f});
}

void PaintLock(P& paint) {
    paint.Fill(
        [](glm::vec2 p) {
            // 84 - p.y is negative above y 84, so the intersection keeps the upper half of the
            // ring. The legs continue it downwards at x 40 and 88, which is 64 minus and plus the
            // ring's radius, with the same half width of 6.
            const float arc = P::Intersect(std::abs(P::Circle(p, {64, 84}, 24)) - 6, 84 - p.y);
            const float legs = P::Union(P::Segment(p, {40, 60}, {40, 84}, 6), P::Segment(p, {88, 60}, {88, 84}, 6));
            const float body = P::Box(p, {64, 42}, {42, 32}, 8);
            const float keyhole = P::Union(P::Circle(p, {64, 48}, 8), P::Box(p, {64, 36}, {3.5f, 10}));
            // The keyhole is cut out of the distance, not painted over, so whatever lies behind
            // the sprite shows through it.
            return P::Union(P::Union(arc, legs), P::Subtract(body, keyhole));
        },
        kWhite);
}

void PaintGear(P& paint) {
    paint.Fill(
        [](glm::vec2 p) {
            const glm::vec2 d = p - kCenter;
            const float step = glm::radians(45.f);
            // Finds the nearest of eight directions and turns the point back by it, so one box on
            // the right stands for all the teeth. A point at 100 degrees gives k = 2 and is tested
            // at 10 degrees.
            const float k = std::round(std::atan2(d.y, d.x) / step);
            // The tooth spans x 32 to 60 and so starts well inside the disc of radius 40, leaving
            // no gap at its root.
            const float tooth = P::Box(Rotate(d, -k * step), {46, 0}, {14, 10}, 3);
            return P::Subtract(P::Union(P::Circle(p, kCenter, 40), tooth), P::Circle(p, kCenter, 16));
        },
        kWhite);
}

void PaintHome(P& paint) {
    static const std::vector<glm::vec2> roof = {{12, 62}, {64, 112}, {116, 62}};
    paint.Fill(
        [](glm::vec2 p) {
            const float house = P::Union(P::Polygon(p, roof), P::Box(p, {64, 42}, {34, 30}));
            // The doorway reaches down to y 11, one pixel below the wall's bottom at 12, so no
            // thin line of wall is left under it.
            return P::Subtract(house, P::Box(p, {64, 28}, {10, 17}));
        },
        kWhite);
}

void PaintCart(P& paint) {
    static const std::vector<glm::vec2> basket = {{30, 90}, {112, 90}, {100, 50}, {42, 50}};
    paint.Fill(
        [](glm::vec2 p) {
            float d = P::Polygon(p, basket);
            // Handle, post and rail share their end points, and the round stroke ends fill the
            // joints.
            d = P::Union(d, P::Segment(p, {10, 100}, {26, 100}, 5));
            d = P::Union(d, P::Segment(p, {26, 100}, {42, 44}, 5));
            d = P::Union(d, P::Segment(p, {42, 44}, {100, 44}, 4));
            return P::Union(d, P::Union(P::Circle(p, {50, 26}, 10), P::Circle(p, {94, 26}, 10)));
        },
        kWhite);
}

float TrophyShape(glm::vec2 p) {
    // p.y - 88 is negative below y 88, which keeps the lower half of the disc as the bowl under
    // its straight rim. The disc ends at y 54 and the stem rises to 58, so they overlap.
    const float bowl = P::Union(P::Box(p, {64, 100}, {34, 12}), P::Intersect(P::Circle(p, {64, 88}, 34), p.y - 88));
    const float handles = P::Union(std::abs(P::Circle(p, {30, 92}, 14)) - 5, std::abs(P::Circle(p, {98, 92}, 14)) - 5);
    const float stand = P::Union(P::Box(p, {64, 44}, {7, 14}), P::Box(p, {64, 22}, {26, 8}, 3));
    return P::Union(P::Union(bowl, handles), stand);
}

// A standing person: head and shoulders over a body.
void PaintPerson(P& paint) {
    paint.Fill(
        [](glm::vec2 p) {
            return P::Union(P::Circle(p, {64, 92}, 22), P::Box(p, {64, 36}, {38, 28}, 16));
        },
        kWhite);
}

// Cross hairs: a ring with four ticks and a dot.
void PaintTarget(P& paint) {
    paint.Fill(
        [](glm::vec2 p) {
            // The ring covers radius 33 to 47. The ticks cross it and stop short of the dot in the
            // middle.
            float d = std::abs(P::Circle(p, kCenter, 40)) - 7;
            d = P::Union(d, P::Segment(p, {64, 4}, {64, 36}, 6));
            d = P::Union(d, P::Segment(p, {64, 92}, {64, 124}, 6));
            d = P::Union(d, P::Segment(p, {4, 64}, {36, 64}, 6));
            d = P::Union(d, P::Segment(p, {92, 64}, {124, 64}, 6));
            return P::Union(d, P::Circle(p, kCenter, 9));
        },
        kWhite);
}

// An open doorway: a frame with an arched top.
void PaintDoor(P& paint) {
    paint.Fill(
        [](glm::vec2 p) {
            const float outer = P::Union(P::Box(p, {64, 50}, {36, 42}), P::Circle(p, {64, 88}, 36));
            // The opening starts at y 4, below the frame's bottom at 8, so the doorway is open at
            // the floor. The frame is 12 pixels wide at the sides and 16 at the top of the arch.
            const float inner = P::Union(P::Box(p, {64, 44}, {24, 40}), P::Circle(p, {64, 84}, 24));
            return P::Subtract(outer, inner);
        },
        kWhite);
}

// Painted from back to front: the lid, up to y 92, hides the lower part of the two loops, which
// start at y 84. The upright ribbon comes last and crosses both lid and box.
void PaintGift(P& paint) {
    const glm::vec4 red(0.9f, 0.25f, 0.35f, 1.f), ribbon(1.f, 0.86f, 0.3f, 1.f);
    paint.Fill([](glm::vec2 p) { return std::abs(P::Circle(p, {48, 100}, 12)) - 4; }, ribbon);
    paint.Fill([](glm::vec2 p) { return std::abs(P::Circle(p, {80, 100}, 12)) - 4; }, ribbon);
    paint.Fill([](glm::vec2 p) { return P::Union(P::Box(p, {64, 44}, {44, 32}, 4), P::Box(p, {64, 82}, {50, 10}, 3)); },
               red);
    paint.Fill([](glm::vec2 p) { return P::Box(p, {64, 54}, {8, 38}); }, ribbon);
}

struct BuiltIn {
    const char* name;
    // A plain function pointer, so a lambda in the table can't capture anything.
    void (*paint)(P&);
    // One margin for all four sides. The panel's 32 covers its corners: the box begins 1 pixel
    // inside the cell and has radius 28, so the curve ends 29 pixels in.
    float border;
};

// The position here decides both the atlas cell and the sprite index, so inserting or moving a row
// renumbers the sprites after it. Names must differ: a repeated one would replace the earlier
// sprite instead of taking its own index.
const BuiltIn kBuiltIns[] = {
    {"coin", PaintCoin, 0},
    {"diamond", PaintDiamond, 0},
    {"life", PaintLife, 0},
    {"star", [](P& p) { p.Fill(StarShape, {1.f, 0.85f, 0.2f, 1.f}); }, 0},
    {"lock", PaintLock, 0},
    {"arrow_left", [](P& p) { p.Fill([](glm::vec2 q) { return ArrowRight({128 - q.x, q.y}); }, kWhite); }, 0},
    {"arrow_right", [](P& p) { p.Fill(ArrowRight, kWhite); }, 0},
    {"arrow_up", [](P& p) { p.Fill([](glm::vec2 q) { return ArrowRight({q.y, q.x}); }, kWhite); }, 0},
    {"arrow_down", [](P& p) { p.Fill([](glm::vec2 q) { return ArrowRight({128 - q.y, q.x}); }, kWhite); }, 0},
    {"check",
     [](P& p) {
         p.Fill([](glm::vec2 q) { return P::Union(P::Segment(q, {26, 66}, {52, 40}, 10), P::Segment(q, {52, 40}, {102, 92}, 10)); },
                kWhite);
     },
     0},
    {"cross",
     [](P& p) {
         p.Fill([](glm::vec2 q) { return P::Union(P::Segment(q, {32, 32}, {96, 96}, 10), P::Segment(q, {32, 96}, {96, 32}, 10)); },
                kWhite);
     },
     0},
    {"gear", PaintGear, 0},
    {"play",
     [](P& p) {
         static const std::vector<glm::vec2> tri = {{40, 26}, {40, 102}, {104, 64}};
         // Subtracting 4 grows the triangle by 4 pixels on each side and rounds its corners.
         p.Fill([](glm::vec2 q) { return P::Polygon(q, tri) - 4; }, kWhite);
     },
     0},
    {"home", PaintHome, 0},
    {"cart", PaintCart, 0},
    {"trophy", [](P& p) { p.Fill(TrophyShape, kGold); }, 0},
    // White silhouettes, for icons whose colour is set by their tint.
    {"star_plain", [](P& p) { p.Fill(StarShape, kWhite); }, 0},
    {"trophy_plain", [](P& p) { p.Fill(TrophyShape, kWhite); }, 0},
    {"person", PaintPerson, 0},
    {"target", PaintTarget, 0},
    {"door", PaintDoor, 0},
    {"gift", PaintGift, 0},
    {"circle", [](P& p) { p.Fill([](glm::vec2 q) { return P::Circle(q, kCenter, 62); }, kWhite); }, 0},
    {"panel", [](P& p) { p.Fill([](glm::vec2 q) { return P::Box(q, kCenter, {63, 63}, 28); }, kWhite); }, 32},
    {"joystick_base",
     [](P& p) {
         // The faint disc goes first so that the opaque rim, radius 54 to 62, covers its edge.
         p.Fill([](glm::vec2 q) { return P::Circle(q, kCenter, 58); }, {1.f, 1.f, 1.f, 0.25f});
         p.Fill([](glm::vec2 q) { return std::abs(P::Circle(q, kCenter, 58)) - 4; }, kWhite);
     },
     0},
    {"joystick_knob", [](P& p) { p.Fill([](glm::vec2 q) { return P::Circle(q, kCenter, 60); }, kWhite); }, 0},
};

// The built-in sprites point to the atlas member of this same object, so a Registry must not be
// copied or moved once built.
struct Registry {
    Texture atlas;
    // Get hands out pointers to these elements. Adding at the end of a deque leaves them in place,
    // whereas a growing vector would move them.
    std::deque<Sprite> sprites;  // stable addresses
    // Aliases are entries here too, so there may be more names than sprites.
    std::unordered_map<std::string, int> byName;

    Registry() {
        constexpr int count = static_cast<int>(std::size(kBuiltIns));
        // Rounds up to whole rows: the 26 sprites need (26 + 7) / 8 = 4, which makes the atlas
        // 1024 by 512.
        constexpr int rows = (count + kColumns - 1) / kColumns;
        atlas.name = "sprites";
        atlas.width = kColumns * kCell;
        atlas.height = rows * kCell;
        // Name and size must be set by now, since PaintCells looks for the baked copy by name and
        // compares its length with the texture's.
        SpritePainter::PaintCells(atlas, count, kColumns, kCell, [](SpritePainter& painter, int i) { kBuiltIns[i].paint(painter); });
        for (int i = 0; i < count; ++i) {
            const glm::ivec2 cell((i % kColumns) * kCell, (i / kColumns) * kCell);
            Sprite s;
            s.name = kBuiltIns[i].name;
            s.texture = &atlas;
            // Sprite 3 sits in the cell at (384, 0), so its u runs from 0.375 to 0.5 and its v
            // from 0 to 0.25.
            s.uvMin = glm::vec2(cell) / glm::vec2(atlas.width, atlas.height);
            s.uvMax = glm::vec2(cell + glm::ivec2(kCell)) / glm::vec2(atlas.width, atlas.height);
            s.size = glm::vec2(kCell);
            s.border = glm::vec4(kBuiltIns[i].border);
            // Calls the member directly, because Sprites::Add would enter registry() again while
            // its static object is still under construction.
            Add(s);
        }
    }

    int Add(const Sprite& sprite) {
        if (auto it = byName.find(sprite.name); it != byName.end()) {
            // Assigning into the old element keeps its address, so pointers handed out earlier
            // show the new sprite.
            sprites[static_cast<size_t>(it->second)] = sprite;
            return it->second;
        }
        sprites.push_back(sprite);
        const int index = static_cast<int>(sprites.size()) - 1;
        byName.emplace(sprite.name, index);
        return index;
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

const Sprite* Sprites::Get(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Warning("Sprites > Get > no sprite named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return &registry().sprites[static_cast<size_t>(index)];
}

const Sprite* Sprites::Get(int index) {
    // The negative case must be caught before the cast to size_t, which would turn it into a huge
    // index.
    if (index < 0 || index >= count()) {
        Log::Warning("Sprites > Get > no sprite at index " + std::to_string(index));
        return nullptr;
    }
    return &registry().sprites[static_cast<size_t>(index)];
}

int Sprites::IndexOf(std::string_view name) {
    const auto& map = registry().byName;
    // Uses find because operator[] would add an entry for an unknown name, pointing to sprite 0.
    auto it = map.find(std::string(name));
    return it == map.end() ? -1 : it->second;
}

// Counts sprites, not names, so aliases don't raise it.
int Sprites::count() { return static_cast<int>(registry().sprites.size()); }
const Texture& Sprites::atlas() { return registry().atlas; }
int Sprites::Add(const Sprite& sprite) { return registry().Add(sprite); }

bool Sprites::AddAlias(std::string alias, std::string_view existing) {
    const int index = IndexOf(existing);
    if (index < 0) {
        Log::Warning("Sprites > AddAlias > no sprite named \"" + std::string(existing) + "\"");
        return false;
    }
    // Stores the index itself, so an alias of an alias works without following a chain. A name
    // already in the map is pointed to the new sprite.
    registry().byName[std::move(alias)] = index;
    return true;
}

}  // namespace engine

#pragma once
// The inline markup of interface texts, parsed into runs of one style:
//   <sprite name=coin>, <sprite name="coin">, <sprite index=3>, <sprite=3>
//       (optionally tint=1: drawn in the text colour instead of its own)
//   <color=#RRGGBB> / <color=#RRGGBBAA> / <color=red> ... </color>
//   <size=40> (pixels) / <size=150%> (of the text's size) ... </size>
//   <b> ... </b>, <br> (a line break)
// Colour and size tags nest: a closing tag returns to the enclosing value.
// Anything else that looks like a tag (an unknown name, a bad value, a
// closing tag with nothing open, a '<' without '>') is kept as literal text.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RichText {
public:
    struct Size {
        enum class Unit { Inherit, Pixels, Percent };
        Unit unit = Unit::Inherit;
        float value = 0.f;
        // The size in pixels for a text whose own size is `base`.
        float Resolve(float base) const {
            return unit == Unit::Pixels ? value : (unit == Unit::Percent ? base * value / 100.f : base);
        }
        bool operator==(const Size&) const = default;
    };

    struct Run {
        enum class Kind { Text, Sprite };
        Kind kind = Kind::Text;
        std::string text;            // Text: the literal characters
        std::string spriteName;      // Sprite by name, or
        int spriteIndex = -1;        // by index when spriteName is empty
        bool tint = false;           // Sprite: use the text colour
        std::optional<glm::vec4> color;  // none: the text's own colour
        Size size;
        bool bold = false;
        bool operator==(const Run&) const = default;
    };

    static std::vector<Run> Parse(std::string_view markup);
    // The whole text as one literal run.
    static std::vector<Run> Plain(std::string_view text);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; none when malformed.
    static std::optional<glm::vec4> ParseColor(std::string_view value);
};

}  // namespace engine

/*
 * Turns interface markup into styled runs in one left-to-right scan. RichText::Parse looks for tag
 * candidates, passes the text before each one to Parser::AddText, and lets ApplyTag either change
 * the style or refuse the tag. Parser keeps the style in force as a stack of colours, a stack of
 * sizes and a bold counter, and Styled copies it into new runs. The helpers that read values
 * return nothing on malformed input; the refusal travels up to Parse, which then leaves the tag in
 * the literal text.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace engine {

namespace {

// The cast to unsigned char is required: tolower is undefined for negative values, which plain
// char can give for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Spaces outside the quotes are dropped, those inside are kept. The size test stops a single quote
// character from counting as both its own opening and closing quote.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // strtof needs a terminated string; sizes are short.
    const std::string text(s);
    // The end pointer must reach the end of the text, so "12abc" is refused rather than read as
    // 12. Writing the range test as !(v >= 0) also refuses NaN, which fails every comparison, and
    // the upper limit refuses infinity.
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !(v >= 0.f) || v > 10000.f) return std::nullopt;
    return v;
}

// Accepts the number only when from_chars consumes the whole text, so "3x" and an empty string
// fail, and a value too large for int is reported through ec.
std::optional<int> ParseIndex(std::string_view s) {
    int v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size() || v < 0) return std::nullopt;
    return v;
}

// "150%" gives Percent 150, while "40px" and "40" both give Pixels 40. A bare "%" leaves an empty
// number and is refused, as is "40 px", because the space before the unit remains.
std::optional<RichText::Size> ParseSize(std::string_view value) {
    value = Unquote(value);
    RichText::Size size;
    if (!value.empty() && value.back() == '%') {
        size.unit = RichText::Size::Unit::Percent;
        value.remove_suffix(1);
    } else {
        size.unit = RichText::Size::Unit::Pixels;
        if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") value.remove_suffix(2);
    }
    const auto number = ParseNumber(value);
    if (!number) return std::nullopt;
    size.value = *number;
    return size;
}

// Splits "name=a index=3" (or "=3" right after the tag name) into key/value pairs.
std::optional<std::vector<std::pair<std::string, std::string>>> ParseAttributes(std::string_view s) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) break;
        const size_t keyStart = i;
        while (i < s.size() && s[i] != '=' && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::string key = Lower(s.substr(keyStart, i - keyStart));
        // The '=' must touch the key. In "name =a" the key ends at the space, so the whole
        // attribute list is refused.
        if (i >= s.size() || s[i] != '=') return std::nullopt;
        ++i;
        size_t valueStart = i;
        // A quoted value may contain spaces: name="gold coin" index=3 gives the pairs (name, gold
        // coin) and (index, 3). Without quotes the value ends at the first space.
        if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
            const char quote = s[i];
            const size_t close = s.find(quote, i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            valueStart = i + 1;
            out.emplace_back(std::move(key), std::string(s.substr(valueStart, close - valueStart)));
            i = close + 1;
        } else {
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            out.emplace_back(std::move(key), std::string(s.substr(valueStart, i - valueStart)));
        }
    }
    return out;
}

// The last element of each stack is the value in force, and an empty stack means the text's own.
// Each kind of tag has its own state, so tags of different kinds may close in any order, as in
// <b><color=red>x</b>y</color>.
struct Parser {
    std::vector<RichText::Run> runs;
    std::vector<glm::vec4> colors;
    std::vector<RichText::Size> sizes;
    int bold = 0;

    RichText::Run Styled(RichText::Run::Kind kind) const {
        RichText::Run run;
        run.kind = kind;
        if (!colors.empty()) run.color = colors.back();
        if (!sizes.empty()) run.size = sizes.back();
        run.bold = bold > 0;
        return run;
    }

    // Text with the same style as a preceding text run is appended to it, so a refused tag does
    // not split the text: "a<x>b" ends up as one run. A sprite in between prevents the merge.
    void AddText(std::string_view text) {
        if (text.empty()) return;
        RichText::Run run = Styled(RichText::Run::Kind::Text);
        if (!runs.empty() && runs.back().kind == RichText::Run::Kind::Text && runs.back().color == run.color &&
            runs.back().size == run.size && runs.back().bold == run.bold) {
            runs.back().text.append(text);
            return;
        }
        run.text = std::string(text);
        runs.push_back(std::move(run));
    }

    // True when the tag was understood and applied; nothing changes otherwise.
    bool ApplyTag(std::string_view body) {
        body = Trim(body);
        if (body.empty()) return false;
        if (body.front() == '/') {
            const std::string name = Lower(Trim(body.substr(1)));
            // The comma expression pops first and then returns true. With nothing open the tests
            // fail and the closing tag is refused.
            if (name == "color" && !colors.empty()) return colors.pop_back(), true;
            if (name == "size" && !sizes.empty()) return sizes.pop_back(), true;
            if (name == "b" && bold > 0) return --bold, true;
            return false;
        }
        // The name ends at '=' or a space, and a value counts only if '=' follows the name
        // directly: "size=40" works, "size = 40" does not.
        size_t nameEnd = 0;
        while (nameEnd < body.size() && body[nameEnd] != '=' && !std::isspace(static_cast<unsigned char>(body[nameEnd])))
            ++nameEnd;
        const std::string name = Lower(body.substr(0, nameEnd));
        const std::string_view rest = body.substr(nameEnd);
        const bool hasValue = !rest.empty() && rest.front() == '=';
        const std::string_view value = hasValue ? rest.substr(1) : std::string_view();
        if (name == "b") {
            if (!Trim(rest).empty()) return false;
            ++bold;
            return true;
        }
        // The break goes through AddText, so "a<br>b" is a single run with a newline inside.
        if (name == "br") {
            if (!Trim(rest).empty()) return false;
            AddText("\n");
            return true;
        }
        if (name == "color") {
            if (!hasValue) return false;
            const auto c = RichText::ParseColor(Unquote(value));
            if (!c) return false;
            colors.push_back(*c);
            return true;
        }
        if (name == "size") {
            if (!hasValue) return false;
            const auto s = ParseSize(value);
            if (!s) return false;
            sizes.push_back(*s);
            return true;
        }
        if (name == "sprite") return ApplySprite(rest);
        return false;
    }

    // The run is built locally and pushed only after every attribute has been accepted, so a
    // refusal leaves no partial sprite behind. It starts with the colour, size and bold in force.
    bool ApplySprite(std::string_view rest) {
        RichText::Run run = Styled(RichText::Run::Kind::Sprite);
        std::string_view attributes = rest;
        if (!rest.empty() && rest.front() == '=') {
            // <sprite=3 ...>: the index right after the name.
            size_t end = 1;
            while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
            const auto index = ParseIndex(Unquote(rest.substr(1, end - 1)));
            if (!index) return false;
            run.spriteIndex = *index;
            attributes = rest.substr(end);
        }
        const auto pairs = ParseAttributes(attributes);
        if (!pairs) return false;
        // Pairs are applied in order and later ones win: <sprite=3 index=5> shows index 5.
        for (const auto& [key, v] : *pairs) {
            if (key == "name") {
                if (v.empty()) return false;
                run.spriteName = v;
            } else if (key == "index") {
                const auto index = ParseIndex(v);
                if (!index) return false;
                run.spriteIndex = *index;
            } else if (key == "tint") {
                run.tint = v == "1" || Lower(v) == "true";
            } else if (key == "color") {
                const auto c = RichText::ParseColor(v);
                if (!c) return false;
                // A colour of its own switches tinting on, since otherwise it would have no use. A
                // tint attribute after it can still switch tinting off.
                run.color = c;
                run.tint = true;
            } else {
                return false;
            }
        }
        // A sprite needs a name or an index; -1 marks an index that was not given.
        if (run.spriteName.empty() && run.spriteIndex < 0) return false;
        runs.push_back(std::move(run));
        return true;
    }
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<glm::vec4> RichText::ParseColor(std::string_view value) {
    value = Trim(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        std::vector<int> d;
        for (char c : hex) {
            const int h = HexDigit(c);
            if (h < 0) return std::nullopt;
            d.push_back(h);
        }
        // Starts opaque white, so alpha stays 1 when the digits give only red, green and blue.
        glm::vec4 c(1.f);
        if (d.size() == 3 || d.size() == 4) {
            // Multiplying by 17 repeats the digit: f is 15 * 17 = 255, and 8 is 136, the same as
            // "88". A fourth digit sets alpha.
            for (size_t i = 0; i < d.size(); ++i) c[static_cast<int>(i)] = static_cast<float>(d[i] * 17) / 255.f;
        } else if (d.size() == 6 || d.size() == 8) {
            // Two digits make one channel: "80" is 8 * 16 + 0 = 128, or about 0.502.
            for (size_t i = 0; i < d.size() / 2; ++i)
                c[static_cast<int>(i)] = static_cast<float>(d[i * 2] * 16 + d[i * 2 + 1]) / 255.f;
        } else {
            return std::nullopt;
        }
        return c;
    }
    static const std::pair<const char*, glm::vec4> kNamed[] = {
        {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},     {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    const std::string name = Lower(value);
    for (const auto& [n, c] : kNamed)
        if (name == n) return c;
    return std::nullopt;
}

// Everything from literalStart up to i is text not yet handed over. In "hi <b>you</b>", "hi " is
// added plain, the tag raises the bold count, "you" is added bold, and the closing tag lowers the
// count again. Tags left open apply to the end.
std::vector<RichText::Run> RichText::Parse(std::string_view markup) {
    Parser p;
    size_t literalStart = 0, i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = markup.find('>', i + 1);
        const size_t nextOpen = markup.find('<', i + 1);
        // With no '>' ahead, or another '<' before it, this '<' is ordinary text. Only i moves on,
        // so in "a < b <b>c" the first '<' stays in the literal and the second opens a tag.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            ++i;
            continue;
        }
        // The text before a tag keeps the style in force before it; a tag
        // that is not understood changes nothing and stays in the literal.
        p.AddText(markup.substr(literalStart, i - literalStart));
        // If the tag is refused, the literal now begins at its '<', so its characters are added
        // later with the following text.
        literalStart = i;
        if (p.ApplyTag(markup.substr(i + 1, close - i - 1)))
            literalStart = i = close + 1;
        else
            ++i;
    }
    p.AddText(markup.substr(literalStart));
    // The explicit move is needed because runs is a member of a local object, which a return
    // statement would otherwise copy.
    return std::move(p.runs);
}

// Empty text gives no runs at all, not one empty run.
std::vector<RichText::Run> RichText::Plain(std::string_view text) {
    std::vector<Run> runs;
    if (!text.empty()) {
        Run run;
        run.text = std::string(text);
        runs.push_back(std::move(run));
    }
    return runs;
}

}  // namespace engine

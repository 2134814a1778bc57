// The markup parser over a table of inputs, written back in a compact form.
#include <gtest/gtest.h>

#include <cmath>
#include <fmt/format.h>

#include "engine/ui/RichText.h"

namespace {

using engine::RichText;

// Turns the parser's runs into short strings, so that a whole parse can be compared with one line
// of a table. Describe walks the runs in order and calls Hex for those with a colour. Attributes a
// run does not carry are left out, so an unexpected style shows up as extra text in the
// comparison.
std::string Hex(glm::vec4 c) {
    std::string out;
    // Rounding matters: 80 hex is 128 / 255, and multiplying back by 255 may land just under 128,
    // which truncation would print as 7F.
    for (int i = 0; i < 4; ++i) out += fmt::format("{:02X}", static_cast<int>(std::lround(c[i] * 255.f)));
    return out;
}

// "text" c=RRGGBBAA s=40px b, <name> / <#index> tint, joined by " + ".
std::string Describe(const std::vector<RichText::Run>& runs) {
    std::string out;
    for (const RichText::Run& r : runs) {
        if (!out.empty()) out += " + ";
        if (r.kind == RichText::Run::Kind::Sprite)
            out += r.spriteName.empty() ? fmt::format("<#{}>", r.spriteIndex) : "<" + r.spriteName + ">";
        else
            out += "\"" + r.text + "\"";
        if (r.tint) out += " tint";
        // The colour is optional, and its absence differs from white: an uncoloured run prints
        // nothing here, while <color=#FFF> prints c=FFFFFFFF.
        if (r.color) out += " c=" + Hex(*r.color);
        if (r.size.unit == RichText::Size::Unit::Pixels) out += fmt::format(" s={}px", r.size.value);
        if (r.size.unit == RichText::Size::Unit::Percent) out += fmt::format(" s={}%", r.size.value);
        if (r.bold) out += " b";
    }
    return out;
}

TEST(RichTextTest, ParsesMarkupIntoStyledRuns) {
    struct Case {
        const char* markup;
        const char* runs;
    };
    // Nested colours behave as a stack: after the inner </color>, "d" returns to FF000080. A tag
    // left open lasts to the end of the text. An expected "" means no runs at all, since an empty
    // text run would print as a pair of quotes. A rejected opening tag opens nothing, so its
    // closing tag stays literal too, and both join the text around them in a single run.
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"", ""},
        {"<sprite name=gold> 25", "<gold> + \" 25\""},
        {"<sprite index=0> 10+", "<#0> + \" 10+\""},
        {"<sprite=2>x", "<#2> + \"x\""},
        {"<sprite name=\"coin\" tint=1>", "<coin> tint"},
        {"<color=#00FF00><size=35>11</size></color>", "\"11\" c=00FF00FF s=35px"},
        {"10 > <color=#00FF00><size=35>11</size></color>", "\"10 > \" + \"11\" c=00FF00FF s=35px"},
        {"a<color=#FF000080>b<color=#0000ff>c</color>d</color>e",
         "\"a\" + \"b\" c=FF000080 + \"c\" c=0000FFFF + \"d\" c=FF000080 + \"e\""},
        {"<color=#FFF>x<color=red>y", "\"x\" c=FFFFFFFF + \"y\" c=FF0000FF"},
        {"<size=150%>big</size><size=20px>small", "\"big\" s=150% + \"small\" s=20px"},
        {"<color=#FFFF00><sprite name=star></color>", "<star> c=FFFF00FF"},
        {"<b>bold</b> not", "\"bold\" b + \" not\""},
        {"<B>x", "\"x\" b"},
        {"line<br>two", "\"line\ntwo\""},
        // Not understood: kept as literal text.
        {"a < b", "\"a < b\""},
        {"1 <2 <b>3", "\"1 <2 \" + \"3\" b"},
        {"<color=#GG0000>x</color>", "\"<color=#GG0000>x</color>\""},
        {"<color=#12345>x", "\"<color=#12345>x\""},
        {"<unknown>x</unknown>", "\"<unknown>x</unknown>\""},
        {"<size=abc>y</size>", "\"<size=abc>y</size>\""},
        {"<sprite name=>", "\"<sprite name=>\""},
        {"<sprite>", "\"<sprite>\""},
        {"<sprite index=-1>", "\"<sprite index=-1>\""},
        {"<sprite name=coin size=3>", "\"<sprite name=coin size=3>\""},
        {"</b>x", "\"</b>x\""},
        {"x</color>", "\"x</color>\""},
        {"<color=#FF0000", "\"<color=#FF0000\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.markup)), c.runs) << "markup: " << c.markup;
}

TEST(RichTextTest, PlainTextKeepsTagsAsCharacters) {
    // One run without a "b" mark shows that the tags were neither removed nor applied.
    EXPECT_EQ(Describe(RichText::Plain("<b>x</b>")), "\"<b>x</b>\"");
}

}  // namespace

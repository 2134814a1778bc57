/*
 * Declares a few records through SHADOWSHOT_RECORD and checks how they are written to JSON and
 * read back. Reading starts from a record's defaults, overwrites the members it finds, and gives
 * nothing, with a reason naming the path, when a value doesn't fit. Writing has two routes, ToJson
 * straight from the values and TreeText through a tree of JSON values, and much of the file holds
 * the two to the same bytes. Fixed texts pin the format itself, and random floats from fixed seeds
 * cover what hand-picked cases would miss.
 */
#include "engine/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace records {

// The numbers leave a gap, so writing Sniper as 2 shows that the enumerator's value is stored and
// not its position.
enum class Kind : std::int32_t { Guard = 0, Sniper = 2 };

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};
SHADOWSHOT_RECORD(Point, x, y)

struct Stage {
    // Several defaults here are neither zero nor empty, so a test can tell a member that kept its
    // default from one that was merely cleared.
    std::string name = "room";
    std::int32_t enemies = 3;
    std::int64_t seed = 0;
    double weight = 1.0;
    bool locked = true;
    Kind kind = Kind::Guard;
    // Differs from Point's own zeros, so a partly given spawn shows whose default fills the gap:
    // the one set here wins.
    Point spawn{1, 1};
    std::vector<Point> path;
    std::vector<std::int32_t> ids{7};
    std::optional<std::int32_t> bonus;
    std::optional<Point> exit;
    std::array<float, 3> color{1, 1, 1};
    bool operator==(const Stage&) const = default;
};
SHADOWSHOT_RECORD(Stage, name, enemies, seed, weight, locked, kind, spawn, path, ids, bonus, exit, color)

struct Note {
    std::string text;
    double value = 0;
    std::uint64_t count = 0;
    // Free-form JSON inside a record. The ordered kind keeps its keys as inserted, so {"b", "a"}
    // isn't sorted on output.
    nlohmann::ordered_json extra;
};
SHADOWSHOT_RECORD(Note, text, value, count, extra)

struct Nothing {};
// A record without members must still work, and is compared with the tree's text further down.
SHADOWSHOT_RECORD(Nothing)

}  // namespace records

namespace {

using engine::FromJson;
using engine::ToJson;
using records::Kind;
using records::Note;
using records::Nothing;
using records::Point;
using records::Stage;

// Apart from bonus, each member differs from Stage's default, so one that was dropped in writing
// or skipped in reading would show up as a difference.
Stage FilledStage() {
    Stage s;
    s.name = "say \"hi\"";
    s.enemies = -7;
    s.seed = 9007199254740993;  // 2^53 + 1: not representable as a double
    s.weight = 0.25;
    s.locked = false;
    s.kind = Kind::Sniper;
    s.spawn = {0.1f, -2.5f};
    s.path = {{1, 2}};
    // The default holds one id, so reading an empty array has to replace the list; adding to it
    // would leave the 7 behind.
    s.ids = {};
    s.bonus = std::nullopt;
    s.exit = Point{3, 0};
    s.color = {0.5f, 1, 1};
    return s;
}

TEST(JsonRecordTest, WritesOneCompactObjectWithMembersInDeclarationOrder) {
    const std::string expected =
        R"({"name":"say \"hi\"","enemies":-7,"seed":9007199254740993,"weight":0.25,"locked":false,"kind":2,)"
        R"("spawn":{"x":0.1,"y":-2.5},"path":[{"x":1.0,"y":2.0}],"ids":[],"bonus":null,"exit":{"x":3.0,"y":0.0},)"
        R"("color":[0.5,1.0,1.0]})";
    EXPECT_EQ(ToJson(FilledStage()), expected);
    EXPECT_EQ(FromJson<Stage>(expected), FilledStage());

    Stage withBonus = FilledStage();
    // Zero is a value and not an absence: it must come back as an optional holding 0, unlike the
    // null written for an empty one.
    withBonus.bonus = 0;
    EXPECT_EQ(FromJson<Stage>(ToJson(withBonus)), withBonus);
}

TEST(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    auto read = FromJson<Stage>(
        R"({"unknown":{"deep":[1,{"x":"y"}]},"enemies":9,"spawn":{"y":4,"z":5},"exit":{"x":2},"later":null})");
    ASSERT_TRUE(read);
    Stage expected;
    expected.enemies = 9;
    expected.spawn.y = 4;  // spawn.x keeps the record's default of 1
    // The optional starts out empty, so there is no Stage default for its inside, and the missing
    // y comes from Point itself as 0.
    expected.exit = Point{2, 0};
    EXPECT_EQ(*read, expected);

    EXPECT_EQ(FromJson<Stage>("{}"), Stage{});
    // Whole numbers written with a fraction part are those numbers.
    auto whole = FromJson<Stage>(R"({"enemies":7.0,"seed":-2e3,"kind":2.0,"ids":[1.0,-0.0]})");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->enemies, 7);
    EXPECT_EQ(whole->seed, -2000);
    EXPECT_EQ(whole->kind, Kind::Sniper);
    EXPECT_EQ(whole->ids, (std::vector<std::int32_t>{1, 0}));
    auto nulls = FromJson<Stage>(R"({"name":null,"bonus":null,"weight":null})");
    ASSERT_TRUE(nulls);
    // An explicit null is not the same as a missing member: the name becomes empty instead of
    // keeping "room".
    EXPECT_EQ(nulls->name, "");
    EXPECT_EQ(nulls->bonus, std::nullopt);
    // Reading null as NaN is the counterpart of writing, where numbers that are not finite come
    // out as null.
    EXPECT_TRUE(std::isnan(nulls->weight));
}

TEST(JsonRecordTest, TextOfTheWrongShapeReadsAsNothing) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Range limits are tried in both spellings, since JSON parsing keeps 2147483648 and
    // 2147483648.0 as different kinds of number, and both are one past the largest 32-bit value.
    // The seed 18446744073709551615 fits an unsigned 64-bit number but not the signed member, and
    // 1e39 is beyond the largest float. Null is refused for a plain record and for an integer in a
    // list, although strings, doubles and optionals take it.
    const Case cases[] = {
        {"", "not JSON"},
        {"not json", "not JSON"},
        {R"({"name":)", "not JSON"},
        {R"({"name":"a"} trailing)", "not JSON"},
        {"[]", "wrong type or shape"},
        {"42", "wrong type or shape"},
        {"null", "wrong type or shape"},
        {R"("text")", "wrong type or shape"},
        {R"({"enemies":"3"})", "'enemies'"},
        {R"({"enemies":1.5})", "'enemies'"},
        {R"({"enemies":2147483648.0})", "'enemies'"},
        {R"({"enemies":-2.147483649e9})", "'enemies'"},
        {R"({"enemies":2147483648})", "'enemies'"},
        {R"({"enemies":-2147483649})", "'enemies'"},
        {R"({"seed":18446744073709551615})", "'seed'"},
        {R"({"locked":1})", "'locked'"},
        {R"({"name":5})", "'name'"},
        {R"({"kind":"Sniper"})", "'kind'"},
        {R"({"spawn":[1,2]})", "'spawn'"},
        {R"({"spawn":null})", "'spawn'"},
        {R"({"spawn":{"x":1e39}})", "'spawn.x'"},
        {R"({"path":[{"x":1},{"x":"far"}]})", "'path[1].x'"},
        {R"({"ids":{"0":1}})", "'ids'"},
        {R"({"ids":[1,null]})", "'ids[1]'"},
        {R"({"color":[1,2]})", "'color'"},
        {R"({"exit":{"y":true}})", "'exit.y'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(FromJson<Stage>(c.text, &error), std::nullopt) << c.text;
        // The quotes are part of what is searched for, so 'spawn' isn't satisfied by an error
        // about 'spawn.x', and the reported path has to end at the right member.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(JsonRecordTest, ListsOfRecordsAreJsonArrays) {
    // Three cases side by side: an empty slot, a filled record and one left at its defaults. The
    // empty slot must stay apart from the default one, as null against a full object.
    std::vector<std::optional<Stage>> levels = {std::nullopt, FilledStage(), Stage{}};
    std::string text = ToJson(levels);
    EXPECT_TRUE(text.starts_with(R"([null,{"name":"say \"hi\"")")) << text;
    EXPECT_EQ(FromJson<std::vector<std::optional<Stage>>>(text), levels);

    auto partial = FromJson<std::vector<Stage>>(R"([{"enemies":1},{}])");
    ASSERT_TRUE(partial);
    ASSERT_EQ(partial->size(), 2u);
    EXPECT_EQ((*partial)[0].enemies, 1);
    EXPECT_EQ((*partial)[0].name, "room");
    // Each list element starts from Stage's own defaults, so an empty object equals a fresh Stage
    // and nothing carries over from the element before it.
    EXPECT_EQ((*partial)[1], Stage{});

    std::string error;
    EXPECT_EQ(FromJson<std::vector<Stage>>(R"([{},{"locked":"no"}])", &error), std::nullopt);
    // With a list at the top, the path begins with the index, counted from 0.
    EXPECT_NE(error.find("'[1].locked'"), std::string::npos) << error;
    EXPECT_EQ(FromJson<std::vector<Stage>>("{}"), std::nullopt);

    // Records sit inside larger documents through the value functions.
    engine::json::Json document = {{"format", 1}, {"levels", engine::json::ToValue(levels)}};
    std::vector<std::optional<Stage>> back;
    // FromValue fills the variable it is given and reports success by its result, so a part of a
    // larger document can be read without printing and parsing it again.
    ASSERT_TRUE(engine::json::FromValue(document["levels"], back));
    EXPECT_EQ(back, levels);
}

TEST(JsonRecordTest, FloatsAreWrittenShortAndReadBackBitForBit) {
    struct Case {
        float value;
        const char* text;
    };
    // The text is the shortest that still reads back as the same float: a third needs eight
    // digits, while 0.1f needs just one. Whole numbers keep ".0", and the sign of negative zero
    // survives. Infinity has no JSON number and becomes null.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.f / 3.f, "0.33333334"},
        {16777216.f, "16777216.0"},
        {-0.f, "-0.0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToJson(Point{c.value, 0}), std::string(R"({"x":)") + c.text + R"(,"y":0.0})");
    }

    // The fixed seed makes a failure repeatable. Taking 32 random bits as a float spreads the
    // values over all exponents, the very small ones included, where an ordinary random range
    // would hardly reach them.
    std::mt19937 random(12345);
    for (int i = 0; i < 50000; ++i) {
        float x = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        float y = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Values that are not finite are written as null and so can't come back with the same
        // bits.
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        auto back = FromJson<Point>(ToJson(Point{x, y}));
        ASSERT_TRUE(back) << ToJson(Point{x, y});
        // Bits are compared because == would accept 0.0 for -0.0.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->x), std::bit_cast<std::uint32_t>(x)) << ToJson(Point{x, y});
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back->y), std::bit_cast<std::uint32_t>(y)) << ToJson(Point{x, y});
    }
}

}  // namespace

// ToJson prints straight from the values; the bytes are those the library's
// printer makes of the value's tree.
template <class T>
std::string TreeText(const T& value) {
    // Takes the long way round, building the whole tree and then printing it, which gives the
    // reference for ToJson's direct output.
    return engine::json::detail::Dump(engine::json::ToValue(value));
}

TEST(JsonRecordTest, PrintedTextIsTheTreePrintersText) {
    const double inf = std::numeric_limits<double>::infinity();
    // Chosen for the places where two printers could part ways: escapes and control characters,
    // UTF-8 both whole and broken off, signed zero, the switch to exponents, numbers that are not
    // finite, and nested free-form JSON.
    const std::vector<Note> notes{
        {"plain", 0.0, 0, nullptr},
        {"quote \" backslash \\ tab \t newline \n bell \x07 delete \x7f", -0.0, 1, {{"b", 1}, {"a", {1.5, "x"}}}},
        {"caf\xc3\xa9 \xe2\x82\xac", 1e-7, std::numeric_limits<std::uint64_t>::max(), nlohmann::ordered_json::array()},
        {"broken \xc3 \xff\xfe end \xe2\x82", 1e21, 18446744073709551615ull, "text"},
        {"", inf, 7, nlohmann::ordered_json::object()},
        {"nan", std::nan(""), 7, 0.1},
        {"small", 5e-324, 7, -3},
        {"big", 1.7976931348623157e308, 7, true},
        {"digits", 123456789012345.6, 7, nullptr},
        {"more", 0.0001, 7, nullptr},
    };
    for (const Note& note : notes) EXPECT_EQ(ToJson(note), TreeText(note)) << note.text;
    // The list is compared as a whole too, which covers the brackets and commas between records.
    EXPECT_EQ(ToJson(notes), TreeText(notes));
    EXPECT_EQ(ToJson(Nothing{}), TreeText(Nothing{}));
    EXPECT_EQ(ToJson(FilledStage()), TreeText(FilledStage()));
    EXPECT_EQ(ToJson(Stage{}), TreeText(Stage{}));
    EXPECT_EQ(ToJson(std::vector<Stage>{}), TreeText(std::vector<Stage>{}));

    // Floats of every magnitude, denormals, infinities and NaN patterns included.
    std::mt19937 rng(7);
    // Nothing is filtered out here, unlike in the reading test: only the two texts are compared,
    // so NaN and infinity can take part.
    std::vector<Point> points;
    for (int i = 0; i < 200000; ++i) points.push_back({std::bit_cast<float>(static_cast<std::uint32_t>(rng())),
                                                       std::bit_cast<float>(static_cast<std::uint32_t>(rng()))});
    points.push_back({std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()});
    points.push_back({-0.f, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(ToJson(points), TreeText(points));
}

namespace records {

// Has one member for each number type that is printed in its own way, with a string last.
struct Mixed {
    std::int64_t whole = 0;
    std::uint64_t count = 0;
    double number = 0;
    float single = 0;
    std::string text;
};
SHADOWSHOT_RECORD(Mixed, whole, count, number, single, text)

}  // namespace records

TEST(JsonRecordTest, TrickyNumbersAndTextsPrintAsPinned) {
    using records::Mixed;
    struct Case {
        Mixed value;
        const char* text;
    };
    const Case cases[] = {
        {{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max(), -0.0, -0.f, ""},
         R"({"whole":-9223372036854775808,"count":18446744073709551615,"number":-0.0,"single":-0.0,"text":""})"},
        {{std::numeric_limits<std::int64_t>::max(), 0, 1e21, 1e-45f, "tab\there \"q\" back\\slash"},
         R"({"whole":9223372036854775807,"count":0,"number":1e+21,"single":1e-45,"text":"tab\there \"q\" back\\slash"})"},
        {{-1, 1, 0.1, 0.1f, "caf\xc3\xa9 \xe2\x82\xac"},
         "{\"whole\":-1,\"count\":1,\"number\":0.1,\"single\":0.1,\"text\":\"caf\xc3\xa9 \xe2\x82\xac\"}"},
        {{0, 2, 1e-5, 16777216.f, "bell\x07 nul\x1f"},
         R"({"whole":0,"count":2,"number":1e-05,"single":16777216.0,"text":"bell\u0007 nul\u001f"})"},
        {{0, 3, 123456789012345.6, 3.4028235e38f, "cut \xc3"},
         "{\"whole\":0,\"count\":3,\"number\":123456789012345.6,\"single\":3.4028235e+38,\"text\":\"cut \xef\xbf\xbd\"}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToJson(c.value), c.text);
        // Both checks are needed: the fixed text would reveal a change that struck both printers
        // alike, and this one a difference between them.
        EXPECT_EQ(ToJson(c.value), TreeText(c.value));
    }

    // Appending keeps what the buffer held, also when the text outgrows it.
    std::string buffer = "head,";
    std::vector<Mixed> many(5000, cases[1].value);
    // Gives the entries different floats, 0, 0.37, 0.74 and so on, so that text kept for one
    // number and wrongly used for another would show.
    for (size_t i = 0; i < many.size(); ++i) many[i].single = static_cast<float>(i) * 0.37f;
    engine::AppendJson(buffer, many);
    EXPECT_EQ(buffer, "head," + TreeText(many));
    // The same values go in again after the first copy, so the buffer must end up with the head
    // once and the list twice, with no separator added between them.
    engine::AppendJson(buffer, many);
    EXPECT_EQ(buffer, "head," + TreeText(many) + TreeText(many)) << "float texts kept from the first pass";
}

/*
 * Runs the command-line parser on argument lists built in memory. One test checks the values and
 * defaults of accepted lines, the other that bad lines give no options and an error text naming
 * the culprit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

std::optional<app::Options> Parse(std::vector<std::string> args, std::string& error) {
    // The program name takes argv[0], as in a real launch, so callers pass only the options.
    args.insert(args.begin(), "shadowshot");
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change or go away before the
    // parser returns.
    for (std::string& a : args) argv.push_back(a.data());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, WindowAndScreenshotOptionsAreRead) {
    std::string error;
    auto o = Parse({"--window", "720x1280", "--fullscreen", "--screenshot", "out.png"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->window, glm::ivec2(720, 1280));
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->frames, app::kDefaultScreenshotFrames) << "a screenshot run ends by itself";

    o = Parse({"--screenshot", "a.png", "--frames", "3"}, error);
    ASSERT_TRUE(o) << error;
    // An explicit count wins over the default that a screenshot run otherwise gets.
    EXPECT_EQ(o->frames, 3);
    o = Parse({}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->window, glm::ivec2(540, 960));
    EXPECT_FALSE(o->screenshot);
    EXPECT_FALSE(o->controller) << "the stored choice holds unless a run names one";
    o = Parse({"--controller", "tap"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->controller, "tap");
}

TEST(Options, BadValuesAreRefusedWithAMessageNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // "0x960" stands for a width of zero. Some rows hold options that are refused only in
    // combination, such as a screenshot with --headless, and there the message must name the
    // second one.
    const Case cases[] = {
        {{"--window", "540"}, "--window"},
        {{"--window", "0x960"}, "--window"},
        {{"--window", "540x960x2"}, "--window"},
        {{"--window"}, "--window"},
        {{"--screenshot", "a.png", "--headless"}, "--headless"},
        {{"--count-fragments", "--headless"}, "--headless"},
        {{"--screenshot", "a.png", "--frames", "0"}, "frame"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--data-dir", ""}, "--data-dir"},
        {{"--frames", "-3"}, "--frames"},
        {{"--bogus"}, "--bogus"},
        {{"--demo", "--territory"}, "--territory"},
        {{"--controller", "mouse"}, "--controller"},
        {{"--controller"}, "--controller"},
    };
    for (const Case& c : cases) {
        // A new string for each case keeps an earlier message from satisfying the search below; a
        // refusal that leaves it empty fails.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace

// Runs the shadowshot program itself: headless with no display at all, and
// windowed under a virtual X server to take a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <set>
#include <stb_image.h>
#include <string>
#include <sys/wait.h>

#include "tests/support/TempDir.h"

namespace {

// The exit status of a shell command, or -1 when it did not exit normally.
int ExitCode(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Shadowshot, RunsHeadlessWithNoDisplayAtAll) {
    test::TempDir data;
    const std::string command =
        fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= '{}' --headless --frames 600 --data-dir '{}'",
                    SHADOWSHOT_PATH, data.path().string());
    EXPECT_EQ(ExitCode(command), 0) << command;
}

TEST(Shadowshot, AnEmptyDataFolderIsRefusedLikeAnyBadOption) {
    test::TempDir home;
    // Were it accepted, the run would use this stand-in for the player's folder.
    const std::string command = fmt::format(
        "env HOME='{}' XDG_DATA_HOME= SHADOWSHOT_DATA_DIR= '{}' --headless --frames 1 --data-dir '' 2>/dev/null",
        home.path().string(), SHADOWSHOT_PATH);
    EXPECT_EQ(ExitCode(command), 2) << command;
    EXPECT_FALSE(std::filesystem::exists(home.path() / ".local" / "share" / "shadowshot"));
}

TEST(Shadowshot, ScreenshotUnderAVirtualDisplayShowsTheScene) {
    if (ExitCode("command -v xvfb-run > /dev/null") != 0) GTEST_SKIP() << "xvfb-run is not installed (scripts/deps)";
    const char* server = "xvfb-run -a -s '-screen 0 1280x1024x24'";
    if (ExitCode(fmt::format("{} true", server)) != 0) GTEST_SKIP() << "no virtual X server can be started here";

    test::TempDir dir;
    const std::filesystem::path png = dir.path() / "out.png";
    const std::string command =
        fmt::format("{} env SDL_VIDEODRIVER=x11 '{}' --screenshot '{}' --frames 30 --data-dir '{}'", server,
                    SHADOWSHOT_PATH, png.string(), dir.path().string());
    ASSERT_EQ(ExitCode(command), 0) << command;
    ASSERT_TRUE(std::filesystem::exists(png));

    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    // A drawn scene has many colours; a failed draw is one flat fill.
    std::set<uint32_t> colours;
    for (int i = 0; i < width * height; i += 97) {
        const stbi_uc* p = pixels + static_cast<size_t>(i) * 4;
        colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 50u);
}

}  // namespace

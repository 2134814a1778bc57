/*
 * Writes asset packs to a temporary directory and reads them back, first whole and then damaged.
 * Write and Open report failure through their result and an error string, and Find returns an
 * optional-like blob, so an empty blob and a missing one stay distinct.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/AssetPack.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AssetPack;

std::vector<std::byte> Bytes(std::string_view text) {
    const auto* p = reinterpret_cast<const std::byte*>(text.data());
    return {p, p + text.size()};
}

TEST(AssetPackTest, BlobsComeBackByNameAlignedForTheirValues) {
    test::TempDir dir;
    const auto path = dir.path() / "p.assets";
    std::string error;
    ASSERT_TRUE(AssetPack::Write(path, {{"a", Bytes("x")}, {"empty", {}}, {"sound:b", Bytes("0123456789abcdefg")}}, error))
        << error;
    AssetPack pack;
    ASSERT_TRUE(pack.Open(path, error)) << error;
    // The first blob is 1 byte and the last 17, so the 16-byte alignment checked below cannot come
    // from their sizes alone.
    for (const auto& [name, text] : {std::pair{"a", "x"}, {"empty", ""}, {"sound:b", "0123456789abcdefg"}}) {
        SCOPED_TRACE(name);
        auto blob = pack.Find(name);
        ASSERT_TRUE(blob);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(blob->data()), blob->size()), text);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(blob->data()) % 16, 0u);
    }
    // Names match in full: "sound:b" is not found as "b".
    EXPECT_FALSE(pack.Find("b"));
}

TEST(AssetPackTest, ADamagedOrForeignFileLeavesThePackEmpty) {
    test::TempDir dir;
    const auto path = dir.path() / "p.assets";
    std::string error;
    ASSERT_TRUE(AssetPack::Write(path, {{"a", Bytes("some bytes")}}, error));
    std::string whole;
    {
        std::ifstream in(path, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Cut inside the directory, cut inside the blob, and a file of another kind.
    for (const std::string& text : {whole.substr(0, 14), whole.substr(0, whole.size() - 3), std::string("PK\x03\x04 zip")}) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before Open reads them.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        AssetPack pack;
        // Cleared so that the name found below comes from this round's message.
        error.clear();
        EXPECT_FALSE(pack.Open(path, error)) << text.size();
        EXPECT_NE(error.find("p.assets"), std::string::npos) << error;
        EXPECT_FALSE(pack.Find("a"));
    }
    AssetPack pack;
    EXPECT_FALSE(pack.Open(dir.path() / "missing", error));
}

}  // namespace

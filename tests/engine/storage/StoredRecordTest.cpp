/*
 * Saves records as JSON text in the SettingsStore singleton and checks what LoadStoredRecord reads
 * back into nested structs whose members are listed by SHADOWSHOT_RECORD. The tests compare three
 * results of a load: the members, the returned bool and the warnings caught by a LogCapture. The
 * fixture opens the store in a temporary directory before a test body runs, so a key set in the
 * test is there for the load that follows.
 */
#include "engine/storage/StoredRecord.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace stored {

struct Inner {
    std::int32_t a = 0;
    std::vector<std::string> tags;
};
SHADOWSHOT_RECORD(Inner, a, tags)

struct Outer {
    // The defaults of name, count and scale are neither empty nor zero, so a member left alone
    // differs from one read as zero.
    std::string name = "default";
    Inner inner;
    std::int32_t count = -1;
    float scale = 1.f;
};
SHADOWSHOT_RECORD(Outer, name, inner, count, scale)

}  // namespace stored

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SettingsStore;

class StoredRecordTest : public ::testing::Test {
protected:
    StoredRecordTest() { SettingsStore::Open(dir.path()); }
    // Members are destroyed after this body, so the store moves to another path while dir still
    // exists.
    ~StoredRecordTest() override { SettingsStore::Open(dir.path() / "unused"); }
    test::TempDir dir;
};

TEST_F(StoredRecordTest, DamagedTextLosesOnlyTheMembersItHits) {
    // Text members hold the characters that separate members, so that a
    // naive split would go wrong.
    struct Case {
        const char* name;
        const char* text;
        const char* expectName;
        std::int32_t expectA;
        std::int32_t expectCount;
        float expectScale;
    };
    // NaN is no JSON number, so count stays -1 while scale behind it still becomes 0.5. In the cut
    // text inner never closes, so inner.a stays 0 although its 5 was readable.
    const Case cases[] = {
        {"damaged member after a nested one",
         R"({"name":"a,\"b\":{c}","inner":{"a":5,"tags":["x,y","}"]},"count":NaN,"scale":0.5})", "a,\"b\":{c}", 5,
         -1, 0.5f},
        {"cut inside the nested record", R"({"count":4,"name":"n","inner":{"a":5,"tags":["x")", "n", 0, 4, 1.f},
        {"a repeated name: the first counts", R"({"count":2,"count":3,"scale":)", "default", 0, 2, 1.f},
        {"an array, not an object", R"([{"count":2}])", "default", 0, -1, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsStore::Instance().SetString("rec", c.text);
        LogCapture log;
        stored::Outer record;
        EXPECT_FALSE(engine::LoadStoredRecord("rec", record));
        EXPECT_EQ(record.name, c.expectName);
        EXPECT_EQ(record.inner.a, c.expectA);
        EXPECT_EQ(record.count, c.expectCount);
        EXPECT_EQ(record.scale, c.expectScale);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Stored record 'rec'"), 1);
    }
}

TEST_F(StoredRecordTest, AWholeRecordOrNoRecordWarnsOfNothing) {
    LogCapture log;
    stored::Outer record;
    EXPECT_FALSE(engine::LoadStoredRecord("absent", record));
    EXPECT_EQ(record.count, -1);
    // Left-out members and the unknown name "later" are not damage: the load still returns true.
    SettingsStore::Instance().SetString("rec", R"({"count":3,"inner":{"tags":["t"]},"later":[1]})");
    EXPECT_TRUE(engine::LoadStoredRecord("rec", record));
    EXPECT_EQ(record.count, 3);
    EXPECT_EQ(record.inner.tags, std::vector<std::string>{"t"});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(StoredRecordTest, AMemberThatFailsHalfWayKeepsItsWholeValue) {
    // The number in tags spoils the whole of inner, so the 9 already read is not kept; count
    // behind it still loads.
    SettingsStore::Instance().SetString("rec", R"({"inner":{"a":9,"tags":[1]},"count":8})");
    LogCapture log;
    stored::Outer record;
    record.inner.a = 2;
    EXPECT_FALSE(engine::LoadStoredRecord("rec", record));
    EXPECT_EQ(record.inner.a, 2);
    EXPECT_EQ(record.count, 8);
    EXPECT_EQ(log.Count(LogLevel::Warning, "inner.tags[0]"), 1);
}

}  // namespace

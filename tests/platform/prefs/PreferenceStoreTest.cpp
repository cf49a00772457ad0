// PreferenceStoreTest.cpp: the behaviour every preference store shares, run on the SQLite and memory stores.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempDir.h"

namespace sinkhole {
namespace {

// Runs one set of tests against each store through the IPreferenceStore interface, so a behaviour
// checked here has to hold for both. Each entry pairs a name, used in the test's name, with a
// function that opens a store in a given folder. SetUp calls that function with a fresh folder
// before each test, and the test then sees nothing but the interface. A new store joins by adding
// an entry to the list at the end.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<IPreferenceStore>(const std::filesystem::path&)> open;
};

class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // A store that fails to open ends the test here, before its body could use the null
        // pointer.
        store_ = GetParam().open(dir_.Path());
        ASSERT_NE(store_, nullptr);
    }
    // Declared before the store so that it is destroyed after it: the database is closed by the
    // time its folder is removed.
    test::TempDir dir_;
    log::Capture capture_;
    std::unique_ptr<IPreferenceStore> store_;
};

TEST_P(PreferenceStoreTest, SetGetHasDelete) {
    IPreferenceStore& s = *store_;
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.Get("a"), std::nullopt);
    EXPECT_EQ(s.GetString("a", "fallback"), "fallback");

    ASSERT_TRUE(s.SetString("a", "first"));
    ASSERT_TRUE(s.SetString("a", "second"));
    EXPECT_TRUE(s.HasKey("a"));
    EXPECT_EQ(s.GetString("a"), "second");

    // A default string_view has a null data pointer. The value must still be kept as present and
    // empty, which Get tells apart from a missing key.
    ASSERT_TRUE(s.SetString("empty", std::string_view()));
    ASSERT_TRUE(s.SetString(std::string_view(), "empty key"));
    EXPECT_EQ(s.GetString(""), "empty key");
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.Get("empty"), std::string());

    EXPECT_TRUE(s.Delete("a"));
    EXPECT_TRUE(s.Delete("a"));  // already gone: still fine
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(s.Flush());
}

TEST_P(PreferenceStoreTest, KeysAndValuesAreTakenLiterally) {
    IPreferenceStore& s = *store_;
    // The quote would end a string literal if the key were pasted into the SQL text, so this key
    // works only when it is passed as data.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    constexpr char kBytes[] = "nul\0inside \xff\"\\";
    // The length is given because building from the pointer alone would stop at the inner nul; the
    // minus one leaves out the literal's closing nul.
    const std::string bytes(kBytes, sizeof kBytes - 1);
    ASSERT_TRUE(s.SetString(hostile, bytes));
    ASSERT_TRUE(s.SetString("%", "percent"));
    EXPECT_EQ(s.Get(hostile), bytes);
    // In an SQL LIKE comparison "_" matches any one character, so it would find the key "%" stored
    // above.
    EXPECT_FALSE(s.HasKey("_"));  // no pattern matching on keys
    EXPECT_EQ(s.GetString("%"), "percent");
}

TEST_P(PreferenceStoreTest, TransactionCommitsOrRollsBackTogether) {
    IPreferenceStore& s = *store_;
    s.SetString("kept", "old");
    {
        PreferenceTransaction t(s);
        ASSERT_TRUE(t.Active());
        s.SetString("kept", "new");
        s.SetString("added", "1");
        s.Delete("kept");
    }  // no commit: rolled back
    // The old value is back although it was both overwritten and deleted inside the transaction.
    EXPECT_EQ(s.GetString("kept"), "old");
    EXPECT_FALSE(s.HasKey("added"));

    PreferenceTransaction t(s);
    s.SetString("kept", "new");
    s.SetString("added", "1");
    // The refused call must leave the open transaction as it was, since the commit after it still
    // has to keep both writes.
    EXPECT_FALSE(s.BeginTransaction());  // no nesting
    ASSERT_TRUE(t.Commit());
    EXPECT_EQ(s.GetString("kept"), "new");
    EXPECT_EQ(s.GetString("added"), "1");
}

TEST_P(PreferenceStoreTest, FloatAccessors) {
    IPreferenceStore& s = *store_;
    EXPECT_EQ(s.GetFloat("revenue", 0.5f), 0.5f);
    ASSERT_TRUE(s.SetFloat("revenue", 0.1f));
    // The text is the shortest one that reads back as the same float, not the longer decimal
    // expansion of 0.1f.
    EXPECT_EQ(s.GetString("revenue"), "0.1");
    EXPECT_EQ(s.GetFloat("revenue"), 0.1f);
    ASSERT_TRUE(s.SetFloat("revenue", 3.0e-7f));
    EXPECT_EQ(s.GetFloat("revenue"), 3.0e-7f);

    EXPECT_FALSE(s.SetFloat("revenue", std::nanf("")));
    EXPECT_FALSE(s.SetFloat("revenue", INFINITY));
    EXPECT_EQ(s.GetFloat("revenue"), 3.0e-7f);  // unchanged

    // Each text must be refused as a whole: "1.5x" does not count as 1.5, "nan" and "inf" are not
    // finite, and 1e50 is beyond the range of a float, whose largest value is about 3.4e38.
    for (const char* text : {"", "abc", "1.5x", "nan", "inf", "1e50"}) {
        s.SetString("bad", text);
        EXPECT_EQ(s.GetFloat("bad", 7.0f), 7.0f) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreTest,
    ::testing::Values(StoreKind{"Sqlite",
                                [](const std::filesystem::path& dir) -> std::unique_ptr<IPreferenceStore> {
                                    return SqlitePreferenceStore::Open(dir / "prefs.sqlite3");
                                }},
                      StoreKind{"Memory",
                                [](const std::filesystem::path&) -> std::unique_ptr<IPreferenceStore> {
                                    return std::make_unique<MemoryPreferenceStore>();
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sinkhole

// Both stores keep the same promises: typed values, zero for absent or other-typed keys, deletion.
// The SQLite store also keeps them across a reopen.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "support/TempFolder.h"

namespace {

// Runs one set of expectations against two kinds of store, then checks what SQLite adds and how
// the shared instance is swapped. A StoreKind pairs a name with a factory; the fixture calls that
// factory in SetUp with its own temporary folder, and the contract tests reach the result through
// store(), so no values pass from one to the next. The later tests open their stores by hand
// because they need to control when a store closes or is installed.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<eng::PreferenceStore>(const TempFolder&)> open;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const StoreKind& c, std::ostream* os) {
    *os << c.name;
}

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        eng::log::setEcho(false);
        store_ = GetParam().open(folder_);
    }
    void TearDown() override { eng::log::setEcho(true); }
    eng::PreferenceStore& store() { return *store_; }

    // Declared before store_ on purpose: members are destroyed in reverse order, so the store goes
    // first, while its folder object still exists.
    TempFolder folder_;
    std::unique_ptr<eng::PreferenceStore> store_;
};

TEST_P(PreferenceStoreContract, AbsentKeysReadAsZero) {
    EXPECT_EQ(store().getInt("GlobalCoins"), 0);
    EXPECT_EQ(store().getFloat("VolumeMusic"), 0.0f);
    EXPECT_EQ(store().getString("RewardedVideoTime"), "");
    EXPECT_FALSE(store().hasKey("GlobalCoins"));
}

TEST_P(PreferenceStoreContract, ValuesComeBackAsWritten) {
    store().setInt("min", INT_MIN);
    store().setInt("max", INT_MAX);
    store().setFloat("volume", 0.1f);
    // Quotes, a semicolon and a comment mark would break a statement built by pasting text
    // together, and the last word checks bytes outside ASCII.
    store().setString("text", "it's \"quoted\"; DROP TABLE prefs; -- ünï");
    EXPECT_EQ(store().getInt("min"), INT_MIN);
    EXPECT_EQ(store().getInt("max"), INT_MAX);
    EXPECT_EQ(store().getFloat("volume"), 0.1f);
    EXPECT_EQ(store().getString("text"), "it's \"quoted\"; DROP TABLE prefs; -- ünï");
    EXPECT_TRUE(store().hasKey("text"));
}

// A write replaces both value and type. After 5 and then "five", getInt gives 0 rather than the
// old number, and after 2.5 the string reads as empty.
TEST_P(PreferenceStoreContract, AKeyHoldsOneValueOfOneType) {
    store().setInt("k", 5);
    store().setString("k", "five");
    EXPECT_EQ(store().getInt("k"), 0);
    EXPECT_EQ(store().getString("k"), "five");
    store().setFloat("k", 2.5f);
    EXPECT_EQ(store().getString("k"), "");
    EXPECT_EQ(store().getFloat("k"), 2.5f);
}

TEST_P(PreferenceStoreContract, DeletedKeysAreGone) {
    store().setInt("NewRestaurantUnlockedPopup", 1);
    store().setInt("other", 2);
    store().deleteKey("NewRestaurantUnlockedPopup");
    // Deleting a key that was never stored must pass quietly and leave "other" alone.
    store().deleteKey("never-written");
    EXPECT_FALSE(store().hasKey("NewRestaurantUnlockedPopup"));
    EXPECT_EQ(store().getInt("NewRestaurantUnlockedPopup"), 0);
    EXPECT_EQ(store().getInt("other"), 2);
}

// The three lookups differ from the stored key by case, by one character more and by one less, so
// a case-blind or prefix match would fail.
TEST_P(PreferenceStoreContract, KeysAreExactText) {
    store().setInt("Restaurant1_level_1", 1);
    EXPECT_FALSE(store().hasKey("restaurant1_level_1"));
    EXPECT_FALSE(store().hasKey("Restaurant1_level_10"));
    EXPECT_FALSE(store().hasKey("Restaurant1_level_"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const TempFolder&) { return std::make_unique<eng::MemoryPreferenceStore>(); }},
        StoreKind{
            "Sqlite",
            [](const TempFolder& f) { return eng::SqlitePreferenceStore::open(f.file("prefs.sqlite")); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceSqliteStore, KeepsValuesAcrossReopen) {
    eng::log::setEcho(false);
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        // The inner block destroys this store before the second one opens the same path, so the
        // values below come from the file.
        auto store = eng::SqlitePreferenceStore::open(path);
        store->setInt("GlobalCoins", 3000);
        store->setFloat("VolumeSound", 0.75f);
        store->setString("LastRewardTime", "-8585000000000000000");
        store->setInt("gone", 1);
        store->deleteKey("gone");
    }
    auto store = eng::SqlitePreferenceStore::open(path);
    EXPECT_EQ(store->getInt("GlobalCoins"), 3000);
    EXPECT_EQ(store->getFloat("VolumeSound"), 0.75f);
    EXPECT_EQ(store->getString("LastRewardTime"), "-8585000000000000000");
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_EQ(store->openingNotice(), "");
    eng::log::setEcho(true);
}

TEST(PreferenceSqliteStore, SyncFoldsTheJournalIntoTheFile) {
    eng::log::setEcho(false);
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    auto store = eng::SqlitePreferenceStore::open(path);
    for (int i = 0; i < 50; ++i) store->setInt("k" + std::to_string(i), i);
    // In write-ahead mode SQLite puts changes in the "-wal" file first. The 50 sets must leave
    // bytes there, and sync() must cut it to zero length without removing it, as file_size throws
    // on a missing path.
    ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
    store->sync();
    EXPECT_EQ(std::filesystem::file_size(path + "-wal"), 0u);
    EXPECT_EQ(store->getInt("k49"), 49);
    eng::log::setEcho(true);
}

TEST(PreferenceInstance, DefaultsToMemoryAndTakesAnInstalledStore) {
    eng::PreferenceStore::install(nullptr);
    eng::PreferenceStore::instance().setInt("x", 1);
    EXPECT_EQ(eng::PreferenceStore::instance().getInt("x"), 1);
    auto fresh = std::make_unique<eng::MemoryPreferenceStore>();
    eng::PreferenceStore* raw = fresh.get();
    eng::PreferenceStore::install(std::move(fresh));
    EXPECT_EQ(&eng::PreferenceStore::instance(), raw);
    // The installed object is the very one passed in, and the 1 written to the former store does
    // not carry over.
    EXPECT_EQ(eng::PreferenceStore::instance().getInt("x"), 0);
    // The instance is shared by the whole process, so the default goes back in for later tests.
    eng::PreferenceStore::install(nullptr);
}

}  // namespace

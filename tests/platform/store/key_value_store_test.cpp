// What the game relies on from the store: empty values, one type per key, values that come back
// exactly after a restart, and where the save lives.
#include "platform/store/key_value_store.h"

#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "platform/store/store_test_dir.h"

namespace bus {
namespace {

using test::StoreTestDir;

// Semantics must not depend on whether a file is behind the store.
class KeyValueStoreKindTest : public ::testing::TestWithParam<bool> {
protected:
    // dir_ is declared before store_, so the folder exists when the store opens in it, and the
    // store closes before the folder is removed. The in-memory kind gets a folder too but doesn't
    // use it.
    KeyValueStoreKindTest()
        : store_(GetParam() ? std::make_unique<KeyValueStore>(dir_.path()) : KeyValueStore::InMemory()) {}
    StoreTestDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(KeyValueStoreKindTest, UnwrittenKeysReadEmpty) {
    EXPECT_EQ(store_->ReadInt("Money"), 0);
    EXPECT_EQ(store_->ReadFloat("X"), 0.0f);
    EXPECT_EQ(store_->ReadString("Save"), "");
    EXPECT_EQ(store_->ReadStringRef("Save"), "");
    EXPECT_EQ(store_->notice(), "");
}

// Each key is read as all three types. A mismatch gives the empty value of the type asked for and
// no conversion: the int 1000 reads as 0.0f, not 1000.0f.
TEST_P(KeyValueStoreKindTest, ReadWithAnotherTypeReadsEmpty) {
    store_->WriteInt("Money", 1000);
    store_->WriteFloat("X", 12.5f);
    store_->WriteString("Save", "Yes");

    EXPECT_EQ(store_->ReadInt("Money"), 1000);
    EXPECT_EQ(store_->ReadFloat("Money"), 0.0f);
    EXPECT_EQ(store_->ReadString("Money"), "");

    EXPECT_EQ(store_->ReadFloat("X"), 12.5f);
    EXPECT_EQ(store_->ReadInt("X"), 0);
    EXPECT_EQ(store_->ReadString("X"), "");

    EXPECT_EQ(store_->ReadString("Save"), "Yes");
    EXPECT_EQ(store_->ReadInt("Save"), 0);
    EXPECT_EQ(store_->ReadFloat("Save"), 0.0f);
}

// "Tire10" is both bus 10's tyre style (int) and bus 1's style-0 ownership (string).
TEST_P(KeyValueStoreKindTest, WritingAnotherTypeReplacesTheValue) {
    store_->WriteInt("Tire10", 2);
    store_->WriteString("Tire10", "unlocked");
    EXPECT_EQ(store_->ReadInt("Tire10"), 0);
    EXPECT_EQ(store_->ReadString("Tire10"), "unlocked");

    // The type goes from int to string to float and back to int, and the value of the previous
    // type must be gone after each step.
    store_->WriteFloat("Tire10", 3.0f);
    EXPECT_EQ(store_->ReadString("Tire10"), "");
    EXPECT_EQ(store_->ReadFloat("Tire10"), 3.0f);

    store_->WriteInt("Tire10", 4);
    EXPECT_EQ(store_->ReadFloat("Tire10"), 0.0f);
    EXPECT_EQ(store_->ReadInt("Tire10"), 4);
}

TEST_P(KeyValueStoreKindTest, LatestWriteWinsAndRefFollowsIt) {
    store_->WriteString("Language", "English");
    // The reference is taken before the second write and must show "Hindi" after it, so the store
    // has to keep the string at the same address when it overwrites a value. Callers may hold such
    // a reference across writes.
    const std::string& language = store_->ReadStringRef("Language");
    store_->WriteString("Language", "Hindi");
    EXPECT_EQ(language, "Hindi");
    store_->WriteInt("Money", 1000);
    // Writing an equal value again must not stop the different value that follows from being
    // stored.
    store_->WriteInt("Money", 1000);
    store_->WriteInt("Money", -250);
    EXPECT_EQ(store_->ReadInt("Money"), -250);
}

// The parameter says whether a file is behind the store; each test of the suite runs once with
// false and once with true.
INSTANTIATE_TEST_SUITE_P(Kinds, KeyValueStoreKindTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

std::string Utf8Text() { return "Привет, नमस्ते, 你好, 안녕하세요 — ü"; }

// The first store is destroyed at the end of the inner block, so what the second one reads can
// come only from the file.
TEST(KeyValueStoreReopenTest, EveryValueComesBackExactly) {
    const std::vector<int> ints = {0, 1, -1, 1000, INT_MAX, INT_MIN};
    // Several of these would slip through a comparison with ==: -0.0f equals 0.0f, and a NaN
    // doesn't even equal itself. They are therefore compared by their bits below.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1.0e-45f,  // smallest denormal
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       std::bit_cast<float>(0x7fc01234u),  // NaN with a payload
                                       -123456.789f};
    // The length 3 is given because a string built from the bare literal would end at the zero
    // byte and lose the "b".
    const std::vector<std::string> strings = {"", "Yes", Utf8Text(), std::string("a\0b", 3),
                                              std::string(20000, 'z')};
    StoreTestDir dir;
    {
        KeyValueStore store(dir.path());
        ASSERT_EQ(store.notice(), "");
        ASSERT_TRUE(store.persistent());
        // The prefixes i, f and s keep the three lists under separate keys, so no list replaces
        // values of another.
        for (size_t i = 0; i < ints.size(); ++i) store.WriteInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i) store.WriteFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < strings.size(); ++i) store.WriteString("s" + std::to_string(i), strings[i]);
        // A later write must reach the file even when it sets an empty value or changes the type.
        store.WriteString("Save", "Yes");
        store.WriteString("Save", "");
        store.WriteString("Tire10", "unlocked");
        store.WriteInt("Tire10", 5);
        store.WriteString(Utf8Text(), "key in UTF-8");
        store.WriteFloat("YR", 0.0f);
        store.WriteFloat("YR", -0.0f);  // equal as floats, yet a different value
    }
    KeyValueStore store(dir.path());
    EXPECT_EQ(store.notice(), "");
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.ReadInt("i" + std::to_string(i)), ints[i]) << i;
    for (size_t i = 0; i < floats.size(); ++i) {
        // Comparing bit patterns also checks the sign of zero and the payload of the NaN.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.ReadFloat("f" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << i;
    }
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(store.ReadString("s" + std::to_string(i)), strings[i]) << i;
    EXPECT_EQ(store.ReadString("Save"), "");
    // The earlier string must not come back beside the int that replaced it.
    EXPECT_EQ(store.ReadString("Tire10"), "");
    EXPECT_EQ(store.ReadInt("Tire10"), 5);
    EXPECT_EQ(store.ReadString(Utf8Text()), "key in UTF-8");
    // Fails if the store skips a write because the new float compares equal to the old one: 0.0f
    // was written just before -0.0f.
    EXPECT_TRUE(std::signbit(store.ReadFloat("YR")));
}

// None of the three nested folders exists beforehand, so the store has to create the whole chain.
// The block closes it before the file is looked for and opened again.
TEST(KeyValueStorePathTest, CreatesMissingDirectoriesAndNamesTheFile) {
    StoreTestDir dir;
    const std::string nested = dir.path() + "/a/b/bus-sim";
    {
        KeyValueStore store(nested);
        EXPECT_EQ(store.path(), nested + "/save.db");
        EXPECT_EQ(store.notice(), "");
        store.WriteInt("Money", 7);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(nested + "/save.db"));
    EXPECT_EQ(KeyValueStore(nested).ReadInt("Money"), 7);
    EXPECT_EQ(KeyValueStore::InMemory()->path(), "");
}

// Restores the two variables DefaultDir reads, whatever a case did to them.
class KeyValueStoreDefaultDirTest : public ::testing::Test {
protected:
    ~KeyValueStoreDefaultDirTest() override {
        Restore("HOME", home_);
        Restore("XDG_DATA_HOME", xdg_);
    }
    // Copies the text, since the pointer from getenv may stop being valid once the variable is
    // changed. nullopt means unset, which differs from set but empty.
    static std::optional<std::string> Get(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Puts back either state: a value is written over the present one, and nullopt removes the
    // variable. The test below also uses it to set up its cases.
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    // Both values are saved while the fixture is constructed, before a test body can change them.
    std::optional<std::string> home_ = Get("HOME");
    std::optional<std::string> xdg_ = Get("XDG_DATA_HOME");
};

TEST_F(KeyValueStoreDefaultDirTest, PrefersAnAbsoluteXdgDataHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    // An unset, an empty and a relative value lead to the same fallback under HOME; an absolute
    // path is taken as it is, with the folder name added.
    const Case cases[] = {
        {"/data/me", "/data/me/bus-sim"},
        {std::nullopt, "/home/player/.local/share/bus-sim"},
        {"", "/home/player/.local/share/bus-sim"},
        {"relative/dir", "/home/player/.local/share/bus-sim"},
    };
    setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        Restore("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(KeyValueStore::DefaultDir("bus-sim"), c.expected) << c.xdg.value_or("(unset)");
    }
    // Started without HOME (a service, a bare cron line): the account's home directory.
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const passwd* user = getpwuid(getuid());
    // Stops here if the account has no entry, as the next line reads through the pointer.
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(KeyValueStore::DefaultDir("bus-sim"), std::string(user->pw_dir) + "/.local/share/bus-sim");
}

}  // namespace
}  // namespace bus

// The settings store: round trips, atomic replacement, refused names, and
// failed reads and writes with what they say on the standard error stream.
#include "platform/settings_store.h"

#include "tests/support/unwritable_storage.h"

#include <gtest/gtest.h>

#include <optional>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const key = "Software\\Maker\\Settings\\";

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("umbergrid-store-" + std::to_string(getpid()));
        fs::remove_all(folder);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<unsigned char> read(std::size_t capacity, bool* ok)
    {
        std::vector<unsigned char> buffer(capacity, 0xEE);
        std::size_t got = 0;
        *ok = readStoredValue(key, "Game", buffer.data(), buffer.size(), &got);
        buffer.resize(*ok ? got : 0);
        return buffer;
    }

    // Files in the key's folder: the value and anything left beside it.
    int filesBesideTheValue() const
    {
        int files = 0;
        for (const auto& entry : fs::directory_iterator(folder / "Software" / "Maker" / "Settings")) {
            (void)entry;
            ++files;
        }
        return files;
    }

    fs::path folder;
};

TEST_F(SettingsStoreTest, RoundTripsUnderTheKeyPath)
{
    const unsigned char value[] = {2, 0, 1, 0, 0, 'A', 0, 0xFF};
    ASSERT_TRUE(writeStoredValue(key, "Game", value, sizeof value));
    EXPECT_TRUE(fs::is_regular_file(folder / "Software" / "Maker" / "Settings" / "Game"));
    bool ok = false;
    std::vector<unsigned char> back = read(sizeof value, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back, std::vector<unsigned char>(value, value + sizeof value));
}

TEST_F(SettingsStoreTest, ShorterValuesReportTheirLengthAndLongerOnesFail)
{
    const unsigned char value[4] = {1, 2, 3, 4};
    ASSERT_TRUE(writeStoredValue(key, "Game", value, sizeof value));
    bool ok = false;
    EXPECT_EQ(read(10, &ok).size(), 4u);
    EXPECT_TRUE(ok);
    read(3, &ok);
    EXPECT_FALSE(ok) << "a value longer than the buffer must not be read";
    read(10, &ok);
    EXPECT_TRUE(ok);
}

TEST_F(SettingsStoreTest, MissingValuesFail)
{
    bool ok = true;
    read(10, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(SettingsStoreTest, ReplacingLeavesNoTemporaryFilesBehind)
{
    std::vector<unsigned char> big(1936, 7), small(10, 9);
    ASSERT_TRUE(writeStoredValue(key, "Game", big.data(), big.size()));
    ASSERT_TRUE(writeStoredValue(key, "Game", small.data(), small.size()));
    bool ok = false;
    EXPECT_EQ(read(2000, &ok), small);
    EXPECT_EQ(filesBesideTheValue(), 1);
}

TEST_F(SettingsStoreTest, NamesCannotLeaveTheSettingsFolder)
{
    const unsigned char value = 1;
    const char* const badKeys[] = {"/etc", "\\abs", "a\\..\\..\\b", "..", "a/./b", nullptr};
    for (const char* badKey : badKeys) {
        EXPECT_FALSE(writeStoredValue(badKey, "Game", &value, 1)) << (badKey ? badKey : "null");
        std::size_t got = 0;
        unsigned char out = 0;
        EXPECT_FALSE(readStoredValue(badKey, "Game", &out, 1, &got));
    }
    const char* const badValues[] = {"..", ".", "a/b", "a\\b", "", nullptr};
    for (const char* badValue : badValues)
        EXPECT_FALSE(writeStoredValue(key, badValue, &value, 1)) << (badValue ? badValue : "null");
    EXPECT_FALSE(fs::exists(folder.parent_path() / "Game"));
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldValue)
{
    const std::vector<unsigned char> oldValue(3, 1), newValue(100, 2);
    ASSERT_TRUE(writeStoredValue(key, "Game", oldValue.data(), oldValue.size()));

    // A disk that fills up after 10 bytes, even for root: the file-size limit.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = 10;
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    bool written = writeStoredValue(key, "Game", newValue.data(), newValue.size());
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    bool ok = false;
    EXPECT_EQ(read(200, &ok), oldValue);
    EXPECT_EQ(filesBesideTheValue(), 1) << "the torn temporary file must be removed";
}

TEST_F(SettingsStoreTest, AValueThatCannotBeReadIsNamedWithTheReason)
{
    const fs::path value = folder / "Software" / "Maker" / "Settings" / "Game";
    fs::create_directories(value); // a folder where the value should be
    testing::internal::CaptureStderr();
    bool ok = true;
    read(10, &ok);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_EQ(said, "umbergrid: cannot read \"" + value.string() + "\": Is a directory; it is left alone\n");

    fs::remove(value);
    testing::internal::CaptureStderr();
    read(10, &ok);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a value never stored is no failure";
}

TEST_F(SettingsStoreTest, SavesThatFailKeepTheStoredValueAndSaySo)
{
    const fs::path keyFolder = folder / "Software" / "Maker" / "Settings";
    struct Case {
        const char* label;
        bool readOnlyFolder; // else a full disk
        const char* reason;
    };
    const Case cases[] = {
        {"full disk", false, "File too large"},
        {"read-only folder", true, "Permission denied"},
    };
    // The disk keeps room for the message, not for the value.
    const std::vector<unsigned char> oldValue(3, 1), newValue(4000, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(writeStoredValue(key, "Game", oldValue.data(), oldValue.size()));
        testing::internal::CaptureStderr();
        bool written = true;
        {
            std::optional<ReadOnlyFolder> readOnly;
            std::optional<FullDisk> full;
            if (c.readOnlyFolder)
                readOnly.emplace(keyFolder.string());
            else
                full.emplace(1000);
            written = writeStoredValue(key, "Game", newValue.data(), newValue.size());
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(written);
        EXPECT_EQ(said, "umbergrid: cannot save \"" + (keyFolder / "Game").string() + "\": " + c.reason +
                            "; what was stored before is kept\n");
        bool ok = false;
        EXPECT_EQ(read(5000, &ok), oldValue);
        EXPECT_EQ(filesBesideTheValue(), 1);
    }
}

} // namespace

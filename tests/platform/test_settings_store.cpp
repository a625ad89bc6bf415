// The settings store: round trips, atomic replacement, refused names, and
// failed reads and writes with what they say on the standard error stream.
#include "platform/settings_folder.h"
#include "platform/settings_store.h"

#include "tests/support/odd_files.h"
#include "tests/support/unwritable_storage.h"

#include <gtest/gtest.h>

#include <optional>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the settings store against real files in a temporary folder named after the process.
// SettingsStoreTest points XDG_CONFIG_HOME at that folder, stores bytes through writeStoredValue,
// reads them back through its read() helper and then looks at the folder itself for the value and
// for leftovers. The failure tests set up one obstacle, make the call, and compare the captured
// error stream with the exact line expected. HomeUnset instead takes both environment variables
// away and supplies its own password-database lookup, so the fallback is tested too. The
// backslashes in the key become nested folders, Software/Maker/Settings.
const char* const key = "Software\\Maker\\Settings\\";

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number keeps test programs running side by side out of each other's folder.
        // The folder is cleared but not created, so the first write has to make the whole path.
        folder = fs::temp_directory_path() / ("umbergrid-store-" + std::to_string(getpid()));
        fs::remove_all(folder);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<unsigned char> read(std::size_t capacity, bool* ok)
    {
        // Filled with 0xEE so that bytes the store counts but never wrote show up as a mismatch.
        std::vector<unsigned char> buffer(capacity, 0xEE);
        std::size_t got = 0;
        *ok = readStoredValue(key, "Game", buffer.data(), buffer.size(), &got);
        // Trimmed to the reported length, or to nothing on failure; an empty result therefore
        // means little without looking at ok.
        buffer.resize(*ok ? got : 0);
        return buffer;
    }

    // Files in the key's folder: the value and anything left beside it.
    int filesBesideTheValue() const
    {
        // The value itself is counted, so 1 means nothing was left beside it. The iterator throws
        // if the folder is missing, so call this only after a successful write.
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
    // Zero bytes from the second place on, and a 0xFF at the end: handling the value as a C string
    // would cut it to one byte.
    const unsigned char value[] = {2, 0, 1, 0, 0, 'A', 0, 0xFF};
    ASSERT_TRUE(writeStoredValue(key, "Game", value, sizeof value));
    EXPECT_TRUE(fs::is_regular_file(folder / "Software" / "Maker" / "Settings" / "Game"));
    bool ok = false;
    // The buffer is exactly as long as the value, the tightest fit that must still succeed.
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
    // Four stored bytes against room for three: refused, not cut short. The read after it shows
    // that the refusal left the value readable.
    read(3, &ok);
    EXPECT_FALSE(ok) << "a value longer than the buffer must not be read";
    read(10, &ok);
    EXPECT_TRUE(ok);
}

TEST_F(SettingsStoreTest, MissingValuesFail)
{
    // Starts true, so the false checked below can only come from the read.
    bool ok = true;
    read(10, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(SettingsStoreTest, ReplacingLeavesNoTemporaryFilesBehind)
{
    // The second value is much shorter than the first. Writing 10 bytes over the start of 1936
    // would leave the old tail behind, and the buffer of 2000 has room to show it.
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
    // Where the key \"..\" would have put the value: one step up from the settings folder, then
    // Game.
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
    // Passing the file-size limit raises SIGXFSZ, which by default ends the process; ignored, it
    // lets the write fail with an error the store can report.
    auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    bool written = writeStoredValue(key, "Game", newValue.data(), newValue.size());
    // Limit and handler belong to the whole process, so both go back before any check can leave
    // the test. The limit goes first, while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    bool ok = false;
    // Room for 200 bytes fits the old 3 and the new 100 alike, so the contents decide which one
    // survived.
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

    // Takes away only the empty folder named Game; the key's folder stays, so the next read finds
    // the place but no value.
    fs::remove(value);
    testing::internal::CaptureStderr();
    read(10, &ok);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a value never stored is no failure";
}

// A FIFO, a socket or a device where a value should be is refused at once
// with its one line, and left where it is.
TEST_F(SettingsStoreTest, WhatIsNoRegularFileIsRefusedWithoutWaitingOnIt)
{
    const fs::path value = folder / "Software" / "Maker" / "Settings" / "Game";
    // Only the parent is made here, since each odd file has to take the value's own name.
    fs::create_directories(value.parent_path());
    for (std::size_t i = 0; i < oddFileCount; ++i) {
        const OddFile& odd = oddFiles[i];
        SCOPED_TRACE(odd.what);
        fs::remove_all(value);
        ASSERT_TRUE(odd.make(value.string()));
        testing::internal::CaptureStderr();
        // Opening a FIFO that nobody writes to can block for good, so the read runs under a time
        // limit. The lambda gives 1 or 0, which leaves -1 to mean that it did not finish.
        const int result = resultWithin(5, [this] {
            bool ok = true;
            read(10, &ok);
            return ok ? 1 : 0;
        });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(result, -1) << "the read waited on it";
        EXPECT_EQ(result, 0);
        EXPECT_EQ(said, "umbergrid: cannot read \"" + value.string() + "\": " + odd.reason + "; it is left alone\n");
        // symlink_status looks at the entry itself without following a link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(value)));
    }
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
        StoreFailure failure;
        {
            // At most one of the two is built in each round, and the end of the block undoes it.
            // The write must stay inside; the read, the file count and the next round's first
            // write need the folder usable again.
            std::optional<ReadOnlyFolder> readOnly;
            std::optional<FullDisk> full;
            if (c.readOnlyFolder)
                readOnly.emplace(keyFolder.string());
            else
                full.emplace(1000);
            written = writeStoredValue(key, "Game", newValue.data(), newValue.size(), &failure);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(written);
        EXPECT_EQ(said, "umbergrid: cannot save \"" + (keyFolder / "Game").string() + "\": " + c.reason +
                            "; what was stored before is kept\n");
        // The caller hears the same: where and why.
        EXPECT_EQ(failure.file, (keyFolder / "Game").string());
        EXPECT_EQ(failure.reason, c.reason);
        bool ok = false;
        EXPECT_EQ(read(5000, &ok), oldValue);
        EXPECT_EQ(filesBesideTheValue(), 1);
    }
}

// Where the values live: the first absolute folder of $XDG_CONFIG_HOME,
// $HOME and the password database's home.
TEST(SettingsFolder, FollowsConfigHomeThenHomeThenThePasswordDatabase)
{
    struct Case {
        const char* configHome;
        const char* home;
        const char* passwordHome;
        const char* folder;
    };
    // A config home is used as it stands, while a home folder gets /.config added. A relative path
    // is passed over like a missing one: \"relative\" with \"/home/a\" gives /home/a/.config.
    const Case cases[] = {
        {"/cfg", "/home/a", "/pw", "/cfg"},
        {nullptr, "/home/a", "/pw", "/home/a/.config"},
        {"relative", "/home/a", "/pw", "/home/a/.config"},
        {nullptr, nullptr, "/pw", "/pw/.config"},
        {"", "", "/pw", "/pw/.config"},
        {nullptr, "relative", "/pw", "/pw/.config"},
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "relative", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settingsFolderFrom(c.configHome, c.home, c.passwordHome), c.folder)
            << (c.configHome ? c.configHome : "null") << " " << (c.home ? c.home : "null") << " "
            << (c.passwordHome ? c.passwordHome : "null");
}

// The environment as it was, put back when the test ends.
class HomeUnset : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // Copied before unsetenv, which may invalidate the pointer from getenv. nullopt
            // records a variable that was not set, so TearDown leaves it unset instead of making
            // it empty.
            saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
            unsetenv(name);
        }
    }
    void TearDown() override
    {
        // Without this the test's own lookup would stay in force for later tests in the same
        // program.
        setPasswordHomeLookup(nullptr);
        for (const auto& [name, value] : saved)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
        // Harmless when the test never made the folder: remove_all accepts a missing path.
        fs::remove_all(passwordHome());
    }
    static std::string passwordHome()
    {
        return (fs::temp_directory_path() / ("umbergrid-pwhome-" + std::to_string(getpid()))).string();
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(HomeUnset, TheUsersHomeFromThePasswordDatabaseKeepsTheValues)
{
    const struct passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // Checked before the lookup is replaced, so this is the real entry of the user running the
    // test.
    EXPECT_EQ(settingsFolder(), std::string(entry->pw_dir) + "/.config");

    setPasswordHomeLookup([] {
        // Static, because the returned pointer must outlive the call; a local string would be gone
        // by then.
        static const std::string home = passwordHome();
        return home.c_str();
    });
    const unsigned char value[] = {4, 5, 6};
    ASSERT_TRUE(writeStoredValue(key, "Game", value, sizeof value));
    EXPECT_TRUE(fs::is_regular_file(fs::path(passwordHome()) / ".config" / "Software" / "Maker" / "Settings" / "Game"));
    unsigned char back[3] = {};
    std::size_t got = 0;
    EXPECT_TRUE(readStoredValue(key, "Game", back, sizeof back, &got));
    EXPECT_EQ(got, 3u);
    EXPECT_EQ(back[2], 6);
}

TEST_F(HomeUnset, WithNoHomeAtAllNothingIsKeptAndThatIsSaidOnce)
{
    // The return type is spelled out because a bare nullptr would make the lambda return
    // std::nullptr_t.
    setPasswordHomeLookup([]() -> const char* { return nullptr; });
    const unsigned char value = 1;
    unsigned char back = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(readStoredValue(key, "Game", &back, 1, nullptr));
    EXPECT_FALSE(writeStoredValue(key, "Game", &value, 1));
    // Filled beforehand to show that a failing write overwrites both fields, even the one with
    // nothing to name.
    StoreFailure failure{"stale", "stale"};
    EXPECT_FALSE(writeStoredValue(key, "Game", &value, 1, &failure));
    EXPECT_EQ(failure.file, "") << "no file to name";
    EXPECT_EQ(failure.reason, "no home folder (HOME is unset and the password database names none)");
    // One read and two writes were refused, yet one line is expected in all. The last caller still
    // gets its reason through failure, so keeping quiet on the stream does not hide it from the
    // caller.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "umbergrid: no home folder (HOME is unset and the password database names none); "
              "nothing will be read or saved\n");
}

} // namespace

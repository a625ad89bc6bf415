// The state folder on Windows: Umbergrid in the local application data
// whatever the user folder's name, the kept game replaced whole there, and
// the lock that a second copy finds held.
#include "platform/single_instance.h"
#include "platform/state_files.h"

#include "tests/platform/second_copy.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Spelled as UTF-8 bytes, two for the last letter, so that the source file's encoding cannot
// change the name.
const std::string zoe = "Zo\xC3\xAB";

// Each test points LOCALAPPDATA where it needs it; the value found at the start is kept in base
// and put back afterwards, so later tests see the folder the process was started with.
class WindowsStateFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read as wide characters, since the narrow form could lose letters outside the system's
        // code page.
        const wchar_t* own = _wgetenv(L"LOCALAPPDATA");
        ASSERT_NE(own, nullptr);
        base = fs::path(own);
    }
    void TearDown() override { setLocalAppData(base.u8string()); }

    // Sets the variable for both ways of reading it, the C runtime's environment and the Windows
    // call, so that they cannot disagree. The text is decoded as UTF-8 first.
    static void setLocalAppData(const std::string& utf8)
    {
        const std::wstring wide = fs::u8path(utf8).wstring();
        _wputenv_s(L"LOCALAPPDATA", wide.c_str());
        SetEnvironmentVariableW(L"LOCALAPPDATA", wide.c_str());
    }

    // Counts folders as well as files, but does not look inside them.
    static int entriesIn(const fs::path& folder)
    {
        int entries = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            (void)entry;
            ++entries;
        }
        return entries;
    }

    fs::path base;
};

// Compares paths as text: a backslash at the end is not doubled, and forward slashes in the value
// stay as they are.
TEST_F(WindowsStateFolder, IsUmbergridInTheLocalApplicationDataWhateverItsName)
{
    const std::string user = base.u8string() + "\\" + zoe + "\\AppData\\Local";
    const struct {
        std::string localAppData;
        std::string folder;
    } cases[] = {
        {user, user + "\\Umbergrid"},
        {user + "\\", user + "\\Umbergrid"},
        {"D:/Games", "D:/Games\\Umbergrid"},
    };
    for (const auto& c : cases) {
        setLocalAppData(c.localAppData);
        EXPECT_EQ(stateFolder(), c.folder) << c.localAppData;
        EXPECT_EQ(stateFilePath("saved-game"), c.folder + "\\saved-game");
    }
    // A relative value is no folder of the user's: the system's own is asked.
    setLocalAppData("relative");
    const std::string known = stateFolder();
    // The system's folder differs between machines, so only its shape is checked: a drive letter,
    // a colon and more than a bare root.
    EXPECT_TRUE(known.size() > 3 && known[1] == ':') << known;
    EXPECT_NE(known, "relative\\Umbergrid");
}

TEST_F(WindowsStateFolder, KeepsTheGameInAUnicodeFolderReplacedWholeAndSetsARefusedOneAside)
{
    setLocalAppData(base.u8string() + "\\" + zoe);
    const fs::path folder = base / fs::u8path(zoe) / "Umbergrid";
    const std::string first = "first game", second = "second, longer game";
    ASSERT_TRUE(writeStateFile("saved-game", first.data(), first.size()));
    // The second write meets an existing file, which a plain C rename on Windows would refuse to
    // replace.
    ASSERT_TRUE(writeStateFile("saved-game", second.data(), second.size()));
    EXPECT_TRUE(fs::is_regular_file(folder / "saved-game"));
    EXPECT_EQ(entriesIn(folder), 1) << "a temporary file was left beside the game";

    std::vector<unsigned char> bytes;
    std::string reason;
    ASSERT_EQ(readStateFile("saved-game", 64, bytes, reason), StateFileRead::Read) << reason;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), second);
    // The limit of 5 is below the 19 bytes now stored.
    EXPECT_EQ(readStateFile("saved-game", 5, bytes, reason), StateFileRead::TooLong);

    ASSERT_TRUE(setStateFileAside("saved-game"));
    EXPECT_EQ(readStateFile("saved-game", 64, bytes, reason), StateFileRead::Missing);
    EXPECT_TRUE(fs::is_regular_file(folder / "saved-game.bad"));
    ASSERT_TRUE(writeStateFile("saved-game", first.data(), first.size()));
    ASSERT_TRUE(setStateFileAside("saved-game")) << "an older file set aside is replaced";
    // Setting the file aside has already moved it away, so this first removal finds nothing
    // either.
    EXPECT_TRUE(removeStateFile("saved-game"));
    EXPECT_TRUE(removeStateFile("saved-game")) << "a missing file counts as removed";
}

TEST_F(WindowsStateFolder, AFailedReplacementKeepsWhatStoodThereAndLeavesNothingBeside)
{
    setLocalAppData(base.u8string());
    const fs::path folder = base / "Umbergrid";
    // A folder in the file's place makes the replacement fail without touching any permissions, as
    // a file cannot be renamed over a folder.
    fs::create_directories(folder / "saved-game");
    const std::string game = "a game";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(writeStateFile("saved-game", game.data(), game.size()));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("umbergrid: cannot save \""), std::string::npos) << errors;
    EXPECT_TRUE(fs::is_directory(folder / "saved-game"));
    // The one entry is the folder made above, so this holds only if Umbergrid had nothing else in
    // it before, such as a lock file.
    EXPECT_EQ(entriesIn(folder), 1);

    std::vector<unsigned char> bytes;
    std::string reason;
    EXPECT_EQ(readStateFile("saved-game", 64, bytes, reason), StateFileRead::NotAFile);
}

TEST(SecondCopy, FindsTheLockHeldAndChangesNothing)
{
    ASSERT_EQ(takeInstanceLock(), InstanceLock::Taken);
    const fs::path lock = fs::path(_wgetenv(L"LOCALAPPDATA")) / "Umbergrid" / "running.lock";
    // Read after the lock is taken, so that this copy's own writing is not mistaken for the second
    // one's.
    const auto written = fs::last_write_time(lock);
    // The text names the test below and must change along with it.
    EXPECT_EQ(runAsSecondCopy("SecondCopy.PlayedByTheCopyStartedSecond"), 0);
    EXPECT_EQ(fs::last_write_time(lock), written);
    // Asking again in the process that holds the lock answers Taken, not HeldElsewhere.
    EXPECT_EQ(takeInstanceLock(), InstanceLock::Taken) << "the first copy keeps its lock";
}

// Does its work only in the process started by the test above, while that one still holds the
// lock; in an ordinary run of the suite it is skipped.
TEST(SecondCopy, PlayedByTheCopyStartedSecond)
{
    if (!playingTheSecondCopy())
        GTEST_SKIP() << "played only by the copy a test starts";
    EXPECT_EQ(takeInstanceLock(), InstanceLock::HeldElsewhere);
}

} // namespace

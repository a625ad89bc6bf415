// The state folder's files: where they live, bounded reads, atomic writes
// that keep the previous file under a full disk and a read-only folder (and
// say so in one line), setting a refused file aside, what is no regular file
// refused without waiting on it, and the lock that lets only one copy run and
// tells a second copy who holds it.
#include "platform/single_instance.h"
#include "platform/state_file_writer.h"
#include "platform/state_files.h"

#include "tests/support/odd_files.h"
#include "tests/support/unwritable_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives each test an empty state home of its own. The functions under test take only a file name
// and find their folder through the environment, so SetUp points XDG_STATE_HOME at root and the
// files end up in root/umbergrid. HOME is put back in TearDown because one test changes it.
class StateFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps two test processes running at once out of each other's folder.
        root = fs::temp_directory_path() / ("umbergrid-state-files-" + std::to_string(getpid()));
        // An earlier process with the same id may have left files behind, and they would upset the
        // file counts.
        fs::remove_all(root);
        fs::create_directories(root);
        // Set again before each test, so the test that unsets it does not affect the next one.
        setenv("XDG_STATE_HOME", root.c_str(), 1);
        const char* home = std::getenv("HOME");
        // A std::string must not be built from a null pointer, which getenv returns when HOME is
        // unset.
        savedHome = home ? home : "";
    }
    void TearDown() override
    {
        setenv("HOME", savedHome.c_str(), 1);
        fs::remove_all(root);
    }

    // Reads the file without readStateFile, so the checks on writing do not lean on the reader. A
    // file that cannot be opened gives an empty vector.
    std::vector<unsigned char> contents(const fs::path& file) const
    {
        std::ifstream in(file, std::ios::binary);
        return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Counts whatever lies in the folder, so a leftover temporary file shows as a 2. The iterator
    // throws if the folder does not exist, so something must have been written first.
    int filesInFolder() const
    {
        int files = 0;
        for (const auto& entry : fs::directory_iterator(root / "umbergrid")) {
            (void)entry;
            ++files;
        }
        return files;
    }

    fs::path root;
    std::string savedHome;
};

TEST_F(StateFiles, LiveBelowTheStateHomeOrTheHomeFolder)
{
    EXPECT_EQ(stateFilePath("game"), (root / "umbergrid" / "game").string());
    // A relative path in XDG_STATE_HOME is treated as if it were unset: the folder falls back to
    // .local/state below HOME.
    setenv("XDG_STATE_HOME", "relative/path", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(stateFolder(), "/home/player/.local/state/umbergrid");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(stateFolder(), "/home/player/.local/state/umbergrid");
}

TEST_F(StateFiles, RoundTripReadsAtMostTheCapacityAndSetsAFileAside)
{
    const std::vector<unsigned char> bytes = {1, 2, 3, 4, 5};
    std::vector<unsigned char> back;
    std::string error;
    EXPECT_EQ(readStateFile("game", 16, back, error), StateFileRead::Missing);
    ASSERT_TRUE(writeStateFile("game", bytes.data(), bytes.size()));
    EXPECT_EQ(readStateFile("game", 5, back, error), StateFileRead::Read);
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(readStateFile("game", 4, back, error), StateFileRead::TooLong);
    EXPECT_EQ(back.size(), 5u) << "read more than one byte past the capacity";
    EXPECT_EQ(filesInFolder(), 1) << "a temporary file was left behind";

    ASSERT_TRUE(setStateFileAside("game"));
    EXPECT_EQ(readStateFile("game", 16, back, error), StateFileRead::Missing);
    EXPECT_EQ(contents(root / "umbergrid" / "game.bad"), bytes);
    EXPECT_TRUE(removeStateFile("game")) << "a missing file counts as removed";
}

TEST_F(StateFiles, AFailedSaveKeepsThePreviousFileAndSaysSo)
{
    const std::vector<unsigned char> before(100, 7), after(5000, 9);
    ASSERT_TRUE(writeStateFile("game", before.data(), before.size()));
    const fs::path file = root / "umbergrid" / "game";
    // Both ways start from the same 100 bytes of 7, because the first failure must leave them
    // untouched for the second.
    for (int way = 0; way < 2; ++way) {
        ::testing::internal::CaptureStderr();
        bool saved;
        if (way == 0) {
            // The failure lasts only as long as this object, to the end of the branch, so the
            // checks below run under normal conditions.
            FullDisk full(1000);
            saved = writeStateFile("game", after.data(), after.size());
        } else {
            ReadOnlyFolder readOnly((root / "umbergrid").string());
            saved = writeStateFile("game", after.data(), after.size());
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        const char* const name = way == 0 ? "full disk" : "read-only folder";
        EXPECT_FALSE(saved) << name;
        EXPECT_EQ(contents(file), before) << name << ": the previous file was lost";
        EXPECT_EQ(filesInFolder(), 1) << name << ": a temporary file was left behind";
        // rfind from position 0 can only match at the start, so this is a "starts with" check.
        EXPECT_EQ(said.rfind("umbergrid: cannot save \"" + file.string() + "\": ", 0), 0u) << said;
        EXPECT_NE(said.find("what was saved before is kept\n"), std::string::npos) << said;
        // The first newline must be the last character. For empty output both sides would be npos
        // and agree; the prefix check above is what catches a silent failure.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "more than one line: " << said;
    }
}

// At the first of a run of failing saves (a full disk) the file as saved
// before is marked older than the game, by a rename that needs no room, for
// a later start to tell; the next save that succeeds removes the mark, and
// a start that finds only the older file takes it back.
TEST_F(StateFiles, AFailingSaveMarksTheFileOlderUntilASaveSucceeds)
{
    const fs::path file = root / "umbergrid" / "game";
    const fs::path older = file.string() + ".older";
    const std::vector<unsigned char> before = {'o', 'l', 'd'}, after(5000, 9);
    ASSERT_TRUE(writeStateFile("game", before.data(), before.size()));
    StateFileWriter writer("game");
    ::testing::internal::CaptureStderr();
    {
        FullDisk full(1000);
        writer.replace(after);
        writer.finish();
    }
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(contents(older), before) << "the game as saved before was not kept as older";
    EXPECT_TRUE(takeBackOlderStateFile("game"));
    EXPECT_EQ(contents(file), before);
    EXPECT_FALSE(fs::exists(older));
    EXPECT_FALSE(takeBackOlderStateFile("game")) << "there is no older file now";

    ASSERT_TRUE(markStateFileOlder("game"));
    writer.replace(after);
    writer.finish();
    EXPECT_EQ(contents(file), std::vector<unsigned char>(after.begin(), after.end()));
    EXPECT_FALSE(fs::exists(older)) << "a save that succeeded left the mark";
}

// Whatever stands at a state file's path that is no regular file is refused
// at once, saying what it is: a FIFO held the start on its open forever.
TEST_F(StateFiles, WhatIsNoRegularFileIsRefusedWithoutWaitingOnIt)
{
    fs::create_directories(root / "umbergrid");
    const fs::path file = root / "umbergrid" / "game";
    for (std::size_t i = 0; i < oddFileCount; ++i) {
        const OddFile& odd = oddFiles[i];
        SCOPED_TRACE(odd.what);
        fs::remove_all(file);
        ASSERT_TRUE(odd.make(file.string()));
        const int result = resultWithin(5, [&odd] {
            std::vector<unsigned char> bytes;
            std::string reason;
            const StateFileRead read = readStateFile("game", 16, bytes, reason);
            return read == StateFileRead::NotAFile && reason == odd.reason && bytes.empty() ? 0 : 1;
        });
        EXPECT_NE(result, -1) << "the read waited on it";
        EXPECT_EQ(result, 0) << "not refused as " << odd.reason;
        EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << "it was touched";
    }
    // The lock file too: a FIFO there neither holds the start nor a second
    // copy asking the first one forward.
    ASSERT_TRUE(oddFiles[0].make((root / "umbergrid" / "running.lock").string()));
    EXPECT_EQ(resultWithin(5, [] { return askRunningCopyForward() ? 1 : 0; }), 0);
    EXPECT_EQ(resultWithin(5, [] { return takeInstanceLock() == InstanceLock::Unavailable ? 0 : 1; }), 0);
}

// A child process is the running copy; this process, the second copy,
// finds the lock held, creates or changes no file, and asks the holder
// forward: the child hears SIGUSR1.
TEST_F(StateFiles, OnlyOneCopyHoldsTheLockAndASecondOneAsksItForward)
{
    // Made before the fork so that both processes share it: the child reports through it once it
    // has tried for the lock.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Static, so the handler can reach it without a capture, which a function pointer could
        // not carry; volatile sig_atomic_t is the type a handler may write.
        static volatile std::sig_atomic_t asked = 0;
        struct sigaction action = {};
        action.sa_handler = [](int) { asked = 1; };
        // Installed before the lock is taken. SIGUSR1 ends a process by default, so a request
        // arriving right after the lock is held would otherwise kill the child.
        sigaction(SIGUSR1, &action, nullptr);
        const char taken = takeInstanceLock() == InstanceLock::Taken ? 'y' : 'n';
        (void)!write(ready[1], &taken, 1);
        // At most 300 waits of 10 ms, about three seconds, so the child ends even if nobody asks.
        for (int i = 0; i < 300 && !asked; ++i)
            usleep(10000);
        // _exit leaves without running the exit handlers or flushing the output buffers copied
        // from the parent. The status carries the answer: 0 when asked.
        _exit(asked ? 0 : 1);
    }
    char taken = 0;
    // Blocks until the child has answered, so the second copy never races the first for the lock.
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    const fs::path lock = root / "umbergrid" / "running.lock";
    // Taken before the second attempt, to show afterwards that the attempt did not write to the
    // lock file.
    const auto written = fs::last_write_time(lock);
    EXPECT_EQ(takeInstanceLock(), InstanceLock::HeldElsewhere);
    EXPECT_TRUE(askRunningCopyForward());
    int status = 0;
    waitpid(child, &status, 0);
    // WIFEXITED is false for a child killed by a signal, so a missing handler fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the running copy was not asked forward";
    EXPECT_EQ(fs::last_write_time(lock), written);
    EXPECT_EQ(filesInFolder(), 1);
    close(ready[0]);
    close(ready[1]);
}

// The writing thread: the newest request wins, a removal too; finish waits
// for all of it, and the writer's end carries out what still waits.
TEST_F(StateFiles, TheWriterCarriesOutTheNewestRequestAndFinishesBeforeItEnds)
{
    const fs::path file = root / "umbergrid" / "game";
    {
        StateFileWriter writer("game");
        // Fifty requests without waiting. Versions in between may be skipped, but after finish the
        // file must hold the last one, a thousand bytes of 50.
        for (unsigned char n = 1; n <= 50; ++n)
            writer.replace(std::vector<uint8_t>(1000, n));
        writer.finish();
        EXPECT_EQ(contents(file), std::vector<unsigned char>(1000, 50));
        writer.replace(std::vector<uint8_t>(10, 1));
        // The removal replaces the waiting write, or deletes its file if it was already written;
        // either way no file may remain.
        writer.remove();
        writer.finish();
        EXPECT_FALSE(fs::exists(file)) << "a removal asked last did not win";
        // No finish here on purpose: the destructor alone must get these seven bytes to disk.
        writer.replace(std::vector<uint8_t>(7, 7));
    } // ends here, after the last request
    EXPECT_EQ(contents(file), std::vector<unsigned char>(7, 7));
    EXPECT_EQ(filesInFolder(), 1);
}

// Saves that keep failing, one at every click, are reported once; after a
// save that succeeded, a new failure is reported again.
TEST_F(StateFiles, TheWriterReportsAFailingSaveOnceUntilOneSucceeds)
{
    ASSERT_TRUE(writeStateFile("game", "old", 3));
    StateFileWriter writer("game");
    // Counts the lines three failing saves put on stderr. Both calls use the same writer, since
    // what it remembers of the last failure is what is tested.
    const auto failingSaves = [&] {
        ::testing::internal::CaptureStderr();
        {
            // The inner block makes the folder writable again before the output is collected and
            // the next save tried.
            ReadOnlyFolder readOnly((root / "umbergrid").string());
            for (unsigned char n = 1; n <= 3; ++n) {
                writer.replace(std::vector<uint8_t>(10, n));
                // Waiting after each request makes three separate failures. Without it, newer
                // requests could replace older ones and a single failure would pass as "reported
                // once".
                writer.finish();
            }
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        return static_cast<int>(std::count(said.begin(), said.end(), '\n'));
    };
    EXPECT_EQ(failingSaves(), 1);
    EXPECT_EQ(contents(root / "umbergrid" / "game"), std::vector<unsigned char>({'o', 'l', 'd'}));
    // This save succeeds, which ends the run of failures and makes the next one worth a line
    // again.
    writer.replace(std::vector<uint8_t>(4, 4));
    writer.finish();
    EXPECT_EQ(failingSaves(), 1) << "a failure after a success was not reported";
}

} // namespace

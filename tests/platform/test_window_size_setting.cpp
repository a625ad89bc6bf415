// The window size kept between starts: the size a window opens at, the
// stored value read back (refused when it is not one this game wrote,
// brought inside the allowed sizes when it is), and its round trip beside
// the profile.
#include "platform/window_size_setting.h"
#include "tests/support/process_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The smallest case of the start size: the table below expects it when nothing is stored and the
// desktop has no room for twice this size, 1600 x 1200.
constexpr WindowSize frame{800, 600};

// The doubled size needs 64 pixels to spare both ways: 1600 + 64 = 1664 and 1200 + 64 = 1264 just
// pass, while a width of 1663 falls back to the frame. At 1920 x 1160 the width would do but the
// height is short of 1264, so one tight side is enough to refuse it.
TEST(WindowStartSize, FollowsTheStoredSizeOrTheDesktopsRoom)
{
    const WindowSize stored1000{1000, 750}, storedHuge{3000, 2000}, storedTiny{100, 50};
    const struct {
        const char* what;
        // Null stands for a first start, with no size stored.
        const WindowSize* stored;
        // 0 x 0 means the desktop's size is unknown: a stored size then keeps its 3000 x 2000
        // instead of being cut down to nothing.
        WindowSize desktop;
        WindowSize expected;
    } cases[] = {
        {"first start, 2560 x 1400 usable", nullptr, {2560, 1400}, {1600, 1200}},
        {"first start, exactly room to spare", nullptr, {1664, 1264}, {1600, 1200}},
        {"first start, a pixel short of room", nullptr, {1663, 1264}, {800, 600}},
        {"first start, 1920 x 1160 usable", nullptr, {1920, 1160}, {800, 600}},
        {"first start, unknown desktop", nullptr, {0, 0}, {800, 600}},
        {"stored size that fits", &stored1000, {1920, 1040}, {1000, 750}},
        {"stored size larger than the desktop", &storedHuge, {1920, 1040}, {1920, 1040}},
        {"stored size below the smallest", &storedTiny, {1920, 1040}, {400, 300}},
        {"stored size, unknown desktop", &storedHuge, {0, 0}, {3000, 2000}},
    };
    for (const auto& c : cases) {
        const WindowSize size = startWindowSize(c.stored, frame, c.desktop);
        EXPECT_EQ(size.width, c.expected.width) << c.what;
        EXPECT_EQ(size.height, c.expected.height) << c.what;
    }
}

// Builds the stored form by hand, apart from the code under test, so that a change of the layout
// shows up here: a version byte, three zero bytes, then width and height.
std::vector<std::uint8_t> record(std::uint8_t version, std::uint32_t width, std::uint32_t height)
{
    std::vector<std::uint8_t> bytes{version, 0, 0, 0};
    for (std::uint32_t value : {width, height})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    return bytes;
}

TEST(WindowSizeValue, RefusesWhatThisGameDidNotWriteAndBringsSizesInside)
{
    std::vector<std::uint8_t> reserved = record(1, 1000, 750);
    // Any of the three bytes after the version would do; width and height stay valid, so only the
    // reserved byte can cause the refusal.
    reserved[2] = 7;
    std::vector<std::uint8_t> longer = record(1, 1000, 750);
    longer.push_back(0);
    std::vector<std::uint8_t> shorter = record(1, 1000, 750);
    shorter.pop_back();
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool taken;
        // Numbers out of range are still taken, but clamped to 400 x 300 and 16384 x 16384. The
        // largest ones would turn negative in a signed 32-bit integer and clamp to the smallest
        // size, so the limit must be applied while they are unsigned.
        WindowSize size;
    } cases[] = {
        {"1000 x 750", record(1, 1000, 750), true, {1000, 750}},
        {"zero sizes", record(1, 0, 0), true, {400, 300}},
        {"the largest numbers", record(1, 0xFFFFFFFFu, 0x80000000u), true, {16384, 16384}},
        {"another version", record(2, 1000, 750), false, {}},
        {"reserved bytes set", reserved, false, {}},
        {"a byte too long", longer, false, {}},
        {"a byte short", shorter, false, {}},
        {"empty", {}, false, {}},
    };
    for (const auto& c : cases) {
        WindowSize size;
        std::string problem;
        // The empty vector may hand over a null pointer with length 0, so the length has to be
        // checked before a byte is read.
        EXPECT_EQ(decodeWindowSize(c.bytes.data(), c.bytes.size(), size, problem), c.taken) << c.what;
        if (c.taken) {
            EXPECT_EQ(size.width, c.size.width) << c.what;
            EXPECT_EQ(size.height, c.size.height) << c.what;
        } else {
            EXPECT_FALSE(problem.empty()) << c.what;
        }
    }
}

class StoredWindowSize : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("umbergrid-window-" + std::to_string(getpid()));
        // Clears what an earlier run with the same process id left. The folder is not created
        // again, so the first save has to make the whole path.
        fs::remove_all(folder);
        setEnvironmentVariable("XDG_CONFIG_HOME", folder.string().c_str(), true);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path valueFile() const { return folder / "Software" / "Ketterby" / "Settings" / "UmbergridWindow"; }

    fs::path folder;
};

TEST_F(StoredWindowSize, IsKeptBesideTheProfileInTwelveBytes)
{
    WindowSize size;
    EXPECT_FALSE(loadWindowSize(size)) << "nothing stored yet";
    ASSERT_TRUE(saveWindowSize({1234, 777}));
    // Four bytes of version and reserved zeros, then four each for width and height.
    EXPECT_EQ(fs::file_size(valueFile()), 12u);
    EXPECT_FALSE(fs::exists(valueFile().parent_path() / "Umbergrid")) << "the profile is not touched";
    ASSERT_TRUE(loadWindowSize(size));
    EXPECT_EQ(size.width, 1234);
    EXPECT_EQ(size.height, 777);
}

TEST_F(StoredWindowSize, ABadValueIsRefusedWithOneLineAndLeftAlone)
{
    fs::create_directories(valueFile().parent_path());
    {
        std::ofstream out(valueFile(), std::ios::binary);
        // These 24 characters are twice the length of a valid record, and their first byte is not
        // version 1.
        out << "not a window size at all";
    }
    WindowSize size;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(loadWindowSize(size));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("window size"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(fs::file_size(valueFile()), 24u) << "the value is left as it was";
}

} // namespace

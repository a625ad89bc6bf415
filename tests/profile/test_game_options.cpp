// The game options stored beside the profile: the defaults, the round trip
// through the store, the refusal of values of another size, version or
// with unknown bits (the defaults, one line, the stored value kept), and a
// failed save that keeps what was stored.
#include "profile/game_options.h"

#include "platform/settings_store.h"
#include "tests/profile/own_settings_folder.h"
#include "tests/support/unwritable_storage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Has to name the same place the options are saved to, or stored() would find nothing. The folder
// made read-only in the last test follows this key.
const char* const key = "Software\\Ketterby\\Settings\\";
const char* const value = "UmbergridOptions";

class GameOptionsStore : public OwnSettingsFolder {
protected:
    static void store(const Bytes& bytes)
    {
        ASSERT_TRUE(writeStoredValue(key, value, bytes.data(), bytes.size()));
    }
    // Gives no bytes both when nothing is stored and when an empty value is. The buffer has to be
    // larger than the longest case below, 200 bytes.
    static Bytes stored()
    {
        Bytes bytes(256);
        std::size_t length = 0;
        if (!readStoredValue(key, value, bytes.data(), bytes.size(), &length))
            return Bytes();
        bytes.resize(length);
        return bytes;
    }
};

TEST_F(GameOptionsStore, BothAreOnUntilChangedAndEveryChoiceComesBack)
{
    const GameOptions fresh = loadGameOptions();
    EXPECT_TRUE(fresh.highlightDigit);
    EXPECT_TRUE(fresh.tidyMarks);
    EXPECT_TRUE(stored().empty()) << "loading writes nothing";

    // Runs through all four combinations. The stored value is a version byte, 1, then a byte with
    // the highlight in bit 0 and tidying in bit 1: tidying alone is stored as 1, 2.
    for (int bits = 0; bits < 4; ++bits) {
        GameOptions chosen;
        chosen.highlightDigit = (bits & 1) != 0;
        chosen.tidyMarks = (bits & 2) != 0;
        ASSERT_TRUE(saveGameOptions(chosen));
        EXPECT_EQ(stored(), (Bytes{1, static_cast<uint8_t>(bits)}));
        const GameOptions loaded = loadGameOptions();
        EXPECT_EQ(loaded.highlightDigit, chosen.highlightDigit) << bits;
        EXPECT_EQ(loaded.tidyMarks, chosen.tidyMarks) << bits;
    }
}

TEST_F(GameOptionsStore, AValueOfAnotherShapeGivesTheDefaultsWithOneLineAndIsKept)
{
    struct Case { const char* name; Bytes bytes; };
    // Most of these have both option bits clear, so a loader that accepted them would turn the
    // options off and fail the checks for the defaults.
    const Case cases[] = {
        {"empty", {}},
        {"short", {1}},
        {"long", {1, 0, 0}},
        {"version 0", {0, 0}},
        {"version 2", {2, 0}},
        {"an unknown bit", {1, 4}},
        {"every bit", {1, 0xFF}},
        {"longer than any", Bytes(200, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.bytes);
        ::testing::internal::CaptureStderr();
        const GameOptions loaded = loadGameOptions();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(loaded.highlightDigit);
        EXPECT_TRUE(loaded.tidyMarks);
        // Position 0 means that the message opens the output.
        EXPECT_EQ(said.find("umbergrid: the stored game options are refused"), 0u) << said;
        // The first line break must also be the last character, which rules out a second line.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        EXPECT_EQ(stored(), c.bytes) << "what was stored stays until an option changes";
    }
}

TEST_F(GameOptionsStore, AFailedSaveKeepsWhatWasStored)
{
    GameOptions off;
    // Both off is stored as 1, 0, while the defaults would be 1, 3, so a failed save that still
    // wrote something would show.
    off.highlightDigit = off.tidyMarks = false;
    ASSERT_TRUE(saveGameOptions(off));
    {
        // The folder is read-only just within this block, and the stored value is read after it
        // ends.
        ReadOnlyFolder readOnly(folder + "/Software/Ketterby/Settings");
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(saveGameOptions(GameOptions()));
        EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
    }
    EXPECT_EQ(stored(), (Bytes{1, 0}));
}

} // namespace

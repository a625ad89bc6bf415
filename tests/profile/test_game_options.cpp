// The game options stored beside the profile: the defaults, the round trip
// through the store, a value of the first version still read, the refusal of
// values of another size, version or with unknown bits or check (the
// defaults, one line, the stored value kept), and a failed save that keeps
// what was stored.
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

// The backslashes become folders on disk, so the value is a file under the test's own folder. The
// failed-save test relies on this when it makes that folder read-only.
const char* const key = "Software\\Ketterby\\Settings\\";
const char* const value = "UmbergridOptions";

class GameOptionsStore : public OwnSettingsFolder {
protected:
    static void store(const Bytes& bytes)
    {
        ASSERT_TRUE(writeStoredValue(key, value, bytes.data(), bytes.size()));
    }
    // Gives the raw stored bytes, without the options' own decoding. An empty vector comes back
    // both for a failed read and for a value of no bytes.
    static Bytes stored()
    {
        // 256 bytes leave room for the longest value stored here, the 200 bytes of "longer than
        // any".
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
    EXPECT_EQ(fresh.check, DigitCheck::Clashes);
    EXPECT_FALSE(fresh.typeToPlace);
    EXPECT_FALSE(fresh.showHouses);
    EXPECT_TRUE(stored().empty()) << "loading writes nothing";

    // The four switches are the low four bits, so 0 to 15 covers their combinations, and the inner
    // loop pairs each with the known checks.
    for (int bits = 0; bits < 16; ++bits) {
        for (int check = 0; check < digitCheckCount; ++check) {
            GameOptions chosen;
            chosen.highlightDigit = (bits & 1) != 0;
            chosen.tidyMarks = (bits & 2) != 0;
            chosen.typeToPlace = (bits & 4) != 0;
            chosen.showHouses = (bits & 8) != 0;
            chosen.check = static_cast<DigitCheck>(check);
            ASSERT_TRUE(saveGameOptions(chosen));
            // The bytes are version, switches and check. With bits 5 and check 1, highlightDigit
            // and typeToPlace are on and the value must be {2, 5, 1}.
            EXPECT_EQ(stored(), (Bytes{2, static_cast<uint8_t>(bits), static_cast<uint8_t>(check)}));
            const GameOptions loaded = loadGameOptions();
            EXPECT_EQ(loaded.highlightDigit, chosen.highlightDigit) << bits;
            EXPECT_EQ(loaded.tidyMarks, chosen.tidyMarks) << bits;
            EXPECT_EQ(loaded.typeToPlace, chosen.typeToPlace) << bits;
            EXPECT_EQ(loaded.showHouses, chosen.showHouses) << bits;
            EXPECT_EQ(loaded.check, chosen.check) << check;
        }
    }
}

// The options an older game stored: its two choices, the others as new.
TEST_F(GameOptionsStore, AValueOfTheFirstVersionKeepsItsChoices)
{
    for (int bits = 0; bits < 4; ++bits) {
        // The first version has two bytes and knows two bits: {1, 2} means tidyMarks on and
        // highlightDigit off.
        store(Bytes{1, static_cast<uint8_t>(bits)});
        ::testing::internal::CaptureStderr();
        const GameOptions loaded = loadGameOptions();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(loaded.highlightDigit, (bits & 1) != 0) << bits;
        EXPECT_EQ(loaded.tidyMarks, (bits & 2) != 0) << bits;
        EXPECT_EQ(loaded.check, DigitCheck::Clashes);
        EXPECT_FALSE(loaded.typeToPlace);
        EXPECT_FALSE(loaded.showHouses);
    }
}

TEST_F(GameOptionsStore, AValueOfAnotherShapeGivesTheDefaultsWithOneLineAndIsKept)
{
    struct Case { const char* name; Bytes bytes; };
    // The bits and checks lie just past what is known: 4 is typeToPlace in version 2 but unknown
    // to version 1, 16 follows the four switches, and 3 follows the last check.
    const Case cases[] = {
        {"empty", {}},
        {"short", {1}},
        {"long", {1, 0, 0}},
        {"version 0", {0, 0}},
        {"version 2 short", {2, 0}},
        {"version 2 long", {2, 0, 0, 0}},
        {"version 3", {3, 0, 0}},
        {"an unknown bit", {1, 4}},
        {"every bit", {1, 0xFF}},
        {"an unknown bit of version 2", {2, 16, 0}},
        {"an unknown check", {2, 0, 3}},
        {"every check bit", {2, 0, 0xFF}},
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
        EXPECT_EQ(loaded.check, DigitCheck::Clashes);
        EXPECT_EQ(said.find("umbergrid: the stored game options are refused"), 0u) << said;
        // The first line break must be the last character. An empty message would pass here too,
        // as npos equals size() - 1 wrapped round, but the line above fails for it.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
        EXPECT_EQ(stored(), c.bytes) << "what was stored stays until an option changes";
    }
}

TEST_F(GameOptionsStore, AFailedSaveKeepsWhatWasStored)
{
    GameOptions off;
    // With both switches off and the check left at its default, the stored bytes are {2, 0, 0},
    // which the end of the test looks for.
    off.highlightDigit = off.tidyMarks = false;
    ASSERT_TRUE(saveGameOptions(off));
    {
        // The block limits the read-only folder to the failing save; it is gone again before the
        // value is read back.
        ReadOnlyFolder readOnly(folder + "/Software/Ketterby/Settings");
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(saveGameOptions(GameOptions()));
        EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
    }
    EXPECT_EQ(stored(), (Bytes{2, 0, 0}));
}

} // namespace

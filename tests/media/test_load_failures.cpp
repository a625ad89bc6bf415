// Every picture, font and sound of the game's Resources broken in every way
// in turn: the handle stays as harmless as ever, and the standard error
// stream names the file once, with the reason.
#include "media/kt_font.h"
#include "media/kt_sound.h"
#include "media/kt_sprite.h"
#include "media/load_failure.h"
#include "tests/media/gl_test.h"
#include "tests/media/media_fixtures.h"
#include "tests/support/broken_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

bool endsWith(const std::string& text, const std::string& end)
{
    // The length test has to come first: with a text shorter than the ending the subtraction would
    // wrap round, and compare would throw for a start past the end.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string expectedReason(Breakage how, const std::string& garbage)
{
    // Three kinds of breakage read the same for every file. Garbage depends on the format, so its
    // text is handed in from loadsAsFailed.
    switch (how) {
    case Breakage::Missing: return "file is missing";
    case Breakage::CutShort: return "file is cut short";
    case Breakage::Garbage: return garbage;
    // The words in brackets are the system's own text for opening or reading a folder as a file,
    // so this match depends on that wording.
    case Breakage::Unreadable: return "cannot read the file (Is a directory)";
    }
    return "";
}

// Loads the file through the handle of its kind, twice, and answers whether
// the handle came out as a failed load leaves it, and the reason it expects.
bool loadsAsFailed(const std::string& name, std::string& garbageReason)
{
    const KtString file = KtString::fromText(name.c_str());
    if (endsWith(name, ".png")) {
        garbageReason = "not a PNG file";
        KtSprite sprite;
        sprite.load(file);
        // The second load is there for the caller, which expects a single line on standard error
        // however often the same file fails.
        sprite.load(file);
        // A sprite that failed to load does not count as empty, yet has no size. The font's glyph
        // sprite below must be empty instead.
        return !sprite.isEmpty() && sprite.width() == 0 && sprite.height() == 0;
    }
    if (endsWith(name, ".fnt")) {
        garbageReason = "not a font file";
        KtFont font;
        // The second load runs only when the first returns false, so a load that wrongly succeeds
        // makes the answer false either way.
        bool loaded = font.load(file) || font.load(file);
        return !loaded && font.glyphSprite().isEmpty();
    }
    // Every name that is neither .png nor .fnt ends up here, so callers must pass only the three
    // kinds.
    garbageReason = "not a WAV file";
    KtSound sound;
    bool loaded = sound.load(file) || sound.load(file);
    return !loaded && sound.play() == 0;
}

// Runs each test inside its own scratch folder, so files can be written and loaded by bare name,
// and the expected messages hold just that name.
class LoadFailureTest : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        keepAudioDeviceOpen.load(KtString()); // not reopened for every sound
        start = fs::current_path();
        fs::current_path(scratch.path());
    }
    void TearDown() override
    {
        // Members are destroyed after TearDown, so the process has left the scratch folder before
        // its object goes.
        fs::current_path(start);
        // A name already reported stays silent until forgotten, which would carry over into later
        // tests in the same process.
        forgetReportedLoadFailures();
        GlTest::TearDown();
    }

    KtSound keepAudioDeviceOpen;
    ScratchFolder scratch{"umbergrid-broken-media"};
    fs::path start;
};

TEST_F(LoadFailureTest, EveryResourceBrokenAnyWayIsNamedOnceWithItsReason)
{
    // SetUp has already moved into the scratch folder, so the variable must hold an absolute path;
    // a relative one would be looked up there.
    const std::string resources = std::getenv("UMBERGRID_RESOURCES");
    int checked = 0;
    for (const std::string& name : fileNames(resources)) {
        if (!endsWith(name, ".png") && !endsWith(name, ".fnt") && !endsWith(name, ".wav"))
            continue;
        const std::vector<unsigned char> good = fileBytes(resources + "/" + name);
        for (Breakage how : allBreakages) {
            SCOPED_TRACE(name + " " + breakageName(how));
            writeBrokenFile(name, good, how);
            std::string garbageReason;
            testing::internal::CaptureStderr();
            // The result is kept and checked after the capture has ended, so the captured text
            // holds only what the loads wrote.
            const bool failedAsItShould = loadsAsFailed(name, garbageReason);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(failedAsItShould);
            // The whole text is compared, so a second report fails too. A missing splash.png must
            // give exactly: umbergrid: cannot load "splash.png": file is missing, and one line
            // end.
            EXPECT_EQ(said, "umbergrid: cannot load \"" + name + "\": " + expectedReason(how, garbageReason) + "\n");
            // The next breakage uses the same name, and Missing needs nothing to be there. The
            // report must be forgotten as well, or the next kind would print nothing.
            fs::remove(name);
            forgetReportedLoadFailures();
            ++checked;
        }
    }
    // Guards against a pass with little or nothing checked: 320 checks are 80 files at four
    // breakages each.
    EXPECT_GE(checked, 4 * 80) << "the build's Resources are incomplete";
}

TEST_F(LoadFailureTest, GoodFilesAndOtherNamesSayNothing)
{
    const std::string resources = std::getenv("UMBERGRID_RESOURCES");
    testing::internal::CaptureStderr();
    KtSprite sprite;
    KtFont font;
    KtSound sound;
    EXPECT_TRUE(sprite.load(KtString::fromText((resources + "/splash.png").c_str())));
    EXPECT_TRUE(font.load(KtString::fromText((resources + "/font_main.fnt").c_str())));
    EXPECT_TRUE(sound.load(KtString::fromText((resources + "/sound_check.wav").c_str())));
    // This sprite already holds a good picture, while the next one is fresh; a missing file must
    // be reported for both.
    sprite.load(KtString("gone.png"));
    KtSprite other;
    other.load(KtString("also_gone.png"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "umbergrid: cannot load \"gone.png\": file is missing\n"
              "umbergrid: cannot load \"also_gone.png\": file is missing\n");
}

// Faults a broken copy seldom has, each with its own reason.
TEST_F(LoadFailureTest, OtherFaultsGiveTheirOwnReasons)
{
    const std::string resources = std::getenv("UMBERGRID_RESOURCES");
    std::vector<unsigned char> badChecksum = fileBytes(resources + "/game_check.png");
    // Byte 20 follows 8 signature, 4 length, 4 type and 4 width bytes, so it is the top byte of
    // the height. The chunk's stored CRC then no longer fits.
    badChecksum[20] ^= 0x01; // inside the IHDR chunk's data
    FontFixture font;
    font.imageWidth = -4;
    font.glyphHeight = 2;
    const std::vector<uint8_t> tone(400, 0x80);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    };
    // Each WAV differs from a plain one in a single respect: 12 bits a sample, format tag 3
    // (floating point), or a size of 4000 given with only 400 bytes of tone.
    const Case cases[] = {
        {"checksum.png", badChecksum, "broken PNG data (IHDR: CRC error)"},
        {"empty.png", {}, "file is empty"},
        {"negative.fnt", font.bytes(), "bad glyph strip size"},
        {"twelve_bits.wav", waveBytes(pcmFormat(1, 22050, 12), tone), "unsupported sound format"},
        {"float.wav", waveBytes(pcmFormat(1, 22050, 32, 3), tone), "not PCM sound"},
        {"no_data.wav", waveBytes(pcmFormat(1, 22050, 8), tone, 4000), "file is cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeBytes(c.name, c.bytes));
        // Filled by loadsAsFailed but not used here, since the table holds the reason. Every case
        // has its own name, so nothing needs forgetting between them.
        std::string garbageReason;
        testing::internal::CaptureStderr();
        EXPECT_TRUE(loadsAsFailed(c.name, garbageReason));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("umbergrid: cannot load \"") + c.name + "\": " + c.reason + "\n");
    }
}

} // namespace

// The RIFF walk of WAV files: the chunks it finds, the PCM rule, and that no
// size in the file makes it read outside the file's bytes.
#include "media/wave_file.h"

#include "tests/media/media_fixtures.h"
#include "tests/support/guarded_bytes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The file's bytes right before an unreadable page: any read past their
// end stops the test with a fault.
class GuardedWave {
public:
    // In the initializer the outer name is the member and the inner one the parameter, which hides
    // it.
    explicit GuardedWave(const std::vector<uint8_t>& bytes) : bytes(bytes) {}
    bool parse(WaveSound& sound) const { return parseWave(bytes.data(), bytes.size(), sound); }

private:
    GuardedBytes bytes;
};

// Byte i is i * 7 + 3 cut to eight bits: 3, 10, 17 and so on, with 36 giving 255 and 37 giving 6.
// Neighbours differ, so data taken one byte off does not compare equal. The same count gives the
// same bytes each time, so a test can call this again for its expected value.
std::vector<uint8_t> someSamples(std::size_t count)
{
    std::vector<uint8_t> data(count);
    for (std::size_t i = 0; i < count; ++i)
        data[i] = static_cast<uint8_t>(i * 7 + 3);
    return data;
}

// Overwrites four bytes in place, lowest first. The vector must already reach at + 4, since the
// indexing checks nothing.
void putLittle32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(WaveFile, SixteenByteFormatChunkLoadsWithItsData)
{
    const auto data = someSamples(400);
    GuardedWave file(waveBytes(pcmFormat(2, 22050, 16), data));
    WaveSound sound;
    ASSERT_TRUE(file.parse(sound));
    EXPECT_EQ(sound.format.formatTag, 1);
    EXPECT_EQ(sound.format.channels, 2);
    EXPECT_EQ(sound.format.samplesPerSecond, 22050u);
    // 22050 samples a second times the 4 bytes of a block, which is 2 channels of 2 bytes.
    EXPECT_EQ(sound.format.averageBytesPerSecond, 88200u);
    EXPECT_EQ(sound.format.blockAlign, 4);
    EXPECT_EQ(sound.format.bitsPerSample, 16);
    // The two bytes after a 16-byte record are the next chunk's "da".
    EXPECT_EQ(sound.format.extraSize, 'd' | ('a' << 8));
    EXPECT_EQ(sound.data, data);
}

TEST(WaveFile, SkipsOtherChunksAndTakesAnOverlongRiffSizeAsTheFileEnd)
{
    auto format = pcmFormat(1, 8000, 8);
    format.push_back(0); // an 18-byte record with its extra size
    format.push_back(0);
    auto bytes = waveBytes(format, someSamples(33));
    // A "LIST" chunk of odd size (padded) between "fmt " and "data".
    const std::size_t dataAt = 12 + 8 + 18;
    // The size field says 3, and the zero after "abc" is the pad byte it leaves out. A walk that
    // stepped on by 3 instead of 4 would stand one byte before "data" and miss it.
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.begin() + dataAt, list.begin(), list.end());
    putLittle32(bytes, 4, 0xFFFFFFFFu);
    GuardedWave file(bytes);
    WaveSound sound;
    ASSERT_TRUE(file.parse(sound));
    EXPECT_EQ(sound.format.extraSize, 0);
    EXPECT_EQ(sound.data, someSamples(33));
}

struct BadWave {
    const char* what;
    std::vector<uint8_t> bytes;
};

std::vector<BadWave> badWaves()
{
    const auto good = waveBytes(pcmFormat(1, 44100, 16), someSamples(100));
    std::vector<BadWave> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"only RIFF", {'R', 'I', 'F', 'F'}});
    auto avi = good;
    std::memcpy(avi.data() + 8, "AVI ", 4);
    cases.push_back({"not WAVE", avi});
    cases.push_back({"float samples", waveBytes(pcmFormat(1, 44100, 32, 3), someSamples(100))});
    // The data chunk still claims 100 bytes while 99 are left. The RIFF size is too long as well,
    // but the test above shows that this alone is accepted.
    cases.push_back({"data cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)});
    // Added to the 44 bytes before the samples, this size no longer fits a signed 32-bit number.
    cases.push_back({"data size past the file", waveBytes(pcmFormat(1, 44100, 16), someSamples(100), 0x7FFFFFF0)});
    cases.push_back({"ends after fmt", std::vector<uint8_t>(good.begin(), good.begin() + 12 + 8 + 16)});
    cases.push_back({"fmt record cut", std::vector<uint8_t>(good.begin(), good.begin() + 12 + 8 + 10)});
    auto hugeFormat = good;
    // Offset 16 is the size field of the fmt chunk. In 32 bits, 20 + 0xFFFFFFF0 wraps to 4, so an
    // end computed that way would seem to lie inside the file.
    putLittle32(hugeFormat, 16, 0xFFFFFFF0u);
    cases.push_back({"fmt size past the file", hugeFormat});
    // "data" before "fmt ": the search for data starts after fmt.
    std::vector<uint8_t> swapped = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E',
                                    'd', 'a', 't', 'a', 2, 0, 0, 0, 1, 2};
    const auto format = pcmFormat(1, 44100, 16);
    swapped.insert(swapped.end(), {'f', 'm', 't', ' ', 16, 0, 0, 0});
    swapped.insert(swapped.end(), format.begin(), format.end());
    swapped.insert(swapped.end(), {0, 0});
    // The RIFF size leaves out its own 8-byte header: 48 bytes in all give 40.
    putLittle32(swapped, 4, static_cast<uint32_t>(swapped.size() - 8));
    cases.push_back({"data before fmt", swapped});
    return cases;
}

TEST(WaveFile, RejectsBrokenFilesWithoutReadingPastTheirEnd)
{
    for (const BadWave& bad : badWaves()) {
        SCOPED_TRACE(bad.what);
        GuardedWave file(bad.bytes);
        // A fresh sound for each case, so the check for empty data cannot be met or spoiled by an
        // earlier one.
        WaveSound sound;
        EXPECT_FALSE(file.parse(sound));
        EXPECT_TRUE(sound.data.empty());
    }
}

TEST(WaveFile, ReadsFilesFromDisk)
{
    WaveSound sound;
    EXPECT_FALSE(readWaveFile((fixtureFolder() + "missing.wav").c_str(), sound));
    EXPECT_FALSE(readWaveFile(nullptr, sound));

    const std::string path = fixtureFolder() + "short.wav";
    ASSERT_TRUE(writeBytes(path, waveBytes(pcmFormat(1, 11025, 8), someSamples(20))));
    ASSERT_TRUE(readWaveFile(path.c_str(), sound));
    EXPECT_EQ(sound.data, someSamples(20));
}

TEST(WaveFile, ReadsAWaveFileMadeElsewhere)
{
    const char* path = "/usr/share/sounds/alsa/Front_Center.wav";
    if (access(path, R_OK) != 0)
        GTEST_SKIP() << path << " is not installed";
    WaveSound sound;
    ASSERT_TRUE(readWaveFile(path, sound));
    EXPECT_EQ(sound.format.formatTag, 1);
    EXPECT_GT(sound.format.channels, 0);
    EXPECT_EQ(sound.format.averageBytesPerSecond, sound.format.samplesPerSecond * sound.format.blockAlign);
    EXPECT_GT(sound.data.size(), 1000u);
}

} // namespace

// Starting the audio system where there is no sound: one line of the game's
// own, however often sound is asked for, and none of the audio libraries'
// noise.
#include "platform/audio_device.h"
#include "tests/support/process_environment.h"
#include "platform/audio_system.h"
#include "platform/platform.h"
#include "tests/support/text_lines.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct NoSoundCase {
    const char* label;
    const char* driver;
    const char* device; // AUDIODEV, or null
};

void PrintTo(const NoSoundCase& c, std::ostream* out)
{
    *out << c.label;
}

class NoSound : public ::testing::TestWithParam<NoSoundCase> {
protected:
    void SetUp() override { forgetNoSoundReport(); }
    void TearDown() override
    {
        setEnvironmentVariable("SDL_AUDIODRIVER", "dummy", true);
        unsetEnvironmentVariable("AUDIODEV");
    }
};

TEST_P(NoSound, IsSaidOnceInTheGamesOwnWords)
{
    setEnvironmentVariable("SDL_AUDIODRIVER", GetParam().driver, true);
    if (GetParam().device)
        setEnvironmentVariable("AUDIODEV", GetParam().device, true);
    testing::internal::CaptureStderr();
    AudioDevice* first = openAudioDevice();
    AudioDevice* second = openAudioDevice();
    platformBeep();
    const std::vector<std::string> lines = linesOf(testing::internal::GetCapturedStderr());
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[0].rfind("umbergrid: no sound device (", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("); playing without sound"), std::string::npos) << lines[0];
}

// A driver SDL does not have, and ALSA asked for a device it does not know,
// which makes the ALSA library print its own error lines unless told not to.
const NoSoundCase noSoundCases[] = {
    {"UnknownDriver", "no_such_driver", nullptr},
    {"AlsaWithoutTheDevice", "alsa", "umbergrid_no_such_pcm"},
};

INSTANTIATE_TEST_SUITE_P(Cases, NoSound, ::testing::ValuesIn(noSoundCases),
                         [](const ::testing::TestParamInfo<NoSoundCase>& info) { return info.param.label; });

} // namespace

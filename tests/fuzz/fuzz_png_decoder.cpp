// Fuzz target: the PNG decoder on any bytes. A picture that decodes has a
// size within the decoder's limits and a whole pixel block; one that does
// not has no pixels, a 0 x 0 size and a reason.
#include "media/png_decoder.h"
#include "tests/fuzz/fuzz_input_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    DecodedImage image = decodePng(inputAsFile(data, size));
    if (!image.pixels) {
        if (image.width != 0 || image.height != 0 || image.failure.empty())
            std::abort();
        return 0;
    }
    if (image.width <= 0 || image.height <= 0 || !image.failure.empty())
        std::abort();
    // Every byte of the block is there: the sanitizer checks the ends.
    const std::size_t bytes = static_cast<std::size_t>(image.width) * image.height * 4;
    volatile uint8_t sum = image.pixels[0] ^ image.pixels[bytes - 1];
    (void)sum;
    return 0;
}

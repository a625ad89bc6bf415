// Making a folder of a name nobody else has.
#include "tests/support/unique_folder.h"

#include <random>
#include <system_error>

std::filesystem::path makeUniqueFolder(const std::filesystem::path& parent, const std::string& stem)
{
    std::random_device seed;
    std::mt19937_64 names((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = parent / (stem + "-" + std::to_string(names()));
        std::error_code error;
        // False without an error means the folder already exists, perhaps another process's, so
        // the loop draws a new name.
        if (std::filesystem::create_directory(folder, error))
            return folder;
        // Other failures, such as a missing parent, would meet every name alike.
        if (error)
            return {};
    }
    return {};
}

// What a saving program killed at a random moment must leave, judged the
// same way wherever it was killed: the kept game is whole, and it is the one
// of the last placement the program reported saved or of the one whose save
// was in flight; temporary files pile up at most one per kill.
#pragma once

#include "play/saved_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::vector<uint8_t> fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The last number the saver wrote on a line of its own.
inline long lastReported(const std::filesystem::path& output)
{
    std::ifstream in(output);
    std::string line;
    long last = 0;
    while (std::getline(in, line))
        if (!in.eof())
            last = std::atol(line.c_str());
    return last;
}

enum class KilledSave {
    NoneYet, // killed before its first save
    Whole,   // a whole game, judged (and removed for the next round)
    Torn,    // not a saved game at all
};

// Judges the kept game after the round's kill against what the saver wrote
// to output.
inline KilledSave judgeKilledSave(int round, const std::filesystem::path& output, const std::filesystem::path& kept)
{
    const long reported = lastReported(output);
    const std::vector<uint8_t> bytes = fileBytes(kept);
    if (reported == 0 && bytes.empty())
        return KilledSave::NoneYet;
    GameModel game;
    SavedGameInfo info;
    std::string reason;
    if (!readSavedGame(bytes.data(), bytes.size(), game, info, reason)) {
        ADD_FAILURE() << "round " << round << ": a torn file (" << reason << ")";
        return KilledSave::Torn;
    }
    EXPECT_GE(static_cast<long>(info.playedMilliseconds), reported) << "round " << round << ": a save was lost";
    EXPECT_LE(static_cast<long>(info.playedMilliseconds), reported + 1) << "round " << round;
    std::filesystem::remove(kept);
    return KilledSave::Whole;
}

// The files in the folder named like the kept game: it and its temporaries.
inline int filesLikeTheKeptGame(const std::filesystem::path& folder)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().filename().string().rfind(savedGameFileName, 0) == 0;
    return files;
}

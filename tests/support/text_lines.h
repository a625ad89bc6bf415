// Splitting captured output into its lines, for tests that check what the
// game said on the standard error stream.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

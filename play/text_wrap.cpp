// Greedy word wrapping: each line takes words while they fit.
#include "play/text_wrap.h"

#include <sstream>

// Grows one pending line word by word, measuring the whole candidate line each time, and stores it
// when the next word no longer fits.
std::vector<std::string> wrapText(const std::string& text, int maxWidth,
                                  const std::function<int(const std::string&)>& width)
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // An empty line takes its word unmeasured, so no empty line is ever stored.
        if (line.empty() || width(longer) <= maxWidth) {
            line = longer;
            continue;
        }
        lines.push_back(line);
        line = word;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Word wrapping for text drawn in a bitmap font: a sentence broken at its
// spaces into lines no wider than a limit, by any width measure.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The lines of `text`, broken at spaces so that each is at most maxWidth
// wide by `width`; a single word wider than that keeps a line of its own.
// Runs of spaces collapse into one; an empty text gives no line.
std::vector<std::string> wrapText(const std::string& text, int maxWidth,
                                  const std::function<int(const std::string&)>& width);

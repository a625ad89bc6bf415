// The dialog pictures: the shared background card, the text picture of
// every small dialog, the continue question of every kind and difficulty,
// the settings picture and the help's two pages.
#pragma once

#include <string>

bool writeDialogs(const std::string& folder);

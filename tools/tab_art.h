// The kind tabs of the main menu: Classic, Random and Chaos, each normal,
// highlighted (the pointer over it) and chosen.
#pragma once

#include <string>

bool writeKindTabs(const std::string& folder);

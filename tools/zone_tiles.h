// The nine zone tiles of the board: each a tint with its own faint texture
// and the thin cell lines along its right and bottom edge.
#pragma once

#include <string>

// Writes game_zone1.png ... game_zone9.png into folder; false on a failure.
bool writeZoneTiles(const std::string& folder);

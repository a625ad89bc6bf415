// The pieces of the play board and its number panel: zone tiles, zone
// borders, the selection ring, the chosen digit's highlight, the check
// boxes, the panel's digits, highlight, selection and completed-digit
// overlay.
#pragma once

#include <string>

// Writes every board and panel picture into folder; false on a failure.
bool writeBoardPieces(const std::string& folder);

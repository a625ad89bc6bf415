// Files replaced as a whole: the new bytes go to a temporary file beside the
// old one, are flushed to disk and renamed over it, so a crash, a kill or a
// full disk leaves either the old file or the new one, never a torn one.
#pragma once

#include <cstddef>
#include <string>

// Creates the folder and its parents as needed (mode 0700 where files have
// modes); false with errno set when it cannot.
bool makeFolders(const std::string& folder);

// Replaces file (inside folder, which must exist) by the bytes. On failure
// the old file stays as it was, no temporary file is left behind, errno
// holds the reason and the result is false.
bool replaceFileAtomically(const std::string& folder, const std::string& file, const void* data,
                           std::size_t size);

// Text between the game's UTF-8 and the wide characters of Windows' own
// calls, and the system's words for a Win32 error code.
#pragma once

#include <string>

std::wstring wideText(const std::string& utf8);
std::string utf8Text(const std::wstring& wide);
// The system's one-line message for the error code (GetLastError's).
std::string windowsErrorText(unsigned long code);
// The errno value closest to the error code, for callers that say the
// reason with std::strerror.
int errnoFromWindowsError(unsigned long code);

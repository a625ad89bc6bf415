// The per-user settings store: small binary values kept under a key path and
// a value name, as files below $XDG_CONFIG_HOME (default ~/.config).
//
// A key path is a list of names separated by '\' or '/', such as
// "Software\Ketterby\Settings\"; empty names are skipped. A name that is
// "." or "..", or a path that starts with a separator, is refused, so no
// value can land outside the settings folder.
#pragma once

#include <cstddef>

// Reads the value into buffer. Fails when the value is missing, unreadable
// or longer than capacity. On success *bytesRead (when given) holds the
// stored length, which may be less than capacity. A value that exists but
// cannot be read is reported on the standard error stream; one that is only
// too long is not, and sets *tooLong (when given) instead.
bool readStoredValue(const char* keyPath, const char* valueName,
                     void* buffer, std::size_t capacity, std::size_t* bytesRead,
                     bool* tooLong = nullptr);

// Replaces the value atomically: the new bytes go to a temporary file that is
// flushed to disk and then renamed over the old one, so a crash or a full
// disk never leaves a torn value. Creates the key's folders as needed. On
// failure the old value stays as it was, the result is false and the reason
// is reported on the standard error stream.
bool writeStoredValue(const char* keyPath, const char* valueName,
                      const void* data, std::size_t size);

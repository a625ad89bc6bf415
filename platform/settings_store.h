// The per-user settings store: small binary values kept under a key path and
// a value name. On POSIX systems each value is a file below the settings
// folder (settings_folder.h); with no folder at all, nothing is read or
// saved, and the standard error stream hears so once. On Windows each value
// is a REG_BINARY value of the key of that path in HKEY_CURRENT_USER (below
// the key %UMBERGRID_REGISTRY_KEY% names instead, where that is set: tests
// keep their values apart so).
//
// A key path is a list of names separated by '\' or '/', such as
// "Software\Ketterby\Settings\"; empty names are skipped. A name that is
// "." or "..", or a path that starts with a separator, is refused, so no
// value can land outside the store (settings_key_path.h).
#pragma once

#include <cstddef>
#include <string>

// Reads the value into buffer. Fails when the value is missing, unreadable
// or longer than capacity. On success *bytesRead (when given) holds the
// stored length, which may be less than capacity. A value that exists but
// cannot be read is reported on the standard error stream; one that is only
// too long is not, and sets *tooLong (when given) instead.
bool readStoredValue(const char* keyPath, const char* valueName,
                     void* buffer, std::size_t capacity, std::size_t* bytesRead,
                     bool* tooLong = nullptr);

// Moves a refused value out of the way, every byte of it kept: its file (on
// Windows its registry value) gets ".bad" added to its name, replacing an
// older one. place names the value's file and aside where it went, for the
// player to be told. False (with
// errno set) when it could not be moved.
bool setStoredValueAside(const char* keyPath, const char* valueName, std::string& place, std::string& aside);

// The length of a stored value, readable or not; false when there is none.
bool storedValueLength(const char* keyPath, const char* valueName, std::size_t& length);

// Why a value was not saved: the file it was to be (empty when there is no
// settings folder to hold it; on Windows the value's full registry name)
// and the reason, in words.
struct StoreFailure {
    std::string file;
    std::string reason;
};

// Replaces the value atomically: the new bytes go to a temporary file that is
// flushed to disk and then renamed over the old one, so a crash or a full
// disk never leaves a torn value (the registry replaces a value whole, and
// the key is flushed). Creates the key's folders (keys) as needed. On
// failure the old value stays as it was, the result is false, the reason
// is reported on the standard error stream and, when failure is given, it
// is told where and why.
bool writeStoredValue(const char* keyPath, const char* valueName,
                      const void* data, std::size_t size, StoreFailure* failure = nullptr);

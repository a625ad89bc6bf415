// KtString: the game's only text type. One owning pointer to a heap copy of
// NUL-terminated 8-bit text; a null pointer is the empty string. Copies never
// share text, and the formatting constructor builds text printf-style.
#pragma once

#include <cstddef>

class KtString {
public:
    KtString() = default;
    KtString(const KtString& other);
    // Formats like printf. A null format gives an empty string. Text the
    // player typed must never be passed here as the format: use fromText().
    explicit KtString(const char* format, ...) __attribute__((format(printf, 2, 3)));
    ~KtString();

    KtString& operator=(const KtString& other);
    KtString& operator=(const char* text);

    // Builds a string from literal text, never interpreting '%'.
    static KtString fromText(const char* text);

    // The text, or null for an empty string.
    const char* text() const { return chars; }
    // The text, or "" for an empty string: safe to hand to C functions.
    const char* c_str() const { return chars ? chars : ""; }
    int length() const;

private:
    char* chars = nullptr;
};

// KtString: owned heap copies of 8-bit text built by printf-style formatting.
#include "base/kt_string.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// A heap copy of text, or null when there is no text or no memory.
char* copyText(const char* text)
{
    if (!text)
        return nullptr;
    std::size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy)
        std::memcpy(copy, text, size);
    return copy;
}

} // namespace

KtString::KtString(const KtString& other) : chars(copyText(other.chars)) {}

KtString::KtString(const char* format, ...)
{
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    va_list measureArgs;
    va_copy(measureArgs, args);
    int length = std::vsnprintf(nullptr, 0, format, measureArgs);
    va_end(measureArgs);
    if (length >= 0) {
        chars = static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1));
        if (chars)
            std::vsnprintf(chars, static_cast<std::size_t>(length) + 1, format, args);
    }
    va_end(args);
}

KtString::~KtString()
{
    std::free(chars);
    chars = nullptr;
}

KtString& KtString::operator=(const KtString& other)
{
    return *this = other.chars;
}

KtString& KtString::operator=(const char* text)
{
    // Copy first, so that assigning a string its own text is safe.
    char* copy = copyText(text);
    std::free(chars);
    chars = copy;
    return *this;
}

KtString KtString::fromText(const char* text)
{
    KtString result;
    result = text;
    return result;
}

int KtString::length() const
{
    return chars ? static_cast<int>(std::strlen(chars)) : 0;
}

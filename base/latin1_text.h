// The game keeps text as Latin-1 (ISO 8859-1: one byte a character, the
// byte being the character's Unicode number); the desktop hands text over
// as UTF-8. Decoding UTF-8 one character at a time, the classes of
// characters the game tells apart, and Latin-1 text turned into UTF-8.
#pragma once

#include <string>

// What a malformed UTF-8 sequence decodes as.
constexpr char32_t replacementCharacter = 0xFFFD;

// The character of the UTF-8 text that starts at p (end not included), with
// p moved past it. A malformed or cut sequence, an overlong form, a
// surrogate or a number past U+10FFFF gives replacementCharacter and moves
// p one byte on. p < end.
char32_t nextUtf8Character(const char*& p, const char* end);

// The C0 and C1 controls and DEL: characters that stand for no letter.
bool isControlCharacter(char32_t c);
// The characters Latin-1 holds, controls left out: U+0020-U+007E and
// U+00A0-U+00FF.
bool isPrintableLatin1(char32_t c);

// Latin-1 text as UTF-8 (a null text is empty).
std::string latin1ToUtf8(const char* latin1);

/*
 * Converts narrow text to wide, one element per char.
 */
#include "values/Widen.h"

// Nothing is decoded, so multibyte UTF-8 would come out garbled.
std::wstring Widen(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

#pragma once
#include <cstddef>
#include <string>

// How a restore names what it refuses: a caller's text as written, a field of one rate letter.
std::wstring Quoted(const char* text);   // "\"23.00\"", or null
std::wstring LetterName(const char* field, std::size_t letter);   // "rateText B"

#pragma once
#include <string>
#include <string_view>

// The replay's texts: UTF-8 in the trace and on the console, Windows-1250 for the library.
std::string Utf8FromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);
// Strict: false with `error` set when the text is not UTF-8, holds a character Windows-1250
// cannot hold, or holds a zero that would cut it short.
bool Cp1250FromUtf8(std::string_view utf8, std::string& cp1250, std::string& error);
std::string Utf8FromCp1250(std::string_view cp1250);

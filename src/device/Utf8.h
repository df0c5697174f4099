#pragma once
#include <string>
#include <string_view>

// UTF-8, the form of the logs and files that people read.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view utf8);
// A Windows-1250 text of the library's records, in UTF-8.
std::string Cp1250ToUtf8(std::string_view cp1250);

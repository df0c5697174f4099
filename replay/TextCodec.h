#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// A text of a trace or a script (UTF-8) as the library takes it, written to `cp1250` (room for
// utf8.size() bytes; no zero is added). Strict: false with `error` set when the text is not
// UTF-8, holds a character Windows-1250 cannot hold, or holds a zero that would cut it short.
bool Cp1250FromUtf8(std::string_view utf8, char* cp1250, std::size_t& length, std::string& error);

#pragma once
#include <string>

// A text that a record of the library points to; a null pointer reads as an empty text.
std::wstring LibraryText(const char* text);

#pragma once
#include <string>
#include <string_view>

// The only way text reaches the device library: Windows-1250, whatever the system's code page.
// A character without a Windows-1250 form becomes '?'.
std::string ToCp1250(std::wstring_view text);
// Texts that come from the library (record texts, mailslot messages).
std::wstring FromCp1250(std::string_view text);
// A text handed over by pointer, by the library or by a caller of it: a null pointer reads as
// an empty text.
std::wstring FromCp1250Pointer(const char* text);
// Converts `text` into `storage` and points there: the pointer is valid while the storage holds it.
const char* StoreCp1250(std::string& storage, std::wstring_view text);

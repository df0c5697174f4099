#pragma once
#include <string>
#include <string_view>

// The only way text reaches the device library: Windows-1250, whatever the system's code page.
// A character without a Windows-1250 form becomes '?'.
std::string ToCp1250(std::wstring_view text);
// Texts that come from the library (record texts, mailslot messages).
std::wstring FromCp1250(std::string_view text);
// Converts `text` into `storage` and points there: the pointer is valid while the storage holds it.
const char* StoreCp1250(std::string& storage, std::wstring_view text);

#pragma once
#include <string_view>

// Equal texts when the case of letters is ignored (Polish letters included), whatever the
// system's code page.
bool EqualIgnoringCase(std::wstring_view left, std::wstring_view right);

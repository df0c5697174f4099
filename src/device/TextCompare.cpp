#include "device/TextCompare.h"

#include <windows.h>

bool EqualIgnoringCase(std::wstring_view left, std::wstring_view right) {
    // Ordinal with case folding: no locale rules, so "DOPŁ." matches "Dopł." on any system.
    return ::CompareStringOrdinal(left.data(), static_cast<int>(left.size()), right.data(),
                                  static_cast<int>(right.size()), TRUE) == CSTR_EQUAL;
}

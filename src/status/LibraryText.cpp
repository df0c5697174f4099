/*
 * Gives a wide string for a char pointer, testing for null before the conversion from CP1250.
 */
#include "status/LibraryText.h"

#include "device/Cp1250.h"

std::wstring LibraryText(const char* text) { return text ? FromCp1250(text) : std::wstring(); }

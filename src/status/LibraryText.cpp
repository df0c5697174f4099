#include "status/LibraryText.h"

#include "app/Cp1250.h"

std::wstring LibraryText(const char* text) { return text ? FromCp1250(text) : std::wstring(); }

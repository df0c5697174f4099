#pragma once
#include <string_view>

// The results and written-back fields that name the printer itself rather than what the calls
// did: its unique number, counters, totalizers, fiscal memory and clock. Another printer than the
// site's (one the replay could not make the site's) differs there whatever the program did.
bool IsPrinterIdentity(std::string_view function, std::string_view path);

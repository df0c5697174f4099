#pragma once
#include <string>

#include "device/Utf8ToCp1250.h"

// Why a text of a trace or a script (UTF-8) cannot be passed to the library as it is, for a
// conversion that did not get done: it is not UTF-8, holds a character Windows-1250 cannot hold,
// or holds a zero that would cut it short.
std::string Cp1250Refusal(const Cp1250Conversion& conversion);

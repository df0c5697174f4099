#pragma once
#include <string_view>

// The written-back fields that a library fills from its clock at the moment of the call: they
// differ in any replay made at another time, so they are compared only on request.
bool IsClockReading(std::string_view function, std::string_view path);

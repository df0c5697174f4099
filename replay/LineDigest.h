#pragma once
#include <cstdint>
#include <string_view>

// A fingerprint of a line's text, to know that a line read again is the line that was read
// before. Not for anything an attacker chooses: only a file that changed between two readings.
std::uint64_t LineDigest(std::string_view text);

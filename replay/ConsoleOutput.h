#pragma once
#include <cstdio>
#include <string_view>

// All that the replay says goes through these two: what it did, a line at a time, to the
// console it was given; bad input on the error stream, after the program's name.
void PrintLine(std::FILE* console, std::string_view text);
// Returns the exit code of bad input, 2.
int ReportBadInput(std::string_view error);

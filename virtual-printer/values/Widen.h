#pragma once
#include <string>
#include <string_view>

// The printer's own ASCII texts (numbers, dates) for the wide texts of its answers and roll.
std::wstring Widen(std::string_view ascii);

#pragma once
#include <cstdint>
#include <string_view>

// The discount kind code of a sales line record, from the kind text and the amount or rate
// text of the line. The transaction end codes the same kind texts differently.
std::uint8_t LineDiscountKind(std::wstring_view kind, std::wstring_view value);

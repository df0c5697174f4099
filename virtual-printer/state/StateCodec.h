#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "values/DateTime.h"
#include "values/Decimal.h"
#include "values/PrinterState.h"

// The text forms of the printer's lasting memory: one codec per kind of value, the same pair
// writing and reading it, and the check that guards every line or file.

std::uint32_t Crc32(const std::string& data);
// Texts keep any byte: the separators, '%' and control bytes travel as %XX.
std::string Escape(const std::string& text);
std::optional<std::string> Unescape(const std::string& text);
std::vector<std::string> Split(const std::string& text, char separator);
std::optional<long long> Number(const std::string& text);

std::string Encode(long long value);
std::string Encode(int value);
std::string Encode(bool value);
std::string Encode(const CDecimal& value);
std::string Encode(const std::string& text);
std::string Encode(const DateTime& when);
std::string Encode(const VatRate& rate);
std::string Encode(const FiscalRecord& record);

template <typename Integer>
bool Decode(const std::string& text, Integer& out) {
    const auto value = Number(text);
    if (value) out = static_cast<Integer>(*value);
    return value.has_value();
}
bool Decode(const std::string& text, bool& out);
bool Decode(const std::string& text, CDecimal& out);
bool Decode(const std::string& text, std::string& out);
bool Decode(const std::string& text, DateTime& out);
bool Decode(const std::string& text, VatRate& out);
bool Decode(const std::string& text, FiscalRecord& record);

// Reads an open file to its end; false when a read fails.
std::string ReadWholeFile(HANDLE file, bool& ok);

#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "BrivantPrinterControl.h"

// The virtual printer's control interface in the library under replay, bound by name; a real
// device library does not offer it.
struct PrinterControl {
    int32_t(__cdecl* SetFault)(int32_t, int32_t) = nullptr;
    int32_t(__cdecl* SetClock)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) = nullptr;
    int32_t(__cdecl* SetClockOffset)(int64_t) = nullptr;
    int32_t(__cdecl* RestoreStatus)(const VpLongStatus*, const VpFiscalSummary*, const char*) = nullptr;
    int32_t(__cdecl* RestoreFiscalRecords)(const VpFiscalRecord*, const uint8_t*, int32_t) = nullptr;
    int32_t(__cdecl* GetLastError)(wchar_t*, int32_t) = nullptr;

    // False, and nothing bound, when the library lacks any of them.
    bool Bind(HMODULE library);
    bool Offered() const { return GetLastError != nullptr; }
    // "<code> <text>" of the last refused control call.
    std::string LastError() const;
};

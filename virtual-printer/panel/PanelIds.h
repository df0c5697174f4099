#pragma once
// The panel's window class and control ids, for whoever drives it from outside (the tests).
namespace panel {
inline constexpr wchar_t kWindowClass[] = L"BrivantVirtualPrinterPanel";
enum Control : int {
    kRoll = 100,
    kPaperOut = 101,
    kCoverOpen = 102,
    kNoAnswer = 103,
    kDelay = 104,
    kDelaySet = 105,
    kClockDate = 106,
    kClockTime = 107,
    kClockSet = 108,
    kClockReset = 109,
    kRollBar = 110,
    kClock = 120,
    kOpenDay = 121,
    kReceipt = 122,
    kCounters = 123,
    kFreeRecords = 124,
    kTotals = 125,
    kLastAnswer = 126,
    kNotices = 127,
};
}  // namespace panel

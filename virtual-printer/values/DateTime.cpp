/*
 * Converts between calendar fields and a count of whole seconds since 1601, passing through
 * FILETIME, whose ticks last 100 nanoseconds. The clock is read as local time and no zone
 * conversion follows, so the counts are local too and compare only with each other. A clock offset
 * is the difference of two such counts, and PrinterNow adds it back to the computer's time. The
 * two validity checks stand apart and call no system function.
 */
#include "values/DateTime.h"

#include <windows.h>

#include <cstdio>

#include "device/CenturyYear.h"

std::string DateTime::Text() const {
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

std::string DateTime::DateText() const { return Text().substr(0, 10); }

DateTime PrinterNow(std::int64_t offsetSeconds) {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    FILETIME file{};
    ::SystemTimeToFileTime(&now, &file);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = file.dwLowDateTime;
    ticks.HighPart = file.dwHighDateTime;
    // One second is 10,000,000 ticks. A negative offset becomes a huge unsigned number, and the
    // 64-bit addition wraps round, so -1 takes exactly one second off.
    ticks.QuadPart += static_cast<ULONGLONG>(offsetSeconds * 10'000'000);
    file.dwLowDateTime = ticks.LowPart;
    file.dwHighDateTime = ticks.HighPart;
    ::FileTimeToSystemTime(&file, &now);
    return DateTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

std::int64_t SecondsOf(const DateTime& when) {
    // The zero in third place is the day of the week, which SystemTimeToFileTime ignores.
    const SYSTEMTIME time{static_cast<WORD>(when.year), static_cast<WORD>(when.month), 0, static_cast<WORD>(when.day),
                          static_cast<WORD>(when.hour), static_cast<WORD>(when.minute), static_cast<WORD>(when.second), 0};
    FILETIME file{};
    ::SystemTimeToFileTime(&time, &file);
    return static_cast<std::int64_t>(((static_cast<ULONGLONG>(file.dwHighDateTime) << 32) | file.dwLowDateTime) / 10'000'000);
}

DateTime MomentOf(std::int64_t seconds) {
    const ULONGLONG ticks = static_cast<ULONGLONG>(seconds) * 10'000'000;
    const FILETIME file{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME time{};
    ::FileTimeToSystemTime(&file, &time);
    return DateTime{time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

std::int64_t ComputerSeconds() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    now.wMilliseconds = 0;
    FILETIME file{};
    ::SystemTimeToFileTime(&now, &file);
    return static_cast<std::int64_t>(((static_cast<ULONGLONG>(file.dwHighDateTime) << 32) | file.dwLowDateTime) / 10'000'000);
}

bool IsValidDate(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    // 2000 and 2024 are leap years, 1900 is not; the year itself is not limited here.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool IsValidTime(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::wstring CenturyYears() { return std::to_wstring(kEarliestCenturyYear) + L" to " + std::to_wstring(kLatestCenturyYear); }

#pragma once
#include <cstdint>
#include <string>
#include <tuple>

// A moment on the printer's clock, to the second.
struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto Key() const { return std::tie(year, month, day, hour, minute, second); }
    bool operator<(const DateTime& other) const { return Key() < other.Key(); }
    bool SameDay(const DateTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
    // "2026-12-15 04:50:10", as the printouts and the state file write it.
    std::string Text() const;
    std::string DateText() const;
};

// The computer's local clock moved by `offsetSeconds`: the printer keeps its own time.
DateTime PrinterNow(std::int64_t offsetSeconds);
// Seconds on one scale (since 1601), for spacing moments and moving the clock to one.
std::int64_t SecondsOf(const DateTime& when);
DateTime MomentOf(std::int64_t seconds);
// The computer's local clock on that scale.
std::int64_t ComputerSeconds();
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second);
// The years the printer's year byte holds, as the control interface's errors name them: "1950 to 2049".
std::wstring CenturyYears();

/*
 * Packs the day of one SYSTEMTIME and the time of day of another into a parameter record owned by
 * the object.
 */
#include "status/FiscalMemoryPosition.h"

#include "device/CenturyYear.h"

LBFSTRQ25_PARAMS* CFiscalMemoryPosition::Build(const SYSTEMTIME& date, const SYSTEMTIME& time) {
    const auto year = CenturyByteOfFullYear(date.wYear);
    if (!year) return nullptr;
    m_params.reserved = 0;
    m_params.year = *year;
    m_params.month = static_cast<std::uint8_t>(date.wMonth);
    m_params.day = static_cast<std::uint8_t>(date.wDay);
    m_params.hour = static_cast<std::uint8_t>(time.wHour);
    m_params.minute = static_cast<std::uint8_t>(time.wMinute);
    m_params.second = static_cast<std::uint8_t>(time.wSecond);
    // Points into this object: it is valid while the object lives, and the next successful Build
    // overwrites its contents.
    return &m_params;
}

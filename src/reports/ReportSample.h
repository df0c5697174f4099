#pragma once

// The register and cashier that the daily and periodic reports name.
inline constexpr char kSampleRegisterNo[] = "Nr1";
inline constexpr char kSampleCashier[] = "Kasjer1";

// The shift, register and cashier that the cashier reports name.
inline constexpr char kSampleShift[] = "Zmiana 1";
inline constexpr char kSampleShiftRegisterNo[] = "Kasa 1";
inline constexpr char kSampleShiftCashier[] = "Kasjer 1";

#pragma once

// The register and cashier that the daily and periodic reports name.
inline constexpr char kSampleRegisterNo[] = "Nr1";
inline constexpr char kSampleCashier[] = "Kasjer1";

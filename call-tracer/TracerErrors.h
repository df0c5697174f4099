#pragma once

// The tracer's own results, for calls it could not forward. Far from the small codes that
// device libraries answer, so that a log reader tells them apart at once.
inline constexpr int kTracerNoRealLibrary = -7001;   // the real library could not be loaded
inline constexpr int kTracerNoRealExport = -7002;    // the real library lacks the function

#pragma once
#include <cstdint>

#include "device/DeviceRecords.h"

// The records of the sale that the program's dialogs send with their defaults, shared by the
// tests and the benchmarks that call a library directly. Each copy points into itself only.
struct DefaultLine {
    LBTRSLN_PARAMS record{1, 0, "towar1", {0, "10"}, 'A', {0, "1.20"}, {0, "12"}, {0, "0"}};
};

struct DefaultEnd {
    std::uint8_t kinds[2] = {1, 2};
    const char* names[2] = {"visa", "czek"};
    LB_VALUE amounts[2] = {{0, "10"}, {0, "2"}};
    const char* lines[3] = {"", "", ""};
    LBTRXEND1_PARAMS record{};
    DefaultEnd();
    DefaultEnd(const DefaultEnd&) = delete;
    DefaultEnd& operator=(const DefaultEnd&) = delete;
};

struct DefaultOlderEnd {
    const char* lines[5] = {};
    O_LBTRXEND_PARAMS record{};
    DefaultOlderEnd();
    DefaultOlderEnd(const DefaultOlderEnd&) = delete;
    DefaultOlderEnd& operator=(const DefaultOlderEnd&) = delete;
};

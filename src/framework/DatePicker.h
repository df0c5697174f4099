#pragma once
#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "framework/Control.h"

namespace fw {

// A date and time picker.
class CDatePicker : public CControl {
public:
    using CControl::CControl;
    // Empty when the picker shows no valid date.
    std::optional<SYSTEMTIME> Time() const {
        SYSTEMTIME time{};
        return Send(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) == GDT_VALID
                   ? std::optional<SYSTEMTIME>(time)
                   : std::nullopt;
    }
    bool SetTime(const SYSTEMTIME& time) const {
        return Send(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time)) != 0;
    }
};

}  // namespace fw

/*
 * Looks up the control functions by name in a loaded library and words the printer's last refusal.
 * LastError calls through a bound pointer, so Bind must have succeeded first.
 */
#include "PrinterControl.h"

#include "device/Utf8.h"

namespace {

template <typename Function>
bool Bound(HMODULE library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
    return function != nullptr;
}

}  // namespace

bool PrinterControl::Bind(HMODULE library) {
    // Filled aside and copied over once complete, so a missing name leaves this object as it was.
    PrinterControl bound;
    if (!Bound(library, "VP_SetFault", bound.SetFault) || !Bound(library, "VP_SetClock", bound.SetClock) ||
        !Bound(library, "VP_SetClockOffset", bound.SetClockOffset) || !Bound(library, "VP_RestoreStatus", bound.RestoreStatus) ||
        !Bound(library, "VP_RestoreFiscalRecords", bound.RestoreFiscalRecords) ||
        !Bound(library, "VP_GetLastError", bound.GetLastError)) {
        return false;
    }
    *this = bound;
    return true;
}

std::string PrinterControl::LastError() const {
    wchar_t text[512] = L"";
    const int code = GetLastError(text, 512);
    return std::to_string(code) + " " + ToUtf8(text);
}

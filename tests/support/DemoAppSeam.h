#pragma once
#include <windows.h>

#include "app/DemoApp.h"

// The test programs' one way into the application object's own state: the function table their
// doubles replace, the command set they pretend, the mailslot and the bound library.
class DemoAppSeam {
public:
    static DeviceFunctionTable& Device(CDemoApp& app) noexcept { return app.m_deviceFunctions; }
    // The flag as start-up leaves it: 1 for the current command set, 0 for the older one.
    static int CommandSetFlag(const CDemoApp& app) noexcept { return app.m_bNewCommandSet; }
    static void SetNewCommandSet(CDemoApp& app, bool newCommandSet) noexcept {
        app.m_bNewCommandSet = newCommandSet ? 1 : 0;
    }
    // Takes `mailslot` as if start-up had created it; null leaves the program without one.
    static void SetMailslot(CDemoApp& app, HANDLE mailslot) noexcept { app.m_hMailslot.reset(mailslot); }
    static bool HoldsDeviceLibrary(const CDemoApp& app) noexcept { return static_cast<bool>(app.m_hDeviceLibrary); }
};

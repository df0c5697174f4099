/*
 * Passes a device error to the library's display, title converted by ToCp1250.
 */
#include "device/DeviceSession.h"

#include "device/Cp1250.h"

void CDeviceSession::ReportDeviceError(std::wstring_view title, int code) const {
    m_functions.ErrorMessage(ToCp1250(title).c_str(), code);
}

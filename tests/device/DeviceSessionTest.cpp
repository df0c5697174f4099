#include <gtest/gtest.h>

#include <string>

#include "device/DeviceSession.h"

namespace {
std::string s_title;
int s_code = 0;
}  // namespace

// Start-up hands the session out before it binds the library and learns the command set: the
// session must see both as they are when a command runs, not as they were when it was made.
TEST(DeviceSessionTest, SeesTheOwnersTableAndCommandSetAsTheyAreNow) {
    DeviceFunctionTable table{};
    int newCommandSet = 0;
    const CDeviceSession session(table, newCommandSet);
    EXPECT_FALSE(session.NewCommandSet());
    newCommandSet = 1;
    table.ErrorMessage = [](const char* title, int code) {
        s_title = title;
        s_code = code;
        return 0;
    };
    EXPECT_TRUE(session.NewCommandSet());
    session.ReportDeviceError(L"Błąd zapisu !", -17);
    EXPECT_EQ(s_title, "B\xB3\xB9" "d zapisu !");
    EXPECT_EQ(s_code, -17);
}

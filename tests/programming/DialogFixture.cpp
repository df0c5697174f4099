#include "programming/DialogFixture.h"

#include "app/MainFrame.h"
#include "support/DeviceFake.h"

void DialogFixture::SetUp() {
    DeviceFake::Instance().Reset();
    ASSERT_TRUE(app.CreateMainFrame());
    DeviceFake::Instance().InstallStartupFunctions(app.m_deviceFunctions);
    app.m_bNewCommandSet = 1;
    frame = app.MainWindow()->Hwnd();
}

void DialogFixture::TearDown() {
    if (::IsWindow(frame)) ::DestroyWindow(frame);
    MSG msg{};
    while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {}
}

std::wstring DialogFixture::Text(int id) const {
    wchar_t text[512] = L"";
    ::GetWindowTextW(Item(id), text, 512);
    return text;
}

std::vector<std::string> DialogFixture::ErrorMessages() const {
    std::vector<std::string> messages;
    for (const DeviceCall& call : DeviceFake::Instance().CallsOf("ErrorMessage")) messages.push_back(call.args[0] + " " + call.args[1]);
    return messages;
}

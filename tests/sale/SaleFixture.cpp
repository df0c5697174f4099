#include "sale/SaleFixture.h"

#include <cstring>

#include "app/MainFrame.h"
#include "resources/resource.h"
#include "sale/CLBDEPdialog.h"
#include "sale/CLBTRSHDRdialog.h"
#include "sale/CLBTRSLNdialog.h"
#include "sale/CLBTRXEND1dialog.h"
#include "support/MessagePump.h"

namespace {
const LBTRSLN_PARAMS* s_lastLine = nullptr;
const LBDEP_PARAMS* s_lastDeposit = nullptr;

std::vector<std::string> LineArguments(const LBTRSLN_PARAMS* p) {
    s_lastLine = p;
    return {std::to_string(p->lineNo), std::to_string(p->discountKind), TextArgument(p->name),
            ValueArgument(p->quantity), p->ptu ? std::string(1, p->ptu) : std::string("<0>"),
            ValueArgument(p->price), ValueArgument(p->gross), ValueArgument(p->discountValue)};
}

std::vector<std::string> DepositArguments(const LBDEP_PARAMS* p) {
    s_lastDeposit = p;
    // The word right after the record carries the state of the optional fields.
    std::int32_t flag = 0;
    std::memcpy(&flag, reinterpret_cast<const char*>(p) + sizeof(LBDEP_PARAMS), sizeof(flag));
    return {ValueArgument(p->amount), TextArgument(p->number), ValueArgument(p->quantity), std::to_string(flag)};
}
}  // namespace

std::string ValueArgument(const LB_VALUE& value) { return std::to_string(value.reserved) + ":" + TextArgument(value.text); }

const LBTRSLN_PARAMS* LastLineRecord() { return s_lastLine; }
const LBDEP_PARAMS* LastDepositRecord() { return s_lastDeposit; }

void SaleFixture::SetUp() {
    DeviceFake::Instance().Reset();
    s_lastLine = nullptr;
    s_lastDeposit = nullptr;
    ASSERT_TRUE(m_app.CreateMainFrame());
    DeviceFunctionTable& table = m_app.m_deviceFunctions;
    DeviceFake::Instance().InstallStartupFunctions(table);
    table.LBTRSHDR = [](std::uint8_t lines) { return DeviceFake::Instance().Record("LBTRSHDR", {std::to_string(lines)}); };
    table.LBTRSLN = [](LBTRSLN_PARAMS* p) { return DeviceFake::Instance().Record("LBTRSLN", LineArguments(p)); };
    table.O_LBTRSLN = [](LBTRSLN_PARAMS* p) { return DeviceFake::Instance().Record("O_LBTRSLN", LineArguments(p)); };
    table.LBDEP_P = [](LBDEP_PARAMS* p) { return DeviceFake::Instance().Record("LBDEP_P", DepositArguments(p)); };
    table.LBDEP_M = [](LBDEP_PARAMS* p) { return DeviceFake::Instance().Record("LBDEP_M", DepositArguments(p)); };
    table.LBDEPSTR_P = [](LBDEP_PARAMS* p) { return DeviceFake::Instance().Record("LBDEPSTR_P", DepositArguments(p)); };
    table.LBDEPSTR_M = [](LBDEP_PARAMS* p) { return DeviceFake::Instance().Record("LBDEPSTR_M", DepositArguments(p)); };
    m_app.m_bNewCommandSet = 1;
    m_frame = m_app.MainWindow()->Hwnd();
}

void SaleFixture::TearDown() {
    CloseMainWindow(m_frame);
}

HWND SaleFixture::Open(UINT command) {
    ::SendMessageW(m_frame, WM_COMMAND, command, 0);
    dialog = OpenDialog(command);
    if (dialog) ::SetActiveWindow(dialog);
    return dialog;
}

HWND SaleFixture::OpenDialog(UINT command) const {
    switch (command) {
    case IDM_TRANSACTION_START: return m_app.p_CLBTRSHDRdialog ? m_app.p_CLBTRSHDRdialog->Hwnd() : nullptr;
    case IDM_TRANSACTION_LINE: return m_app.p_CLBTRSLNdialog ? m_app.p_CLBTRSLNdialog->Hwnd() : nullptr;
    case IDM_DEPOSITS: return m_app.p_CLBDEPdialog ? m_app.p_CLBDEPdialog->Hwnd() : nullptr;
    case IDM_TRANSACTION_END: return m_app.p_CLBTRXEND1dialog ? m_app.p_CLBTRXEND1dialog->Hwnd() : nullptr;
    default: return nullptr;
    }
}

std::vector<DeviceCall> SaleFixture::Calls() const { return DeviceFake::Instance().Calls(); }

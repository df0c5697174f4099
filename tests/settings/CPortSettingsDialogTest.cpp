/*
 * Drives the port settings dialog through the main frame's menu command and checks what reaches
 * the connection's members. The dialog is modal, so each test queues an answer first and then
 * sends the command, and the queued answer runs while the dialog is open. Checks that follow the
 * command therefore see the state after the dialog has closed.
 */
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "resources/resource.h"
#include "support/MainFrameFixture.h"
#include "support/ModalAnswerer.h"

namespace {

// Reads the entries in list order. CB_GETLBTEXT is given no buffer size, so an entry has to fit in
// 31 characters plus the terminator.
std::vector<std::wstring> Items(HWND combo) {
    std::vector<std::wstring> items;
    for (int i = 0; i < ::SendMessageW(combo, CB_GETCOUNT, 0, 0); ++i) {
        wchar_t text[32] = L"";
        ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

}  // namespace

class SettingsTest : public MainFrameFixture {
protected:
    // Opens "Parametry komunikacji" and lets `answer` work the dialog.
    void ChangeSettings(ModalAnswerer::Answer answer) {
        // The answer has to be queued before the command, because the command does not return
        // until something closes the dialog.
        modal.Then(std::move(answer));
        Command(IDM_PORT_SETTINGS);
        EXPECT_EQ(modal.Answered(), 1);
    }

    ModalAnswerer modal;
};

TEST_F(SettingsTest, ListsThePortsAndRatesAndPreselectsTheHeldPositions) {
    // Positions count from zero, so 3 preselects COM4 and 1 preselects 4800.
    app.Connection().portIndex = 3;
    app.Connection().baudIndex = 1;
    ChangeSettings([](HWND dialog) {
        wchar_t caption[32] = L"";
        ::GetWindowTextW(dialog, caption, 32);
        EXPECT_STREQ(caption, L"Ustawienia");
        const HWND port = ::GetDlgItem(dialog, IDC_PORT_SETTINGS_PORT);
        const HWND baud = ::GetDlgItem(dialog, IDC_PORT_SETTINGS_BAUD_RATE);
        EXPECT_EQ(Items(port), (std::vector<std::wstring>{L"COM1", L"COM2", L"COM3", L"COM4"}));
        EXPECT_EQ(Items(baud), (std::vector<std::wstring>{L"2400", L"4800", L"9600", L"19200"}));
        EXPECT_EQ(::SendMessageW(port, CB_GETCURSEL, 0, 0), 3);
        EXPECT_EQ(::SendMessageW(baud, CB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(::GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU, 0);
        // Without this the dialog's modal loop would keep the test waiting.
        ModalAnswerer::Cancel()(dialog);
    });
}

TEST_F(SettingsTest, OkTakesTheSelectionsButNeitherReopensNorSaves) {
    // Position 2 gives COM3 and position 3 gives 19200, so index and value have to change
    // together.
    ChangeSettings(ModalAnswerer::ChooseSettings(2, 3));
    EXPECT_EQ(app.Connection().portIndex, 2);
    EXPECT_EQ(app.Connection().portName, L"COM3");
    EXPECT_EQ(app.Connection().baudIndex, 3);
    EXPECT_EQ(app.Connection().baudRate, 19200);
    EXPECT_TRUE(DeviceFake::Instance().Calls().empty());
}

TEST_F(SettingsTest, CancelAndMissingSelectionsLeaveTheMembersAsTheyWere) {
    app.Connection().portIndex = 0;
    app.Connection().portName = L"COM1";
    app.Connection().baudIndex = 2;
    app.Connection().baudRate = 9600;
    ChangeSettings([](HWND dialog) {
        ::SendDlgItemMessageW(dialog, IDC_PORT_SETTINGS_PORT, CB_SETCURSEL, 1, 0);
        ModalAnswerer::Cancel()(dialog);
    });
    EXPECT_EQ(app.Connection().portName, L"COM1");
    modal.Then([](HWND dialog) {
        // Typing into the port box while its list is closed leaves it without a selection.
        ::SendDlgItemMessageW(dialog, IDC_PORT_SETTINGS_PORT, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ::SendDlgItemMessageW(dialog, IDC_PORT_SETTINGS_BAUD_RATE, CB_SETCURSEL, 0, 0);
        ModalAnswerer::PressOk()(dialog);
    });
    // Port and rate are taken separately: the port without a selection keeps 0 and COM1, while the
    // rate moves from position 2 to position 0, which is 2400.
    Command(IDM_PORT_SETTINGS);
    EXPECT_EQ(app.Connection().portIndex, 0);
    EXPECT_EQ(app.Connection().portName, L"COM1");
    EXPECT_EQ(app.Connection().baudIndex, 0);
    EXPECT_EQ(app.Connection().baudRate, 2400);
}

TEST_F(SettingsTest, SavingIncompleteSettingsWritesNothing) {
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Velnor - BrivantDemo");
    // Sets a port position and no port name or rate. The key was deleted first, so a failure to
    // open it afterwards shows that the command did not create it.
    app.Connection().portIndex = 1;
    Command(IDM_SAVE_SETTINGS);
    HKEY key = nullptr;
    EXPECT_NE(::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Velnor - BrivantDemo", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_TRUE(boxes.Boxes().empty());
}

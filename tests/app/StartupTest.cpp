/*
 * Runs the application's start-up against a scripted library, from the saved settings through the
 * port and status checks to the menu. A test first saves settings, scripts results and queues
 * answers for the modal dialogs, and then calls Start, because the start-up uses them all before
 * it returns. Outcomes are read from the library's call log, the recorded boxes, the counts of
 * dialogs and the application's state. Loops over cases call TearDown and SetUp by hand, which
 * ends the run before and places a new library.
 */
#include <windows.h>
#include <commctrl.h>

#include "StartupFixture.h"
#include "app/MainFrame.h"
#include "resources/resource.h"
#include "support/MessagePump.h"
#include "support/DemoAppSeam.h"

namespace {
// Texts in the order of the menu bar; the older command set keeps the first four and loses the
// last two.
const std::vector<std::wstring> kFullMenu = {L"Ustawienia", L"Log. sekw.", L"Programowanie", L"Sprzedaż", L"Raporty", L"Statusy"};
const std::vector<std::wstring> kOlderMenu = {L"Ustawienia", L"Log. sekw.", L"Programowanie", L"Sprzedaż"};
}  // namespace

class StartupTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // Comes after the base SetUp, which deletes the library file and would otherwise remove
        // this copy.
        PlaceLibrary(L"complete");
    }
};

TEST_F(StartupTest, SavedSettingsConnectWithoutAskingAndRunInOrder) {
    // Saved indexes count from 1 and those of Connection from 0, so 2 and 3 are read back below as
    // 1 and 2.
    SaveSettings(2, L"COM2", 3, 9600);
    ASSERT_TRUE(Start());
    EXPECT_EQ(modal.Answered() + modal.Unexpected(), 0);
    EXPECT_TRUE(boxes.Boxes().empty());
    // Comparing the whole log checks the order as well as the calls: the port is closed before it
    // is opened, and LBFSTRQ comes after the status checks.
    EXPECT_EQ(CallLog(), "Port_LoggingStart(TxRx.log);Port_Close();Port_Open(COM2,9600);GetStatus_CashRegister();"
                         "LBSERM(3);LBFSTRQ();");
    EXPECT_EQ(DemoAppSeam::CommandSetFlag(app), 1);
    EXPECT_EQ(app.Connection().portIndex, 1);
    EXPECT_EQ(app.Connection().baudIndex, 2);
    EXPECT_EQ(MenuBar(), kFullMenu);
    wchar_t title[64] = L"";
    ::GetWindowTextW(app.MainWindow()->Hwnd(), title, 64);
    EXPECT_STREQ(title, L"BrivantDemo");
    EXPECT_TRUE(::IsWindowVisible(app.MainWindow()->Hwnd()));
}

TEST_F(StartupTest, UnusableSavedSettingsOpenTheDialogWithNothingSelected) {
    struct Case {
        int nameIndex;
        const wchar_t* name;
        int baudIndex;
        int baudRate;
    };
    // Each case spoils a single value: a port index of 0, an empty name, a baud index of 0, a baud
    // rate of 0 and a port index of -1. One bad value is enough to bring up the dialog.
    for (const Case& c : {Case{0, L"COM1", 3, 9600}, Case{1, L"", 3, 9600}, Case{1, L"COM1", 0, 9600},
                          Case{1, L"COM1", 3, 0}, Case{-1, L"COM1", 3, 9600}}) {
        TearDown();
        SetUp();
        SaveSettings(c.nameIndex, c.name, c.baudIndex, c.baudRate);
        // Differs from the expected -1, so a dialog that did not open would fail the checks below.
        int portSelection = 99;
        int baudSelection = 99;
        modal.Then([&](HWND dialog) {
            // Both selections are read before ChooseSettings changes them.
            portSelection = static_cast<int>(::SendDlgItemMessageW(dialog, IDC_PORT_SETTINGS_PORT, CB_GETCURSEL, 0, 0));
            baudSelection = static_cast<int>(::SendDlgItemMessageW(dialog, IDC_PORT_SETTINGS_BAUD_RATE, CB_GETCURSEL, 0, 0));
            ModalAnswerer::ChooseSettings(0, 2)(dialog);
        });
        EXPECT_TRUE(Start());
        // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected.
        EXPECT_EQ(portSelection, -1);
        EXPECT_EQ(baudSelection, -1);
        EXPECT_EQ(CallsOf("Port_Open"), std::vector<std::string>{"Port_Open(COM1,9600)"});
    }
}

TEST_F(StartupTest, ConnectionFailuresAskAgainUntilThePrinterAnswers) {
    struct Case {
        const char* failing;
        // The answers to successive calls of the failing function; the last one is the success
        // that ends the retries.
        std::vector<int> results;
        std::uint32_t statusWord;
        std::vector<std::wstring> boxTexts;
        std::vector<std::string> errorMessages;
    };
    // A port that does not open is reported in a box, the two later failures through the library's
    // ErrorMessage with the code. The literal is split after \xB9 because the d that follows would
    // be read as one more hexadecimal digit.
    const Case cases[] = {
        {"Port_Open", {5, 5, 0}, 0, {L"Wystąpił błąd podczas otwierania portu", L"Wystąpił błąd podczas otwierania portu"}, {}},
        {"GetStatus_CashRegister", {-3, 0}, 0, {}, {"ErrorMessage(Wyst\xB9pi\xB3 b\xB3\xB9" "d podczas odczytywania statusu kasy,-3)"}},
        {"LBSERM", {-7, 0}, 0, {}, {"ErrorMessage(LBSERM !,-7)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        TearDown();
        SetUp();
        SaveSettings(1, L"COM1", 3, 9600);
        Script(c.failing, c.results);
        SetStatusWord(c.statusWord);
        // For {5, 5, 0} this is 2: two dialogs are answered and Port_Close is expected three
        // times.
        const std::size_t failures = c.results.size() - 1;
        for (std::size_t i = 0; i < failures; ++i) modal.Then(ModalAnswerer::ChooseSettings(1, 3));
        EXPECT_TRUE(Start());
        EXPECT_EQ(modal.Answered(), static_cast<int>(failures));
        EXPECT_EQ(modal.Unexpected(), 0);
        EXPECT_EQ(boxes.Texts(), c.boxTexts);
        EXPECT_EQ(CallsOf("ErrorMessage"), c.errorMessages);
        EXPECT_EQ(CallsOf("Port_Close").size(), failures + 1);
        // Choices 1 and 3 mean COM2 and 19200, so the last attempt used the dialog's settings and
        // not the saved ones.
        EXPECT_EQ(CallsOf("Port_Open").back(), "Port_Open(COM2,19200)");
    }
}

TEST_F(StartupTest, SermAnswersThatStillCountAsConnected) {
    struct Case {
        int serm;
        std::uint32_t statusWord;
    };
    // With status word 1 the answer -7 passes, though the test above has it fail with status word
    // 0; -25 passes even with 0.
    for (const Case& c : {Case{-25, 0}, Case{-7, 1}, Case{0, 0}}) {
        TearDown();
        SetUp();
        SaveSettings(1, L"COM1", 3, 9600);
        Script("LBSERM", {c.serm});
        SetStatusWord(c.statusWord);
        EXPECT_TRUE(Start()) << c.serm;
        EXPECT_TRUE(CallsOf("ErrorMessage").empty());
        EXPECT_EQ(modal.Unexpected(), 0);
    }
}

TEST_F(StartupTest, CancelInTheSettingsDialogEndsTheProgram) {
    // The nonzero result makes the open fail, which leads to the dialog that is then cancelled.
    Script("Port_Open", {1});
    SaveSettings(1, L"COM1", 3, 9600);
    modal.Then(ModalAnswerer::Cancel());
    EXPECT_FALSE(Start());
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"Wystąpił błąd podczas otwierania portu"});
    // The selection falls back to -1 although the saved index was usable.
    EXPECT_EQ(app.Connection().portIndex, -1);
    EXPECT_EQ(app.Connection().portName, L"COM1");   // kept until the operator chooses anew
}

TEST_F(StartupTest, OkWithoutBothSelectionsShowsTheDialogAgain) {
    // No settings are saved, so the dialog comes first. OK is pressed once with nothing selected
    // and once with a port but no baud rate, and both times the dialog has to return.
    modal.Then(ModalAnswerer::PressOk());
    modal.Then([](HWND dialog) {
        ::SendDlgItemMessageW(dialog, IDC_PORT_SETTINGS_PORT, CB_SETCURSEL, 3, 0);
        ModalAnswerer::PressOk()(dialog);
    });
    // Counted from 0, these choices are COM4 and 2400.
    modal.Then(ModalAnswerer::ChooseSettings(3, 0));
    EXPECT_TRUE(Start());
    EXPECT_EQ(modal.Answered(), 3);
    EXPECT_EQ(CallsOf("Port_Open"), std::vector<std::string>{"Port_Open(COM4,2400)"});
}

TEST_F(StartupTest, OlderCommandSetTrimsTheMenuToFourEntries) {
    SaveSettings(1, L"COM1", 3, 9600);
    // This failure makes the program try O_LBFSTRQ, whose success marks the older command set.
    Script("LBFSTRQ", {-1});
    ASSERT_TRUE(Start());
    EXPECT_EQ(DemoAppSeam::CommandSetFlag(app), 0);
    EXPECT_EQ(MenuBar(), kOlderMenu);
    EXPECT_TRUE(boxes.Boxes().empty());   // the failure of LBFSTRQ alone is not reported
    EXPECT_EQ(CallsOf("O_LBFSTRQ").size(), 1u);
}

TEST_F(StartupTest, UnknownCommandSetEndsTheProgram) {
    SaveSettings(1, L"COM1", 3, 9600);
    Script("LBFSTRQ", {-1});
    // Now both probes fail, so neither command set is recognised and the start ends with a box.
    Script("O_LBFSTRQ", {-1});
    EXPECT_FALSE(Start());
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"Nie udało się rozpoznać wersji urządzenia"});
}

TEST_F(StartupTest, WithoutTheMailslotTheProgramRunsAndTheSnooperDoesNothing) {
    // Another owner of the name makes creation fail.
    const HANDLE taken = ::CreateMailslotW(kMailslotName, 0, 0, nullptr);
    // Without this first owner the program could create its own mailslot, and the test would prove
    // nothing.
    ASSERT_NE(taken, INVALID_HANDLE_VALUE);
    SaveSettings(1, L"COM1", 3, 9600);
    // Kept in a variable, so that the handle is closed before a fatal check can leave the test.
    const bool started = Start();
    ::CloseHandle(taken);
    ASSERT_TRUE(started);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, L"Nie udało się utworzyć Mailslot-a\nNie będzie możliwy podgląd sekwencji");
    EXPECT_EQ(boxes.Boxes()[0].caption, L"Informacja...");
    EXPECT_FALSE(app.Mailslot());
    ::SendMessageW(app.MainWindow()->Hwnd(), WM_COMMAND, IDM_SNOOPER, 0);
    EXPECT_EQ(app.DialogSlot<CSnooperDialog>(), nullptr);
    // Still the one box from the start, so the snooper command added none.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(StartupTest, ChosenSettingsAreSavedAndUsedByTheNextStart) {
    // Choices 1 and 2 are COM2 and 9600; they are saved with indexes one higher, as 2 and 3.
    modal.Then(ModalAnswerer::ChooseSettings(1, 2));
    ASSERT_TRUE(Start());
    ::SendMessageW(app.MainWindow()->Hwnd(), WM_COMMAND, IDM_SAVE_SETTINGS, 0);
    const fw::CProfile saved = SavedSettings();
    EXPECT_EQ(saved.GetInt(kSettingsSection, L"Name index", -1), 2);
    EXPECT_EQ(saved.GetString(kSettingsSection, L"Name", L""), L"COM2");
    EXPECT_EQ(saved.GetInt(kSettingsSection, L"Baud rate index", -1), 3);
    EXPECT_EQ(saved.GetInt(kSettingsSection, L"Baud rate", -1), 9600);
    // The first run ends before a second application starts, since a mailslot name can have just
    // one owner at a time.
    Stop();

    CDemoApp next;
    ASSERT_TRUE(next.InitInstance());
    // Still the one dialog of the first start, so the second start did not ask.
    EXPECT_EQ(modal.Answered(), 1);
    EXPECT_EQ(CallsOf("Port_Open").back(), "Port_Open(COM2,9600)");
    EndRun(next);
}

TEST_F(StartupTest, StoredNameIsUsedAsItIsWhileTheIndexPreselects) {
    // Index and name disagree on purpose: the port is opened by the name, COM1, while the index 3
    // preselects entry 2, counted from 0.
    SaveSettings(3, L"COM1", 3, 9600);
    ASSERT_TRUE(Start());
    EXPECT_EQ(CallsOf("Port_Open"), std::vector<std::string>{"Port_Open(COM1,9600)"});
    EXPECT_EQ(app.Connection().portIndex, 2);
    int portSelection = -1;
    modal.Then([&](HWND dialog) {
        portSelection = static_cast<int>(::SendDlgItemMessageW(dialog, IDC_PORT_SETTINGS_PORT, CB_GETCURSEL, 0, 0));
        ModalAnswerer::Cancel()(dialog);
    });
    ::SendMessageW(app.MainWindow()->Hwnd(), WM_COMMAND, IDM_PORT_SETTINGS, 0);
    EXPECT_EQ(modal.Answered(), 1);
    EXPECT_EQ(modal.Unexpected(), 0);
    EXPECT_EQ(portSelection, 2);
}

TEST_F(StartupTest, ExitCommandAndCloseBoxEndTheMessageLoop) {
    for (const bool closeBox : {false, true}) {
        TearDown();
        SetUp();
        SaveSettings(1, L"COM1", 3, 9600);
        ASSERT_TRUE(Start());
        // Kept for the check after the loop, when the window is expected to be gone. The messages
        // below are posted, so that the loop itself has to handle them.
        const HWND frame = app.MainWindow()->Hwnd();
        if (closeBox)
            ::PostMessageW(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
        else
            ::PostMessageW(frame, WM_COMMAND, IDM_APP_EXIT, 0);
        MSG msg{};
        // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop. A way out
        // that posts no WM_QUIT would leave the test waiting here.
        while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
            // A message the application has used up must not be dispatched a second time.
            if (app.PreTranslateMessage(msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
        EXPECT_FALSE(::IsWindow(frame));
    }
}

// The manifest asks for the version 6 common controls, which come from the side-by-side store; a
// prefix without the x86 assembly would silently hand the 32-bit program the old ones.
TEST(CommonControlsTest, TheProgramRunsOnVersion6) {
    // Finds the library only if it is already loaded, and does not load it itself.
    const HMODULE controls = ::GetModuleHandleW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileNameW(controls, path, MAX_PATH);
    // wcsstr tells upper from lower case, so the path is brought to lower case first.
    _wcslwr_s(path);
    EXPECT_NE(wcsstr(path, L"\\winsxs\\"), nullptr) << path;
    // Ends after the major version, so a later 6.x build still matches.
    EXPECT_NE(wcsstr(path, L"common-controls_6595b64144ccf1df_6."), nullptr) << path;
}

/*
 * Checks how the application binds the functions of its device library, using scripted copies of
 * that library. The cases cover a complete library, copies that lack names and no library at all,
 * and compare result codes and exact box texts. PlaceLibrary puts a variant into the program
 * folder, so it has to run before BindDeviceLibrary.
 */
#include "StartupFixture.h"
#include "support/DemoAppSeam.h"

using DeviceLibraryBindingTest = StartupFixture;

TEST_F(DeviceLibraryBindingTest, ReportsTheFirstMissingNameOrTheMissingLibrary) {
    struct Case {
        const wchar_t* variant;   // null: no library at all
        int result;
        const wchar_t* message;
    };
    for (const Case& c : {Case{L"complete", 0, nullptr},
                          Case{L"without_lbfeed", -1, L"Nie znaleziono funkcji: LBFEED"},
                          Case{L"without_two", -1, L"Nie znaleziono funkcji: GetDeviceError"},
                          Case{nullptr, -1, L"Nie załadowano BrivantServiceLibrary.dll"}}) {
        SCOPED_TRACE(c.message ? c.message : L"complete");
        // Deletes the library file placed by the case before, so that the null variant really
        // finds none.
        TearDown();
        SetUp();
        boxes.Clear();
        if (c.variant) PlaceLibrary(c.variant);
        // A new application object per case, so that functions bound earlier cannot count in this
        // one.
        CDemoApp fresh;
        EXPECT_EQ(fresh.BindDeviceLibrary(), c.result);
        if (c.message) {
            ASSERT_EQ(boxes.Texts(), std::vector<std::wstring>{c.message});
            EXPECT_EQ(boxes.Boxes()[0].caption, L"Błąd !");
            EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        } else {
            EXPECT_TRUE(boxes.Boxes().empty());
            EXPECT_NE(DemoAppSeam::Device(fresh).LBSERM, nullptr);
            EXPECT_NE(DemoAppSeam::Device(fresh).LBFSTRQ27, nullptr);
        }
        // Expected to be 0 in the case without a library too, where there is nothing to free.
        EXPECT_EQ(fresh.FreeDeviceLibrary(), 0);
    }
}

TEST_F(DeviceLibraryBindingTest, StopsAtTheMissingNameAndKeepsTheLibraryForShutDown) {
    PlaceLibrary(L"without_lbfeed");
    EXPECT_EQ(app.BindDeviceLibrary(), -1);
    EXPECT_NE(DemoAppSeam::Device(app).LBDSP, nullptr);      // bound before the gap
    EXPECT_EQ(DemoAppSeam::Device(app).LBSERM, nullptr);     // never looked up
    EXPECT_TRUE(DemoAppSeam::HoldsDeviceLibrary(app));
}

TEST_F(DeviceLibraryBindingTest, NeverLoadsALibraryPlantedInTheWorkingFolder) {
    // This folder holds a complete library, so a successful bind would show that the search had
    // used the working folder.
    const std::wstring planted = ProgramFolder() + L"..\\scripted-libraries\\complete";
    wchar_t previous[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(::SetCurrentDirectoryW(planted.c_str()));
    const int result = app.BindDeviceLibrary();
    ::SetCurrentDirectoryW(previous);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"Nie załadowano BrivantServiceLibrary.dll"});
}

TEST_F(DeviceLibraryBindingTest, MissingLibraryEndsTheProgramWithOneBoxAndNoFreeingMessage) {
    EXPECT_FALSE(Start());
    // Start has failed, yet Stop still runs the shut-down, because Start sets its flag before
    // InitInstance. The single text below shows that this added no box.
    Stop();
    EXPECT_EQ(boxes.Texts(), std::vector<std::wstring>{L"Nie załadowano BrivantServiceLibrary.dll"});
}

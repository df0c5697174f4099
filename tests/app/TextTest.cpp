/*
 * Checks small fixed examples against the device layer: wide text converted to and from
 * Windows-1250 bytes, a decimal number read from text, and the exported names with the function
 * pointers they fill. The order of the names is a contract that two tests hold together. One fixes
 * which name stands at each position, the other that storing through position i writes pointer i
 * of the table.
 */
#include <gtest/gtest.h>

#include "device/Cp1250.h"
#include "device/DeviceFunctionTable.h"
#include "device/ScanDecimal.h"

TEST(Cp1250Test, PolishLettersCrossAsWindows1250Bytes) {
    EXPECT_EQ(ToCp1250(L"łśżŁŚŻąćęńóź"), "\xB3\x9C\xBF\xA3\x8C\xAF\xB9\xE6\xEA\xF1\xF3\x9F");
    EXPECT_EQ(FromCp1250("Dop\xB3. %"), L"Dopł. %");
    EXPECT_EQ(ToCp1250(L"€ ж"), "\x80 ?");   // the euro sign exists in 1250, Cyrillic does not
    EXPECT_EQ(ToCp1250(L"ñ１2"), "??2");     // no look-alikes: a typed text never turns into another
    EXPECT_EQ(ToCp1250(L""), "");
}

TEST(ScanDecimalTest, ReadsAsPercentDDoes) {
    struct Case {
        const wchar_t* text;
        std::optional<int> value;
    };
    // An empty optional means no number was found, which keeps that case apart from a zero.
    // Leading blanks, one sign and trailing letters are accepted, a blank between sign and digit
    // is not, and a number too large for an int ends at INT_MAX.
    for (const Case& c : {Case{L"9600", 9600}, Case{L"  42abc", 42}, Case{L"-7", -7}, Case{L"+3", 3},
                          Case{L"", std::nullopt}, Case{L"abc", std::nullopt}, Case{L"- 5", std::nullopt},
                          Case{L"99999999999", INT_MAX}}) {
        EXPECT_EQ(ScanDecimal(c.text), c.value) << testing::PrintToString(std::wstring(c.text));
    }
}

TEST(DeviceExportsTest, FiftyThreeNamesInBindingOrder) {
    const char* expected[] = {
        "Port_Open", "Port_SetBaudRate", "Port_Close", "Port_LoggingStart", "Port_LoggingStop", "ErrorMessage",
        "GetDeviceError", "Send_ACK", "Send_NACK", "GetStatus_CashRegister", "GetStatus_Printer", "LBSETCK", "LBDSP",
        "LBSETPTU", "LBSETHDR", "LBFEED", "LBSERM", "LBTRSHDR", "LBTRSLN", "O_LBTRSLN", "LBDEP_P", "LBDEPSTR_P",
        "LBDEP_M", "LBDEPSTR_M", "LBTREXITCAN", "O_LBTREXIT", "O_LBTRXEND", "LBTRFORMPLAT", "LBTRXEND1", "LBCSHREP2",
        "LBTRSCARD", "LBSTOCARD", "LBINCCSH", "LBDECCSH", "LBCSHSTS", "LBCSHREP", "LBLOGIN", "LBLOGOUT", "LBFSKREP_D",
        "LBFSKREP_R", "LBDAYREP", "LBDBREPRS", "LBSENDCK", "LBFSTRQ", "O_LBFSTRQ", "LBERNRQ", "LBIDRQ", "LBSNDMD",
        "LBCASREP", "LBFSTRQ24", "LBFSTRQ25", "LBFSTRQ26", "LBFSTRQ27"};
    // Stops the test when the lengths differ, because the loop below indexes both lists by the
    // same i.
    ASSERT_EQ(std::size(expected), DeviceExports().size());
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(DeviceExports()[i].name, expected[i]) << i;
}

TEST(DeviceExportsTest, EachNameFillsItsOwnEntry) {
    // The table's members are in binding order: storing a marker through the i-th name changes
    // exactly the i-th pointer, so no two names share an entry or fill each other's.
    DeviceFunctionTable table{};
    const auto marker = reinterpret_cast<void (*)()>(&DeviceExports);
    const auto* words = reinterpret_cast<void (* const*)()>(&table);
    std::size_t index = 0;
    for (const DeviceExport& entry : DeviceExports()) {
        entry.store(table, marker);
        std::size_t set = 0;
        for (std::size_t i = 0; i < sizeof(table) / sizeof(void (*)()); ++i) set += words[i] == marker;
        // Markers stay in the table from one round to the next, so after the third name (index 2)
        // exactly three must be found. A name that reused an earlier pointer would leave the count
        // at two.
        EXPECT_EQ(set, index + 1) << entry.name;
        EXPECT_EQ(words[index], marker) << entry.name;
        ++index;
    }
    // Catches a pointer added to the table without a name that fills it.
    EXPECT_EQ(sizeof(table) / sizeof(void (*)()), kDeviceExportCount);
}

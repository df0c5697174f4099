/*
 * Checks that the list of exports and the table of function pointers agree: the names stand in one
 * fixed order, and the i-th name's store writes the i-th pointer. Both tests go by position, so a
 * new export has to go into the same place in the list, in the table and among the names here.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "device/DeviceFunctionTable.h"

TEST(DeviceExportsTest, FiftyThreeNamesInBindingOrder) {
    const char* expected[] = {
        "Port_Open", "Port_SetBaudRate", "Port_Close", "Port_LoggingStart", "Port_LoggingStop", "ErrorMessage",
        "GetDeviceError", "Send_ACK", "Send_NACK", "GetStatus_CashRegister", "GetStatus_Printer", "LBSETCK", "LBDSP",
        "LBSETPTU", "LBSETHDR", "LBFEED", "LBSERM", "LBTRSHDR", "LBTRSLN", "O_LBTRSLN", "LBDEP_P", "LBDEPSTR_P",
        "LBDEP_M", "LBDEPSTR_M", "LBTREXITCAN", "O_LBTREXIT", "O_LBTRXEND", "LBTRFORMPLAT", "LBTRXEND1", "LBCSHREP2",
        "LBTRSCARD", "LBSTOCARD", "LBINCCSH", "LBDECCSH", "LBCSHSTS", "LBCSHREP", "LBLOGIN", "LBLOGOUT", "LBFSKREP_D",
        "LBFSKREP_R", "LBDAYREP", "LBDBREPRS", "LBSENDCK", "LBFSTRQ", "O_LBFSTRQ", "LBERNRQ", "LBIDRQ", "LBSNDMD",
        "LBCASREP", "LBFSTRQ24", "LBFSTRQ25", "LBFSTRQ26", "LBFSTRQ27"};
    ASSERT_EQ(std::size(expected), DeviceExports().size());
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(DeviceExports()[i].name, expected[i]) << i;
}

TEST(DeviceExportsTest, EachNameFillsItsOwnEntry) {
    // The table's members are in binding order: storing a marker through the i-th name changes
    // exactly the i-th pointer, so no two names share an entry or fill each other's.
    DeviceFunctionTable table{};
    // Serves only as a recognisable address and is never called through this type.
    const auto marker = reinterpret_cast<void (*)()>(&DeviceExports);
    const auto* words = reinterpret_cast<void (* const*)()>(&table);
    std::size_t index = 0;
    for (const DeviceExport& entry : DeviceExports()) {
        entry.store(table, marker);
        std::size_t set = 0;
        // After the third store words 0 to 2 must match; a count of 2 would mean that two names
        // share an entry.
        for (std::size_t i = 0; i < sizeof(table) / sizeof(void (*)()); ++i) set += words[i] == marker;
        EXPECT_EQ(set, index + 1) << entry.name;
        EXPECT_EQ(words[index], marker) << entry.name;
        ++index;
    }
    // Leaves no pointer in the table without a name.
    EXPECT_EQ(sizeof(table) / sizeof(void (*)()), kDeviceExportCount);
}

#pragma once
// The 53 entry points of the device library, in binding order. Every library call goes
// through this table; its entries are named after the exports.
#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "device/DeviceRecords.h"

namespace device {
// Plain C functions; the caller removes the arguments. 0 is success.
using PortOpenFn = int(__cdecl*)(const char* portName, int baudRate);
using NoArgumentFn = int(__cdecl*)();
using FileNameFn = int(__cdecl*)(const char* fileName);
using ErrorMessageFn = int(__cdecl*)(const char* title, int code);
using CashRegisterStatusFn = int(__cdecl*)(GetStatus_CashRegister_PARAMS* status);
using LBSERMFn = int(__cdecl*)(int mode);
using LBSETPTUFn = int(__cdecl*)(LBSETPTU_PARAMS* params);
using LBSETHDRFn = int(__cdecl*)(const char* header, const char* registerNo, const char* cashier);
using LBTRSHDRFn = int(__cdecl*)(std::uint8_t lineCount);
using LBTRSLNFn = int(__cdecl*)(LBTRSLN_PARAMS* params);
using LBDEPFn = int(__cdecl*)(LBDEP_PARAMS* params);
using LBTREXITCANFn = int(__cdecl*)(const char* registerNo, const char* cashier);
using O_LBTRXENDFn = int(__cdecl*)(O_LBTRXEND_PARAMS* params);
using LBTRXEND1Fn = int(__cdecl*)(LBTRXEND1_PARAMS* params);
using LBCSHREP2Fn = int(__cdecl*)(LBCSHREP2_PARAMS* params);
using LBCSHREPFn = int(__cdecl*)(LBCSHREP_PARAMS* params);
using LBFSKREP_DFn = int(__cdecl*)(LBFSKREP_D_PARAMS* params);
using LBFSKREP_RFn = int(__cdecl*)(LBFSKREP_R_PARAMS* params);
using LBDAYREPFn = int(__cdecl*)(LBDAYREP_PARAMS* params);
using LBSENDCKFn = int(__cdecl*)(LBSENDCK_PARAMS* clock);
using LBFSTRQFn = int(__cdecl*)(LBFSTRQ_PARAMS* status);
using O_LBFSTRQFn = int(__cdecl*)(std::uint8_t* byte, O_LBFSTRQ_PARAMS* status);
using LBFSTRQ24Fn = int(__cdecl*)(LBFSTRQ24_PARAMS* summary);
using LBFSTRQ25Fn = int(__cdecl*)(LBFSTRQ25_PARAMS* from);
using LBFSTRQ26Fn = int(__cdecl*)(std::int32_t recordNumber);
using LBFSTRQ27Fn = int(__cdecl*)(LBFSTRQ27_PARAMS* record, std::uint8_t* recordType);
// Bound but never called: the program knows no signature for these.
using UncalledFn = int(__cdecl*)();
}  // namespace device

// The 53 functions of the library, one line each, in binding order. CALLED(index, name, type,
// argument names...) for the 31 the program calls, whose arguments are known;
// UNCALLED(index, name) for the 22 that are bound and never called. Expand it with two macros
// of those shapes; the index is a plain number, for code that needs it spelled (assembly).
#define BRIVANT_DEVICE_FUNCTIONS(CALLED, UNCALLED)                                     \
    CALLED(0, Port_Open, PortOpenFn, "portName", "baudRate")                          \
    UNCALLED(1, Port_SetBaudRate)                                                     \
    CALLED(2, Port_Close, NoArgumentFn)                                               \
    CALLED(3, Port_LoggingStart, FileNameFn, "fileName")                              \
    UNCALLED(4, Port_LoggingStop)                                                     \
    CALLED(5, ErrorMessage, ErrorMessageFn, "title", "code")                          \
    UNCALLED(6, GetDeviceError)                                                       \
    UNCALLED(7, Send_ACK)                                                             \
    UNCALLED(8, Send_NACK)                                                            \
    CALLED(9, GetStatus_CashRegister, CashRegisterStatusFn, "status")                 \
    UNCALLED(10, GetStatus_Printer)                                                   \
    UNCALLED(11, LBSETCK)                                                             \
    UNCALLED(12, LBDSP)                                                               \
    CALLED(13, LBSETPTU, LBSETPTUFn, "params")                                        \
    CALLED(14, LBSETHDR, LBSETHDRFn, "header", "registerNo", "cashier")               \
    UNCALLED(15, LBFEED)                                                              \
    CALLED(16, LBSERM, LBSERMFn, "mode")                                              \
    CALLED(17, LBTRSHDR, LBTRSHDRFn, "lineCount")                                     \
    CALLED(18, LBTRSLN, LBTRSLNFn, "params")                                          \
    CALLED(19, O_LBTRSLN, LBTRSLNFn, "params")                                        \
    CALLED(20, LBDEP_P, LBDEPFn, "params")                                            \
    CALLED(21, LBDEPSTR_P, LBDEPFn, "params")                                         \
    CALLED(22, LBDEP_M, LBDEPFn, "params")                                            \
    CALLED(23, LBDEPSTR_M, LBDEPFn, "params")                                         \
    CALLED(24, LBTREXITCAN, LBTREXITCANFn, "registerNo", "cashier")                   \
    CALLED(25, O_LBTREXIT, NoArgumentFn)                                              \
    CALLED(26, O_LBTRXEND, O_LBTRXENDFn, "params")                                    \
    UNCALLED(27, LBTRFORMPLAT)                                                        \
    CALLED(28, LBTRXEND1, LBTRXEND1Fn, "params")                                      \
    CALLED(29, LBCSHREP2, LBCSHREP2Fn, "params")                                      \
    UNCALLED(30, LBTRSCARD)                                                           \
    UNCALLED(31, LBSTOCARD)                                                           \
    UNCALLED(32, LBINCCSH)                                                            \
    UNCALLED(33, LBDECCSH)                                                            \
    UNCALLED(34, LBCSHSTS)                                                            \
    CALLED(35, LBCSHREP, LBCSHREPFn, "params")                                        \
    UNCALLED(36, LBLOGIN)                                                             \
    UNCALLED(37, LBLOGOUT)                                                            \
    CALLED(38, LBFSKREP_D, LBFSKREP_DFn, "params")                                    \
    CALLED(39, LBFSKREP_R, LBFSKREP_RFn, "params")                                    \
    CALLED(40, LBDAYREP, LBDAYREPFn, "params")                                        \
    UNCALLED(41, LBDBREPRS)                                                           \
    CALLED(42, LBSENDCK, LBSENDCKFn, "clock")                                         \
    CALLED(43, LBFSTRQ, LBFSTRQFn, "status")                                          \
    CALLED(44, O_LBFSTRQ, O_LBFSTRQFn, "byte", "status")                              \
    UNCALLED(45, LBERNRQ)                                                             \
    UNCALLED(46, LBIDRQ)                                                              \
    UNCALLED(47, LBSNDMD)                                                             \
    UNCALLED(48, LBCASREP)                                                            \
    CALLED(49, LBFSTRQ24, LBFSTRQ24Fn, "summary")                                     \
    CALLED(50, LBFSTRQ25, LBFSTRQ25Fn, "from")                                        \
    CALLED(51, LBFSTRQ26, LBFSTRQ26Fn, "recordNumber")                                \
    CALLED(52, LBFSTRQ27, LBFSTRQ27Fn, "record", "recordType")

#define BRIVANT_TABLE_CALLED(index, name, type, ...) device::type name = nullptr;
#define BRIVANT_TABLE_UNCALLED(index, name) device::UncalledFn name = nullptr;
// One entry per export, named after it; each starts null and is set when its name is found.
struct DeviceFunctionTable {
    BRIVANT_DEVICE_FUNCTIONS(BRIVANT_TABLE_CALLED, BRIVANT_TABLE_UNCALLED)
};
#undef BRIVANT_TABLE_CALLED
#undef BRIVANT_TABLE_UNCALLED

// One export: its exact name and how its address is stored into the table.
struct DeviceExport {
    std::string_view name;
    void (*store)(DeviceFunctionTable& table, void (*address)());
};

inline constexpr std::size_t kDeviceExportCount = 53;

// The exports in binding order.
const std::array<DeviceExport, kDeviceExportCount>& DeviceExports();

// The address of each export in binding order; null where the library lacks the name.
using DeviceExportAddresses = std::array<void (*)(), kDeviceExportCount>;

// Looks the exports up in binding order and stores each into `table`; stops at the first name
// that `library` lacks and returns it. Empty when all were found.
std::optional<std::string_view> BindDeviceExports(HMODULE library, DeviceFunctionTable& table);
// Looks every export up and stores each one `library` has into `table`: a missing name leaves
// its entry empty and the others still work.
DeviceExportAddresses BindEveryDeviceExport(HMODULE library, DeviceFunctionTable& table);

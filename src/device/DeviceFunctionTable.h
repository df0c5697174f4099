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

struct DeviceFunctionTable {
    device::PortOpenFn Port_Open = nullptr;
    device::UncalledFn Port_SetBaudRate = nullptr;
    device::NoArgumentFn Port_Close = nullptr;
    device::FileNameFn Port_LoggingStart = nullptr;
    device::UncalledFn Port_LoggingStop = nullptr;
    device::ErrorMessageFn ErrorMessage = nullptr;
    device::UncalledFn GetDeviceError = nullptr;
    device::UncalledFn Send_ACK = nullptr;
    device::UncalledFn Send_NACK = nullptr;
    device::CashRegisterStatusFn GetStatus_CashRegister = nullptr;
    device::UncalledFn GetStatus_Printer = nullptr;
    device::UncalledFn LBSETCK = nullptr;
    device::UncalledFn LBDSP = nullptr;
    device::LBSETPTUFn LBSETPTU = nullptr;
    device::LBSETHDRFn LBSETHDR = nullptr;
    device::UncalledFn LBFEED = nullptr;
    device::LBSERMFn LBSERM = nullptr;
    device::LBTRSHDRFn LBTRSHDR = nullptr;
    device::LBTRSLNFn LBTRSLN = nullptr;
    device::LBTRSLNFn O_LBTRSLN = nullptr;
    device::LBDEPFn LBDEP_P = nullptr;
    device::LBDEPFn LBDEPSTR_P = nullptr;
    device::LBDEPFn LBDEP_M = nullptr;
    device::LBDEPFn LBDEPSTR_M = nullptr;
    device::LBTREXITCANFn LBTREXITCAN = nullptr;
    device::NoArgumentFn O_LBTREXIT = nullptr;
    device::O_LBTRXENDFn O_LBTRXEND = nullptr;
    device::UncalledFn LBTRFORMPLAT = nullptr;
    device::LBTRXEND1Fn LBTRXEND1 = nullptr;
    device::LBCSHREP2Fn LBCSHREP2 = nullptr;
    device::UncalledFn LBTRSCARD = nullptr;
    device::UncalledFn LBSTOCARD = nullptr;
    device::UncalledFn LBINCCSH = nullptr;
    device::UncalledFn LBDECCSH = nullptr;
    device::UncalledFn LBCSHSTS = nullptr;
    device::LBCSHREPFn LBCSHREP = nullptr;
    device::UncalledFn LBLOGIN = nullptr;
    device::UncalledFn LBLOGOUT = nullptr;
    device::LBFSKREP_DFn LBFSKREP_D = nullptr;
    device::LBFSKREP_RFn LBFSKREP_R = nullptr;
    device::LBDAYREPFn LBDAYREP = nullptr;
    device::UncalledFn LBDBREPRS = nullptr;
    device::LBSENDCKFn LBSENDCK = nullptr;
    device::LBFSTRQFn LBFSTRQ = nullptr;
    device::O_LBFSTRQFn O_LBFSTRQ = nullptr;
    device::UncalledFn LBERNRQ = nullptr;
    device::UncalledFn LBIDRQ = nullptr;
    device::UncalledFn LBSNDMD = nullptr;
    device::UncalledFn LBCASREP = nullptr;
    device::LBFSTRQ24Fn LBFSTRQ24 = nullptr;
    device::LBFSTRQ25Fn LBFSTRQ25 = nullptr;
    device::LBFSTRQ26Fn LBFSTRQ26 = nullptr;
    device::LBFSTRQ27Fn LBFSTRQ27 = nullptr;
};

// One export: its exact name and how its address is stored into the table.
struct DeviceExport {
    std::string_view name;
    void (*store)(DeviceFunctionTable& table, void (*address)());
};

inline constexpr std::size_t kDeviceExportCount = 53;

// The exports in binding order.
const std::array<DeviceExport, kDeviceExportCount>& DeviceExports();

// Looks the exports up in binding order and stores each into `table`; stops at the first name
// that `library` lacks and returns it. Empty when all were found.
std::optional<std::string_view> BindDeviceExports(HMODULE library, DeviceFunctionTable& table);

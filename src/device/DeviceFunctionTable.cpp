#include "device/DeviceFunctionTable.h"

#include <string>
#include <type_traits>

namespace {

template <auto Entry>
void Store(DeviceFunctionTable& table, void (*address)()) {
    using Function = std::remove_reference_t<decltype(table.*Entry)>;
    table.*Entry = reinterpret_cast<Function>(address);
}

using T = DeviceFunctionTable;

constexpr std::array<DeviceExport, kDeviceExportCount> kExports{{
    {"Port_Open", &Store<&T::Port_Open>},
    {"Port_SetBaudRate", &Store<&T::Port_SetBaudRate>},
    {"Port_Close", &Store<&T::Port_Close>},
    {"Port_LoggingStart", &Store<&T::Port_LoggingStart>},
    {"Port_LoggingStop", &Store<&T::Port_LoggingStop>},
    {"ErrorMessage", &Store<&T::ErrorMessage>},
    {"GetDeviceError", &Store<&T::GetDeviceError>},
    {"Send_ACK", &Store<&T::Send_ACK>},
    {"Send_NACK", &Store<&T::Send_NACK>},
    {"GetStatus_CashRegister", &Store<&T::GetStatus_CashRegister>},
    {"GetStatus_Printer", &Store<&T::GetStatus_Printer>},
    {"LBSETCK", &Store<&T::LBSETCK>},
    {"LBDSP", &Store<&T::LBDSP>},
    {"LBSETPTU", &Store<&T::LBSETPTU>},
    {"LBSETHDR", &Store<&T::LBSETHDR>},
    {"LBFEED", &Store<&T::LBFEED>},
    {"LBSERM", &Store<&T::LBSERM>},
    {"LBTRSHDR", &Store<&T::LBTRSHDR>},
    {"LBTRSLN", &Store<&T::LBTRSLN>},
    {"O_LBTRSLN", &Store<&T::O_LBTRSLN>},
    {"LBDEP_P", &Store<&T::LBDEP_P>},
    {"LBDEPSTR_P", &Store<&T::LBDEPSTR_P>},
    {"LBDEP_M", &Store<&T::LBDEP_M>},
    {"LBDEPSTR_M", &Store<&T::LBDEPSTR_M>},
    {"LBTREXITCAN", &Store<&T::LBTREXITCAN>},
    {"O_LBTREXIT", &Store<&T::O_LBTREXIT>},
    {"O_LBTRXEND", &Store<&T::O_LBTRXEND>},
    {"LBTRFORMPLAT", &Store<&T::LBTRFORMPLAT>},
    {"LBTRXEND1", &Store<&T::LBTRXEND1>},
    {"LBCSHREP2", &Store<&T::LBCSHREP2>},
    {"LBTRSCARD", &Store<&T::LBTRSCARD>},
    {"LBSTOCARD", &Store<&T::LBSTOCARD>},
    {"LBINCCSH", &Store<&T::LBINCCSH>},
    {"LBDECCSH", &Store<&T::LBDECCSH>},
    {"LBCSHSTS", &Store<&T::LBCSHSTS>},
    {"LBCSHREP", &Store<&T::LBCSHREP>},
    {"LBLOGIN", &Store<&T::LBLOGIN>},
    {"LBLOGOUT", &Store<&T::LBLOGOUT>},
    {"LBFSKREP_D", &Store<&T::LBFSKREP_D>},
    {"LBFSKREP_R", &Store<&T::LBFSKREP_R>},
    {"LBDAYREP", &Store<&T::LBDAYREP>},
    {"LBDBREPRS", &Store<&T::LBDBREPRS>},
    {"LBSENDCK", &Store<&T::LBSENDCK>},
    {"LBFSTRQ", &Store<&T::LBFSTRQ>},
    {"O_LBFSTRQ", &Store<&T::O_LBFSTRQ>},
    {"LBERNRQ", &Store<&T::LBERNRQ>},
    {"LBIDRQ", &Store<&T::LBIDRQ>},
    {"LBSNDMD", &Store<&T::LBSNDMD>},
    {"LBCASREP", &Store<&T::LBCASREP>},
    {"LBFSTRQ24", &Store<&T::LBFSTRQ24>},
    {"LBFSTRQ25", &Store<&T::LBFSTRQ25>},
    {"LBFSTRQ26", &Store<&T::LBFSTRQ26>},
    {"LBFSTRQ27", &Store<&T::LBFSTRQ27>},
}};

}  // namespace

const std::array<DeviceExport, kDeviceExportCount>& DeviceExports() { return kExports; }

std::optional<std::string_view> BindDeviceExports(HMODULE library, DeviceFunctionTable& table) {
    for (const DeviceExport& entry : kExports) {
        const FARPROC address = ::GetProcAddress(library, std::string(entry.name).c_str());
        if (!address) return entry.name;
        // Through void (*)(): a direct cast from FARPROC warns with -Wcast-function-type.
        entry.store(table, reinterpret_cast<void (*)()>(address));
    }
    return std::nullopt;
}

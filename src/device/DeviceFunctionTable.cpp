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

#define BRIVANT_EXPORT(index, name, ...) {#name, &Store<&T::name>},
constexpr std::array<DeviceExport, kDeviceExportCount> kExports{{
    BRIVANT_DEVICE_FUNCTIONS(BRIVANT_EXPORT, BRIVANT_EXPORT)
}};
#undef BRIVANT_EXPORT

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

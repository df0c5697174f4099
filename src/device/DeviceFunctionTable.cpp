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

// The one lookup by name. With `stopAtMissing` the first missing name ends it: the program
// refuses a library that lacks one, and looks no further.
std::optional<std::string_view> Bind(HMODULE library, DeviceFunctionTable& table, bool stopAtMissing,
                                     DeviceExportAddresses& addresses) {
    std::optional<std::string_view> firstMissing;
    for (std::size_t i = 0; i < kExports.size(); ++i) {
        const DeviceExport& entry = kExports[i];
        const FARPROC address = ::GetProcAddress(library, std::string(entry.name).c_str());
        if (!address) {
            if (!firstMissing) firstMissing = entry.name;
            if (stopAtMissing) break;
            continue;
        }
        // Through void (*)(): a direct cast from FARPROC warns with -Wcast-function-type.
        addresses[i] = reinterpret_cast<void (*)()>(address);
        entry.store(table, addresses[i]);
    }
    return firstMissing;
}

}  // namespace

const std::array<DeviceExport, kDeviceExportCount>& DeviceExports() { return kExports; }

std::optional<std::string_view> BindDeviceExports(HMODULE library, DeviceFunctionTable& table) {
    DeviceExportAddresses addresses{};
    return Bind(library, table, true, addresses);
}

DeviceExportAddresses BindEveryDeviceExport(HMODULE library, DeviceFunctionTable& table) {
    DeviceExportAddresses addresses{};
    Bind(library, table, false, addresses);
    return addresses;
}

#pragma once
// The library's functions as types, for walkers that need each one's signature at compile
// time: the tracer's exports and the replay's dispatch. One type per function, generated
// from BRIVANT_DEVICE_FUNCTIONS, in device::function:
//
//     device::function::LBTRSLN::kName        "LBTRSLN"
//     device::function::LBTRSLN::kIndex       18, its place in binding order
//     device::function::LBTRSLN::kCalled      true; false for the 22 bound and never called
//     device::function::LBTRSLN::Pointer      int (__cdecl*)(LBTRSLN_PARAMS*)
//     device::function::LBTRSLN::kEntry       &DeviceFunctionTable::LBTRSLN
//     device::function::LBTRSLN::kArguments   {"params"}, one name per parameter
//
// Arguments<F> is the tuple of F's parameter types and kArgumentKind<A> what a parameter of
// type A is (a record by its type, its direction by kFilledByLibrary). A replay reaches the
// function named in a trace line with
//
//     device::WithFunction(name, [&](auto function) {
//         using F = decltype(function);
//         if constexpr (F::kCalled) { ... build device::Arguments<F> ... std::apply(table.*F::kEntry, args); }
//     });
//
// which returns false when no function has that name. The lambda is compiled for every
// function, so what holds for some only goes under `if constexpr`.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "device/DeviceFunctionTable.h"
#include "device/RecordFields.h"

namespace device {

template <class... Names>
constexpr std::array<std::string_view, sizeof...(Names)> ArgumentNames(Names... names) {
    return {std::string_view(names)...};
}

#define BRIVANT_NAME(index, name, ...) #name,
inline constexpr std::string_view kFunctionNames[] = {BRIVANT_DEVICE_FUNCTIONS(BRIVANT_NAME, BRIVANT_NAME)};
#undef BRIVANT_NAME
static_assert(std::size(kFunctionNames) == kDeviceExportCount);

constexpr std::size_t FunctionIndex(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kFunctionNames); ++i)
        if (kFunctionNames[i] == name) return i;
    return kDeviceExportCount;
}

namespace function {
#define BRIVANT_FUNCTION(index, name, called, type, ...)                                     \
    struct name {                                                                           \
        static constexpr std::string_view kName = #name;                                    \
        static constexpr std::size_t kIndex = index;                                        \
        static_assert(FunctionIndex(#name) == index);                                       \
        static constexpr bool kCalled = called;                                             \
        using Pointer = device::type;                                                       \
        static constexpr auto kEntry = &DeviceFunctionTable::name;                          \
        static constexpr auto kArguments = ArgumentNames(__VA_ARGS__);                      \
    };
#define BRIVANT_FUNCTION_CALLED(index, name, type, ...) BRIVANT_FUNCTION(index, name, true, type, __VA_ARGS__)
#define BRIVANT_FUNCTION_UNCALLED(index, name) BRIVANT_FUNCTION(index, name, false, UncalledFn)
BRIVANT_DEVICE_FUNCTIONS(BRIVANT_FUNCTION_CALLED, BRIVANT_FUNCTION_UNCALLED)
#undef BRIVANT_FUNCTION_CALLED
#undef BRIVANT_FUNCTION_UNCALLED
#undef BRIVANT_FUNCTION
}  // namespace function

#define BRIVANT_FUNCTION_VALUE(index, name, ...) function::name{},
// Every function, in binding order.
inline constexpr std::tuple kFunctions{BRIVANT_DEVICE_FUNCTIONS(BRIVANT_FUNCTION_VALUE, BRIVANT_FUNCTION_VALUE)};
#undef BRIVANT_FUNCTION_VALUE
static_assert(std::tuple_size_v<std::remove_const_t<decltype(kFunctions)>> == kDeviceExportCount);

template <class Pointer>
struct Signature;
template <class... A>
struct Signature<int(__cdecl*)(A...)> {
    using Arguments = std::tuple<A...>;
};
// The parameter types of function F, in order.
template <class F>
using Arguments = typename Signature<typename F::Pointer>::Arguments;

// Each function names as many arguments as its type has parameters.
static_assert(std::apply(
    [](auto... function) {
        return ((std::tuple_size_v<Arguments<decltype(function)>> == function.kArguments.size()) && ...);
    },
    kFunctions));

// What a parameter is. A record is passed by address: the caller's to read, or filled by the
// library; a byte by address is always filled by the library.
enum class ArgumentKind { kText, kNumber, kRecord, kFilledRecord, kFilledByte };

template <class A>
constexpr ArgumentKind ArgumentKindOf() {
    if constexpr (std::is_same_v<A, const char*>) return ArgumentKind::kText;
    else if constexpr (std::is_integral_v<A>) return ArgumentKind::kNumber;
    else if constexpr (std::is_same_v<A, std::uint8_t*>) return ArgumentKind::kFilledByte;
    else if constexpr (kFilledByLibrary<std::remove_pointer_t<A>>) return ArgumentKind::kFilledRecord;
    else return ArgumentKind::kRecord;
}
template <class A>
inline constexpr ArgumentKind kArgumentKind = ArgumentKindOf<A>();

// Calls `visit(function::X{})` for each function in binding order.
template <class Visit>
void ForEachFunction(Visit&& visit) {
    std::apply([&](auto... function) { (visit(function), ...); }, kFunctions);
}

// Calls `visit(function::X{})` for the function named `name`; false when there is none.
template <class Visit>
bool WithFunction(std::string_view name, Visit&& visit) {
    return std::apply([&](auto... function) { return ((function.kName == name && (visit(function), true)) || ...); },
                      kFunctions);
}

}  // namespace device

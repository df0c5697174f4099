#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "TracedCall.h"
#include "device/DeviceFunctions.h"

// The export of function F (a device::function type) whose arguments are known: its Call has
// F's own signature, decodes each argument by its kind, forwards the call as it came and logs
// what the library filled in.
template <class F, class Arguments = device::Arguments<F>>
class CTracedExport;

template <class F, class... A>
class CTracedExport<F, std::tuple<A...>> {
public:
    static int __cdecl Call(A... args) {
        CTracedCall call(F::kName.data());
        // What a fiscal memory record held before the call is decoded by the kind its byte held.
        [[maybe_unused]] std::uint8_t kindBefore = 0;
        (KindBefore(call.Decoder(), args, kindBefore), ...);
        std::size_t i = 0;
        (call.Argument(Before(call.Decoder(), std::string(F::kArguments[i++]), args, kindBefore)), ...);
        call.template Forward<F::kEntry>(args...);
        // Filled bytes first: a fiscal memory record is decoded by the kind the library put beside it.
        [[maybe_unused]] std::uint8_t kind = 0;
        i = 0;
        (FilledByte(call, std::string(F::kArguments[i++]), args, kind), ...);
        i = 0;
        (FilledRecord(call, std::string(F::kArguments[i++]), args, kind), ...);
        return call.Finish();
    }

private:
    // A record or byte to be filled is logged as it was before the call: programs reuse their
    // buffers, and a call that fails without writing leaves the old content there.
    template <class Argument>
    static TraceNode Before(CRecordDecoder& decoder, std::string name, Argument argument, [[maybe_unused]] std::uint8_t kindBefore) {
        constexpr device::ArgumentKind kind = device::kArgumentKind<Argument>;
        if constexpr (kind == device::ArgumentKind::kText) return decoder.Text(std::move(name), argument);
        else if constexpr (kind == device::ArgumentKind::kNumber) return decoder.Number(std::move(name), argument);
        else if constexpr (kind == device::ArgumentKind::kRecord) return decoder.Record(std::move(name), argument);
        else if constexpr (kind == device::ArgumentKind::kFilledByte) return CRecordDecoder::BeforeTheCall(decoder.Byte(std::move(name), argument));
        else if constexpr (device::kFieldsDependOnKind<std::remove_pointer_t<Argument>>)
            return CRecordDecoder::BeforeTheCall(decoder.Record(std::move(name), argument, kindBefore));
        else return CRecordDecoder::BeforeTheCall(decoder.Record(std::move(name), argument));
    }

    template <class Argument>
    static void KindBefore(CRecordDecoder& decoder, Argument argument, std::uint8_t& kind) {
        if constexpr (device::kArgumentKind<Argument> == device::ArgumentKind::kFilledByte) {
            kind = decoder.ReadByte(argument).value_or(kind);
        }
    }

    template <class Argument>
    static void FilledByte(CTracedCall& call, std::string name, Argument argument, std::uint8_t& kind) {
        if constexpr (device::kArgumentKind<Argument> == device::ArgumentKind::kFilledByte) {
            kind = call.Decoder().ReadByte(argument).value_or(kind);
            call.WrittenBack(call.Decoder().Byte(std::move(name), argument));
        }
    }

    template <class Argument>
    static void FilledRecord(CTracedCall& call, std::string name, Argument argument, std::uint8_t kind) {
        if constexpr (device::kArgumentKind<Argument> == device::ArgumentKind::kFilledRecord) {
            using Record = std::remove_pointer_t<Argument>;
            if constexpr (device::kFieldsDependOnKind<Record>) {
                call.WrittenBack(call.Decoder().Record(std::move(name), argument, kind));
            } else {
                call.WrittenBack(call.Decoder().Record(std::move(name), argument));
            }
        }
    }
};

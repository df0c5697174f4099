#include "PreparedCall.h"

#include <cstring>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "RecordEncoder.h"
#include "RecordReader.h"
#include "device/DeviceFunctions.h"

namespace {

// What a filled record or byte gets: room for the record and for what a library may write
// beyond the fields the program reads (the program reserves more than the record, too).
constexpr std::size_t kFillSlack = 256;

template <class F>
struct CallState {
    device::Arguments<F> arguments{};
    CRecordEncoder encoder;
    std::vector<std::unique_ptr<std::max_align_t[]>> buffers;   // records built here, or filled by the library

    // Zeroed, as a record the program builds starts out.
    void* Buffer(std::size_t size) {
        const std::size_t count = (size + kFillSlack + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
        auto& buffer = buffers.emplace_back(new std::max_align_t[count]);
        std::memset(buffer.get(), 0, count * sizeof(std::max_align_t));
        return buffer.get();
    }
};

// Builds argument I of F from the line's arguments.
template <class F, std::size_t I>
bool Build(CallState<F>& state, const JsonValue& arguments) {
    using A = std::tuple_element_t<I, device::Arguments<F>>;
    const std::string_view name = F::kArguments[I];
    const FieldPath path{{}, name};
    const JsonValue* value = arguments.Find(name);
    A& argument = std::get<I>(state.arguments);
    constexpr device::ArgumentKind kind = device::kArgumentKind<A>;
    if constexpr (kind == device::ArgumentKind::kText) {
        return state.encoder.Text(value, path, argument);
    } else if constexpr (kind == device::ArgumentKind::kNumber) {
        std::int64_t number = 0;
        if (!state.encoder.Integer(value, path, std::numeric_limits<A>::min(), std::numeric_limits<A>::max(), number))
            return false;
        argument = static_cast<A>(number);
        return true;
    } else if constexpr (kind == device::ArgumentKind::kRecord) {
        using R = std::remove_pointer_t<A>;
        if (value && value->Is(JsonValue::Kind::kNull)) {
            argument = nullptr;
            return true;
        }
        auto* record = static_cast<R*>(state.Buffer(sizeof(R)));
        argument = record;
        return value ? state.encoder.Encode(*value, name, *record) : state.encoder.Fail(path, "missing");
    } else {
        // Where the library writes: the caller's own null stays null; anything else (the
        // tracer's "to be filled", or nothing at all in a script) gets a fresh zeroed buffer.
        using R = std::remove_pointer_t<A>;
        argument = value && value->Is(JsonValue::Kind::kNull) ? nullptr : static_cast<R*>(state.Buffer(sizeof(R)));
        return true;
    }
}

// The written-back entries in the tracer's order: a byte the library fills comes before the
// record whose fields it governs.
template <class F>
JsonValue ReadWrittenBack(const CallState<F>& state) {
    JsonValue out = JsonValue::Object();
    std::uint8_t kind = 0;
    const auto add = [&]<std::size_t I>(std::integral_constant<std::size_t, I>, bool bytes) {
        using A = std::tuple_element_t<I, device::Arguments<F>>;
        constexpr device::ArgumentKind argumentKind = device::kArgumentKind<A>;
        const std::string name(F::kArguments[I]);
        const A& argument = std::get<I>(state.arguments);
        if constexpr (argumentKind == device::ArgumentKind::kFilledByte) {
            if (!bytes) return;
            if (argument) kind = *argument;
            out.Add(name, argument ? JsonValue::Number(*argument) : JsonValue::Null());
        } else if constexpr (argumentKind == device::ArgumentKind::kFilledRecord) {
            if (bytes) return;
            using R = std::remove_const_t<std::remove_pointer_t<A>>;
            if (!argument) out.Add(name, JsonValue::Null());
            else if constexpr (device::kFieldsDependOnKind<R>) out.Add(name, CRecordReader::Read(*argument, kind));
            else out.Add(name, CRecordReader::Read(*argument));
        }
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (add(std::integral_constant<std::size_t, I>{}, true), ...);
        (add(std::integral_constant<std::size_t, I>{}, false), ...);
    }(std::make_index_sequence<std::tuple_size_v<device::Arguments<F>>>{});
    return out;
}

template <class F>
bool FillsSomething() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return ((device::kArgumentKind<std::tuple_element_t<I, device::Arguments<F>>> == device::ArgumentKind::kFilledRecord ||
                 device::kArgumentKind<std::tuple_element_t<I, device::Arguments<F>>> == device::ArgumentKind::kFilledByte) ||
                ... || false);
    }(std::make_index_sequence<std::tuple_size_v<device::Arguments<F>>>{});
}

}  // namespace

bool CPreparedCall::Prepare(const TraceCall& call, CPreparedCall& prepared, std::string& error) {
    bool built = false;
    const bool known = device::WithFunction(call.function, [&](auto function) {
        using F = decltype(function);
        if constexpr (!F::kCalled) {
            error = "function: the arguments of " + call.function + " are not known";
        } else {
            // Only the arguments the function takes.
            for (const auto& member : call.arguments.members) {
                bool named = false;
                for (const std::string_view argument : F::kArguments) named = named || argument == member.first;
                if (!named) {
                    error = member.first + ": " + call.function + " takes no such argument";
                    return;
                }
            }
            auto state = std::make_shared<CallState<F>>();
            built = [&]<std::size_t... I>(std::index_sequence<I...>) {
                return (Build<F, I>(*state, call.arguments) && ... && true);
            }(std::make_index_sequence<std::tuple_size_v<device::Arguments<F>>>{});
            if (!built) {
                error = state->encoder.Error();
                return;
            }
            prepared.m_invoke = [state](const DeviceFunctionTable& table) {
                return std::apply(table.*F::kEntry, state->arguments);
            };
            if (FillsSomething<F>()) prepared.m_writtenBack = [state] { return ReadWrittenBack<F>(*state); };
        }
    });
    if (!known) error = "function: the library has no function \"" + call.function + "\"";
    return known && built;
}

#include "PreparedCall.h"

#include <cstring>
#include <limits>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

#include "RecordReader.h"
#include "device/DeviceFunctions.h"

namespace {

// What a filled record or byte gets: room for the record and for what a library may write
// beyond the fields the program reads (the program reserves more than the record, too).
constexpr std::size_t kFillSlack = 256;

const JsonNode kNoFields{.kind = JsonNode::Kind::kObject, .count = 0, .size = 1, .name = {}, .text = {}};

// A record built here, or filled by the library: zeroed, as a record the program builds starts out.
void* Buffer(CArena& arena, std::size_t size) {
    void* buffer = arena.Allocate(size + kFillSlack, alignof(std::max_align_t));
    std::memset(buffer, 0, size + kFillSlack);
    return buffer;
}

// The kind that the byte beside a record held before the call: the record's fields depend on it.
template <class F>
std::uint8_t KindBefore(const JsonNode& arguments) {
    std::uint8_t kind = 0;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        const auto take = [&](std::string_view name, device::ArgumentKind argumentKind) {
            const JsonNode* value = argumentKind == device::ArgumentKind::kFilledByte ? arguments.Find(name) : nullptr;
            std::int64_t number = 0;
            if (value && value->Integer(number) && number >= 0 && number <= 255) kind = static_cast<std::uint8_t>(number);
        };
        (take(F::kArguments[I], device::kArgumentKind<std::tuple_element_t<I, device::Arguments<F>>>), ...);
    }(std::make_index_sequence<std::tuple_size_v<device::Arguments<F>>>{});
    return kind;
}

// Builds argument I of F from the line's arguments.
template <class F, std::size_t I>
bool Build(device::Arguments<F>& built, CRecordEncoder& encoder, CArena& arena, const JsonNode& arguments) {
    using A = std::tuple_element_t<I, device::Arguments<F>>;
    const std::string_view name = F::kArguments[I];
    const FieldPath path{{}, name};
    const JsonNode* value = arguments.Find(name);
    A& argument = std::get<I>(built);
    constexpr device::ArgumentKind kind = device::kArgumentKind<A>;
    if constexpr (kind == device::ArgumentKind::kText) {
        return encoder.Text(value ? value : CFieldDefaults::OfArguments<F>().Find(name), path, argument);
    } else if constexpr (kind == device::ArgumentKind::kNumber) {
        std::int64_t number = 0;
        if (!encoder.Integer(value ? value : CFieldDefaults::OfArguments<F>().Find(name), path, std::numeric_limits<A>::min(),
                             std::numeric_limits<A>::max(), number))
            return false;
        argument = static_cast<A>(number);
        return true;
    } else {
        // A pointer: the caller's own null stays null; anything else gets a zeroed buffer.
        using R = std::remove_pointer_t<A>;
        if (value && value->Is(JsonNode::Kind::kNull)) {
            argument = nullptr;
            return true;
        }
        auto* record = static_cast<R*>(Buffer(arena, sizeof(R)));
        argument = record;
        if constexpr (kind == device::ArgumentKind::kRecord) {
            // A record left out is the record of the dialog's defaults.
            return encoder.Encode(value ? *value : kNoFields, name, *record);
        } else if constexpr (kind == device::ArgumentKind::kFilledByte) {
            std::int64_t before = 0;
            if (!value || !value->Is(JsonNode::Kind::kNumber)) return true;
            if (!encoder.Integer(value, path, 0, 255, before)) return false;
            *record = static_cast<std::uint8_t>(before);
            return true;
        } else {
            // Where the library writes, the buffer starts from what the trace says it held before
            // the call, so that a call that fails without writing compares as it happened. An
            // older trace's "to be filled", or nothing at all in a script, leaves it zeroed.
            if (!value || (value->Is(JsonNode::Kind::kObject) && value->Find(device::kTraceNote))) return true;
            if constexpr (device::kFieldsDependOnKind<R>) return encoder.EncodeBefore(*value, name, *record, KindBefore<F>(arguments));
            else return encoder.EncodeBefore(*value, name, *record);
        }
    }
}

// The written-back entries in the tracer's order: a byte the library fills comes before the
// record whose fields it governs.
template <class F>
void WriteWrittenBack(const void* arguments, CJsonWriter& out) {
    const auto& built = *static_cast<const device::Arguments<F>*>(arguments);
    std::uint8_t kind = 0;
    const auto add = [&]<std::size_t I>(std::integral_constant<std::size_t, I>, bool bytes) {
        using A = std::tuple_element_t<I, device::Arguments<F>>;
        constexpr device::ArgumentKind argumentKind = device::kArgumentKind<A>;
        const std::string_view name = F::kArguments[I];
        const A& argument = std::get<I>(built);
        if constexpr (argumentKind == device::ArgumentKind::kFilledByte) {
            if (!bytes) return;
            if (argument) kind = *argument;
            if (argument) out.Key(name).Number(*argument);
            else out.Key(name).Null();
        } else if constexpr (argumentKind == device::ArgumentKind::kFilledRecord) {
            if (bytes) return;
            using R = std::remove_const_t<std::remove_pointer_t<A>>;
            out.Key(name);
            if (!argument) out.Null();
            else if constexpr (device::kFieldsDependOnKind<R>) CRecordReader::Write(out, *argument, kind);
            else CRecordReader::Write(out, *argument);
        }
    };
    out.BeginObject();
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (add(std::integral_constant<std::size_t, I>{}, true), ...);
        (add(std::integral_constant<std::size_t, I>{}, false), ...);
    }(std::make_index_sequence<std::tuple_size_v<device::Arguments<F>>>{});
    out.EndObject();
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

bool CPreparedCall::Prepare(const std::string& function, const JsonNode& arguments, CRecordEncoder& encoder, CArena& arena,
                            CPreparedCall& prepared, std::string& error) {
    bool built = false;
    const bool known = device::WithFunction(function, [&](auto f) {
        using F = decltype(f);
        using Arguments = device::Arguments<F>;
        if constexpr (!F::kCalled) {
            error = "function: the arguments of " + function + " are not known";
        } else {
            encoder.Reset();
            // Only the arguments the function takes.
            const JsonNode* member = arguments.First();
            for (std::uint32_t i = 0; i < arguments.count; ++i, member = member->Next()) {
                bool named = false;
                for (const std::string_view argument : F::kArguments) named = named || argument == member->name;
                if (!named) encoder.Fail({{}, member->name}, function + " takes no such argument");
            }
            // Pointers and numbers only: the arena never destroys what it holds.
            static_assert(std::is_trivially_destructible_v<Arguments>);
            auto* list = new (arena.Allocate(sizeof(Arguments), alignof(Arguments))) Arguments{};
            // Every argument, whatever the ones before it gave: all that is wrong is named at once.
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (Build<F, I>(*list, encoder, arena, arguments), ...);
            }(std::make_index_sequence<std::tuple_size_v<Arguments>>{});
            built = !encoder.Failed();
            if (!built) {
                error = encoder.Error();
                return;
            }
            prepared.m_arguments = list;
            prepared.m_invoke = [](const DeviceFunctionTable& table, const void* built) {
                return std::apply(table.*F::kEntry, *static_cast<const Arguments*>(built));
            };
            if (FillsSomething<F>()) prepared.m_writtenBack = &WriteWrittenBack<F>;
        }
    });
    if (!known) error = "function: the library has no function \"" + function + "\"";
    return known && built;
}

// In the trace's form, read back as the recording was, so that the two compare alike.
CJsonDocument CPreparedCall::WrittenBack() const {
    std::string text;
    CJsonWriter json(text);
    if (m_writtenBack) m_writtenBack(m_arguments, json);
    else json.BeginObject().EndObject();
    std::string error;
    return CJsonDocument::Parse(std::move(text), error);
}

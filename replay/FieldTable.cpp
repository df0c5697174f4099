/*
 * Builds the Markdown tables that say what each argument or field is and what happens when it is
 * left out, and puts them into a text between two markers. A plain argument gives one row, while a
 * record passed in is walked by device::Visit, with CRows noting its fields. Names, kinds and
 * defaults are taken from the device declarations, so the tables follow those when they are made
 * again. Functions whose finished tables read the same share one heading.
 */
#include "FieldTable.h"

#include <map>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "device/DeviceFunctions.h"
#include "device/RecordDefaults.h"

namespace {

struct Row {
    std::string field, kind, left;
};

std::string Code(std::string_view text) {
    std::string code;
    code.reserve(text.size() + 2);
    code.append(1, '`').append(text).append(1, '`');
    return code;
}

// A default as a person reads it: the JSON, or the clock it comes from.
std::string Shown(std::string_view json) {
    for (const std::string_view clock : {device::kToday, device::kNow})
        if (json.starts_with(clock)) {
            // Today's year reads "today's year (within its century)", because the field holds only
            // a byte for it.
            const std::string_view part = json.substr(clock.size());
            return (clock == device::kToday ? "today's " : "the time's ") + std::string(part) +
                   (part == "year" ? " (within its century)" : "");
        }
    return Code(json);
}

// A field without an entry among the defaults is one the script has to supply, hence the closing
// answer.
std::string LeftOut(std::span<const device::FieldDefault> defaults, std::string_view field) {
    for (const device::FieldDefault& d : defaults)
        if (d.field == field) return Shown(d.json) + (d.more.empty() ? "" : ", each further entry " + Shown(d.more));
    return "must be given";
}

std::string Switched(const device::Part& part) {
    return part.flag.empty() ? "" : "; only when " + Code(part.flag) + " is not 0";
}

// A count without a field is a fixed one: a limit of 4 gives ", 4 of them". Otherwise the length
// is told by another field of the record, which is named instead.
std::string Entries(const device::Count& count) {
    if (count.field.empty()) return ", " + std::to_string(count.limit) + " of them";
    return ", as many as " + Code(count.field) + " says";
}

// Walks a record's field list and notes one row per field.
class CRows {
public:
    // The defaults are kept as a span, so the table behind them must outlive the walker.
    CRows(std::string prefix, std::span<const device::FieldDefault> defaults) : m_prefix(std::move(prefix)), m_defaults(defaults) {}

    // The visitor methods leave the value unnamed: only the field's name and type reach the table,
    // so what the walked record holds does not matter.
    void Byte(std::string_view name, const std::uint8_t&) { Add(name, "byte"); }
    void Number(std::string_view name, const std::int32_t&) { Add(name, "number"); }
    void HexWord(std::string_view name, const std::uint32_t&) { Add(name, "word as a text like \"0x0000001F\""); }
    void Letter(std::string_view name, const char&) { Add(name, "one letter, or \"\""); }
    template <std::size_t N>
    void Bytes(std::string_view name, const std::uint8_t (&)[N]) { Add(name, std::to_string(N) + " bytes"); }
    template <class P>
    void Text(std::string_view name, const P&, device::Part part = {}) { Add(name, "text" + Switched(part)); }
    void Value(std::string_view name, const LB_VALUE&, device::Part part = {}) { Add(name, "value" + Switched(part)); }
    template <class P>
    void TextList(std::string_view name, const P&, device::Count count, device::Part part = {}) {
        Add(name, "texts" + Entries(count) + Switched(part));
    }
    template <class P>
    void ValueList(std::string_view name, const P&, device::Count count, device::Part part = {}) {
        Add(name, "values" + Entries(count) + Switched(part));
    }
    template <class P>
    void ByteList(std::string_view name, const P&, device::Count count, device::Part part = {}) {
        Add(name, "bytes" + Entries(count) + Switched(part));
    }
    // An array of N texts becomes N rows, each under the name that RateFieldName makes for its
    // index, so that each can have a default of its own.
    template <class P, std::size_t N>
    void RateTexts(std::string_view prefix, const P (&)[N]) {
        for (std::size_t i = 0; i < N; ++i) Add(device::RateFieldName(prefix, i), "text");
    }
    void Add(std::string_view name, std::string kind) {
        // The row shows the name with its prefix, but the default is looked up by the bare name:
        // with the prefix "params.", a field "year" is shown as "params.year" and searched for as
        // "year".
        m_rows.push_back({Code(m_prefix + std::string(name)), std::move(kind), LeftOut(m_defaults, name)});
    }

    std::vector<Row>& Rows() { return m_rows; }

private:
    std::string m_prefix;
    std::span<const device::FieldDefault> m_defaults;
    std::vector<Row> m_rows;
};

// Gives the rows of F's arguments in the order of its signature; a function without arguments
// gives none, which Markdown relies on to tell the bare ones.
template <class F>
std::vector<Row> RowsOf() {
    std::vector<Row> rows;
    // The index comes in as a type, so that it is a compile-time constant and "if constexpr" can
    // choose the branch by the argument's type.
    const auto add = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
        using A = std::tuple_element_t<I, device::Arguments<F>>;
        const std::string name(F::kArguments[I]);
        constexpr device::ArgumentKind kind = device::kArgumentKind<A>;
        const auto defaults = device::ArgumentDefaultsOf(F::kName);
        if constexpr (kind == device::ArgumentKind::kText) {
            rows.push_back({Code(name), "text", LeftOut(defaults, name)});
        } else if constexpr (kind == device::ArgumentKind::kNumber) {
            rows.push_back({Code(name), "number", LeftOut(defaults, name)});
        } else if constexpr (kind == device::ArgumentKind::kRecord) {
            using R = std::remove_pointer_t<A>;
            CRows walker(name + ".", device::kRecordDefaults<R>);
            // An empty record is enough here, as Visit needs an object to walk but no row shows
            // its contents.
            R record{};
            device::Visit(std::as_const(record), walker);
            rows.insert(rows.end(), walker.Rows().begin(), walker.Rows().end());
        } else {
            // Filled arguments get one row for the whole and are not walked field by field.
            rows.push_back({Code(name), kind == device::ArgumentKind::kFilledByte ? "byte the library fills" : "record the library fills",
                            "what the line says it held before the call; zero where it says nothing"});
        }
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (add(std::integral_constant<std::size_t, I>{}), ...);
    }(std::make_index_sequence<std::tuple_size_v<device::Arguments<F>>>{});
    return rows;
}

// The finished text also serves as the key by which Markdown finds equal tables, so it must depend
// on the rows alone.
std::string Table(const std::vector<Row>& rows) {
    std::string out = "| argument or field | what it is | when left out |\n|---|---|---|\n";
    for (const Row& row : rows) out += "| " + row.field + " | " + row.kind + " | " + row.left + " |\n";
    return out;
}

}  // namespace

std::string CFieldTable::Markdown() {
    // Functions with the same table share it, in binding order of the first.
    std::vector<std::pair<std::vector<std::string>, std::string>> tables;
    std::vector<std::string> bare;
    device::ForEachFunction([&](auto function) {
        using F = decltype(function);
        if constexpr (F::kCalled) {
            const std::vector<Row> rows = RowsOf<F>();
            // This return leaves only the lambda; the walk goes on with the next function.
            if (rows.empty()) return bare.push_back(Code(F::kName));
            const std::string table = Table(rows);
            // The whole text is compared, so functions share a table only if argument names, kinds
            // and defaults all agree.
            for (auto& [names, shared] : tables)
                if (shared == table) return names.push_back(Code(F::kName));
            tables.push_back({{Code(F::kName)}, table});
        }
    });
    // Both markers are part of the result, so that Replaced can find them again in a text it has
    // already filled.
    std::string out = std::string(kBegin) + "\n\n";
    for (const auto& [names, table] : tables) {
        std::string heading;
        for (const std::string& name : names) heading += (heading.empty() ? "" : ", ") + name;
        out += "**" + heading + "**\n\n" + table + "\n";
    }
    std::string none;
    for (const std::string& name : bare) none += (none.empty() ? "" : ", ") + name;
    out += "Without arguments: " + none + ".\n\n" + std::string(kEnd);
    return out;
}

// Answers an empty string when a marker is absent or the end comes before the beginning; a caller
// must check for that before writing the result over its document.
std::string CFieldTable::Replaced(std::string_view text) {
    const std::size_t begin = text.find(kBegin);
    const std::size_t end = text.find(kEnd);
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin) return {};
    // The old markers are cut out along with what lies between them, since Markdown brings its own
    // pair; the text before and after stays as it was.
    return std::string(text.substr(0, begin)) + Markdown() + std::string(text.substr(end + kEnd.size()));
}

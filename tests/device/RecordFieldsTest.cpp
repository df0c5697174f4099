/*
 * Checks the field lists that device::Visit walks against the real layout of the records. A
 * visitor notes the offset and size of each field it is handed, and ExpectTiled then requires the
 * spans to follow each other from the start of the record; the same visitor notes fields whose
 * count or flag was not visited before them. Other tests write through a list and compare the
 * compile-time descriptions of the functions with DeviceExports(). A field added to a record has
 * to be added to its list too.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "device/DeviceFunctions.h"
#include "device/RecordFields.h"

namespace {

// Where each visited field lies in its record, and whether every count and flag that governs
// a field was visited before it (a walker that builds the record must have set it by then).
struct Span {
    std::string name;
    std::size_t offset;
    std::size_t size;
};

class CLayoutVisitor {
public:
    // Offsets are measured from this address, so the visitor has to walk the very record it was
    // made with.
    explicit CLayoutVisitor(const void* record) : m_base(static_cast<const std::byte*>(record)) {}

    // The field kinds all end in Add, some by way of List, since only place and size matter here.
    // F may also be deduced as a const type, which lets the visitor walk a const record.
    template <class F>
    void Byte(std::string_view name, F& field) { Add(name, field); }
    template <class F>
    void Number(std::string_view name, F& field) { Add(name, field); }
    template <class F>
    void HexWord(std::string_view name, F& field) { Add(name, field); }
    template <class F>
    void Letter(std::string_view name, F& field) { Add(name, field); }
    template <class F>
    void Bytes(std::string_view name, F& field) { Add(name, field); }
    template <class F>
    void RateTexts(std::string_view prefix, F& field) { Add(prefix, field); }
    template <class F>
    void Text(std::string_view name, F& field, device::Part part = {}) { Add(name, field, part); }
    template <class F>
    void Value(std::string_view name, F& field, device::Part part = {}) { Add(name, field, part); }
    template <class F>
    void TextList(std::string_view name, F& field, device::Count count, device::Part part = {}) { List(name, field, count, part); }
    template <class F>
    void ValueList(std::string_view name, F& field, device::Count count, device::Part part = {}) { List(name, field, count, part); }
    template <class F>
    void ByteList(std::string_view name, F& field, device::Count count, device::Part part = {}) { List(name, field, count, part); }

    const std::vector<Span>& Spans() const { return m_spans; }
    const std::vector<std::string>& Unknown() const { return m_unknown; }

private:
    template <class F>
    void Add(std::string_view name, F& field, device::Part part = {}) {
        // Looked up before the field itself is noted, so a field cannot count as its own governor.
        Governed(part.flag, name);
        const auto offset = static_cast<std::size_t>(reinterpret_cast<const std::byte*>(&field) - m_base);
        // sizeof takes the whole member, so an array counts with every entry, whatever its count
        // says.
        m_spans.push_back({std::string(name), offset, sizeof field});
    }
    template <class F>
    void List(std::string_view name, F& field, device::Count count, device::Part part) {
        // The count is looked up here and the flag of `part` in Add, so a list can be reported for
        // either.
        Governed(count.field, name);
        EXPECT_LE(count.Entries(), count.limit) << name;
        Add(name, field, part);
    }
    void Governed(std::string_view by, std::string_view name) {
        // An empty name means that nothing governs the field.
        if (by.empty()) return;
        bool seen = false;
        for (const Span& span : m_spans) seen = seen || span.name == by;
        if (!seen) m_unknown.push_back(std::string(name) + " governed by " + std::string(by));
    }

    const std::byte* m_base;
    std::vector<Span> m_spans;
    std::vector<std::string> m_unknown;
};

// Walks `record` and checks that its fields follow each other without gap or overlap, each
// name once; `whole` also asks that they end where the record ends.
template <class R, class Walk>
void ExpectTiled(const char* type, const R& record, Walk walk, bool whole = true) {
    SCOPED_TRACE(type);
    CLayoutVisitor visitor(&record);
    walk(visitor);
    // Where the next field has to start: after one byte at offset 0 it is 1.
    std::size_t end = 0;
    std::set<std::string> names;
    for (const Span& span : visitor.Spans()) {
        EXPECT_TRUE(names.insert(span.name).second) << span.name << " twice";
        if (whole) {
            EXPECT_EQ(span.offset, end) << span.name << " is not where the field before it ends";
        }
        // This holds for partial walks as well: gaps are allowed there, stepping back is not.
        EXPECT_GE(span.offset, end) << span.name << " overlaps the field before it";
        end = span.offset + span.size;
    }
    if (whole) {
        EXPECT_EQ(end, sizeof(R)) << "the fields do not reach the end of the record";
    }
    EXPECT_LE(end, sizeof(R));
    // front() is evaluated only when the check fails, so it never reads an empty list.
    EXPECT_TRUE(visitor.Unknown().empty()) << visitor.Unknown().front() << ", which comes later or not at all";
}

template <class R>
void ExpectTiled(const char* type) {
    const R record{};
    ExpectTiled(type, record, [&](CLayoutVisitor& v) { device::Visit(record, v); });
}

}  // namespace

// A field list that misses, repeats or misplaces a field leaves a gap or an overlap. The
// records are packed, so this holds on both builds; on i686 the sizes are the library's own.
TEST(RecordFieldsTest, EveryFieldListTilesItsRecord) {
    ExpectTiled<LBSENDCK_PARAMS>("LBSENDCK_PARAMS");
    ExpectTiled<GetStatus_CashRegister_PARAMS>("GetStatus_CashRegister_PARAMS");
    ExpectTiled<LBFSTRQ_PARAMS>("LBFSTRQ_PARAMS");
    ExpectTiled<O_LBFSTRQ_PARAMS>("O_LBFSTRQ_PARAMS");
    ExpectTiled<LBSETPTU_PARAMS>("LBSETPTU_PARAMS");
    ExpectTiled<LBTRSLN_PARAMS>("LBTRSLN_PARAMS");
    ExpectTiled<LBDEP_PARAMS>("LBDEP_PARAMS");
    ExpectTiled<LBTRXEND1_PARAMS>("LBTRXEND1_PARAMS");
    ExpectTiled<O_LBTRXEND_PARAMS>("O_LBTRXEND_PARAMS");
    ExpectTiled<LBCSHREP2_PARAMS>("LBCSHREP2_PARAMS");
    ExpectTiled<LBDAYREP_PARAMS>("LBDAYREP_PARAMS");
    ExpectTiled<LBFSKREP_D_PARAMS>("LBFSKREP_D_PARAMS");
    ExpectTiled<LBFSKREP_R_PARAMS>("LBFSKREP_R_PARAMS");
    ExpectTiled<LBCSHREP_PARAMS>("LBCSHREP_PARAMS");
    ExpectTiled<LBFSTRQ24_PARAMS>("LBFSTRQ24_PARAMS");
    ExpectTiled<LBFSTRQ25_PARAMS>("LBFSTRQ25_PARAMS");
}

// A daily report fills every field of a fiscal memory record; the other kinds fill some, in order.
TEST(RecordFieldsTest, FiscalMemoryRecordByKind) {
    const LBFSTRQ27_PARAMS record{};
    for (const std::uint8_t kind : {kDailyReportRecord, kRateChangeRecord, kRamClearRecord, kSalesAfterRamClearRecord}) {
        const std::string type = "LBFSTRQ27_PARAMS kind " + std::to_string(kind);
        ExpectTiled(type.c_str(), record, [&](CLayoutVisitor& v) { device::Visit(record, kind, v); }, kind == kDailyReportRecord);
    }
}

// A walker that builds a record gets fields it can assign, through the same list.
TEST(RecordFieldsTest, WritableWalkSetsTheFields) {
    // The parameters are plain non-const references, so this compiles only if Visit passes the
    // fields of a non-const record as writable. A local struct cannot have member templates, hence
    // the exact types.
    struct Filler {
        void Byte(std::string_view, std::uint8_t& field) { field = 7; }
        // One field gets a text and the others null, so the check on line.name fails if the list
        // pairs that name with another field.
        void Text(std::string_view name, const char*& field, device::Part = {}) { field = name == "name" ? "Mleko" : nullptr; }
        void Value(std::string_view, LB_VALUE& field, device::Part = {}) { field.text = "1"; }
        void Letter(std::string_view, char& field) { field = 'A'; }
    } filler;
    LBTRSLN_PARAMS line{};
    device::Visit(line, filler);
    EXPECT_EQ(line.lineNo, 7);
    EXPECT_STREQ(line.name, "Mleko");
    EXPECT_EQ(line.ptu, 'A');
    EXPECT_STREQ(line.discountValue.text, "1");
}

// Walks the described functions beside DeviceExports(): the place in the walk has to equal both
// kIndex and the position of the name in the list.
TEST(DeviceFunctionsTest, CalledAndUncalledAsBound) {
    std::size_t called = 0, index = 0;
    device::ForEachFunction([&](auto function) {
        EXPECT_EQ(function.kIndex, index);
        EXPECT_EQ(function.kName, DeviceExports()[index++].name);
        called += function.kCalled ? 1 : 0;
    });
    EXPECT_EQ(index, kDeviceExportCount);
    EXPECT_EQ(called, 31u);
    // `found` guards the checks inside: if the name matched nothing, the lambda would not run and
    // they would pass unseen.
    bool found = device::WithFunction("LBFSTRQ27", [](auto function) {
        using F = decltype(function);
        ASSERT_EQ(F::kName, "LBFSTRQ27");
        // The lambda is compiled for each function it may be handed, and tuple_element_t<1> does
        // not compile where there are fewer than two arguments.
        if constexpr (F::kArguments.size() == 2) {
        EXPECT_EQ(F::kArguments.size(), 2u);
        EXPECT_EQ(F::kArguments[1], "recordType");
        using Record = std::tuple_element_t<0, device::Arguments<F>>;
        using Kind = std::tuple_element_t<1, device::Arguments<F>>;
        EXPECT_EQ(device::kArgumentKind<Record>, device::ArgumentKind::kFilledRecord);
        EXPECT_EQ(device::kArgumentKind<Kind>, device::ArgumentKind::kFilledByte);
        }
    });
    EXPECT_TRUE(found);
    EXPECT_FALSE(device::WithFunction("LBNOTHING", [](auto) {}));
}
